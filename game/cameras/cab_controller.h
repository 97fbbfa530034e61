#pragma once
// The cab overlays on the main camera: screen pieces shown over the cab view, one per cab.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class CabController : public engine::Component {
  public:
    std::vector<engine::GameObject*> listOfCabs;

    void HideCab();
    // Hides all, then shows cab `index` when there is one.
    void ShowCab(int32_t index);
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
