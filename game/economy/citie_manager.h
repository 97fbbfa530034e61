#pragma once
// A station city's object in the scene: which city it is, the building stages that follow the
// city's level, and the point where a convoy stands at this station.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/data/cities.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class CitieManager : public engine::Component {
  public:
    Cities citie = Cities::New_York;
    // 0 while the city is not owned, then its level + 1; the economy raises it.
    int32_t cityLevel = 0;
    // The station's building stages in stage order; stage i shows while i < cityLevel.
    std::vector<engine::GameObject*> levelStages;
    // The convoy object takes this position and rotation at this station.
    engine::Transform* ConvoyPointPos = nullptr;

    void Start() override { UpgradeVisualChanges(); }
    // Shows exactly the stages below cityLevel.
    void UpgradeVisualChanges();
    // cityLevel + 1 and the stages refreshed.
    void Upgrade();
};

}  // namespace railmoor
