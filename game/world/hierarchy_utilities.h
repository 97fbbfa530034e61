#pragma once
// Two set-up helpers that work on a whole object hierarchy when they wake: one puts every
// object on a named layer, the other hides every mesh.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace railmoor {

// The game's named layers: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
// "UI" 5, "Ground" 10 (the ground and the track bed), "Path" 11 (the track path's colliders).
std::optional<int> LayerFromName(std::string_view name);

class ChangeChildrenLayer : public engine::Component {
  public:
    std::string layerName;
    // An unknown name leaves every layer as it is, with one warning line.
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }
};

class DisableChildrenMesh : public engine::Component {
  public:
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
