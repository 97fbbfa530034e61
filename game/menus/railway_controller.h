#pragma once
// The rails beside the track at a departure, on the side the convoy runs, and two mail bags laid
// on two different places of that side for the mail hook to catch. Laying bags removes those of
// the last departure that nobody caught, so at most two ever wait beside the line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class VortTrainEngine;

class RailwayController : public engine::Component {
  public:
    // Template path of a mail bag.
    std::string BagToInstantiate;
    engine::GameObject* railsRight = nullptr;
    engine::GameObject* railsLeft = nullptr;
    std::vector<engine::GameObject*> railsRightChild;
    std::vector<engine::GameObject*> railsLeftChild;
    // The places in use: one of the two lists above.
    const std::vector<engine::GameObject*>* auxChilds = nullptr;
    int32_t posFrom01 = 0;
    int32_t posFrom02 = 0;
    engine::GameObject* bag01 = nullptr;
    engine::GameObject* bag02 = nullptr;
    // The locomotive.
    VortTrainEngine* dte = nullptr;

    // Chooses the side from the locomotive's direction, then lays the bags.
    void OnDeppartButton();
    // Two bags on two different places of the side in use; fewer than two places lays none.
    void RailMission();
    // The bags still waiting, if any, go.
    void RemoveBags();

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
