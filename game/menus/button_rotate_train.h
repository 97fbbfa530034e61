#pragma once
// The two direction arrows of the minimap menu. Left is direction +1 along the track path,
// right is -1; choosing the other direction reverses the standing convoy and stores the choice
// for the next spawn. The train arrow's picture always shows the direction the convoy will
// leave in (turned half round for +1), from the first frame the panel is on screen.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Transform;
}  // namespace engine

namespace railmoor {

class ButtonRotateTrain : public engine::Component {
  public:
    static constexpr const char* kMissingArrowMessage =
        "ButtonRotateTrain: the train arrow reference is missing; set it to the train arrow "
        "image of the minimap menu";

    // The train arrow image of the minimap menu.
    engine::Transform* trainArrow = nullptr;

    ButtonRotateTrain();
    void OnEnable() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void ToLeft() { Turn(1); }
    void ToRight() { Turn(-1); }
    // Stores the locomotive's direction and reverses the convoy to it.
    void ReverseTrain();

  private:
    void Turn(int32_t direction);
    // The locomotive's direction, or the stored one while no locomotive stands yet.
    void ShowDirection();
    void ShowDirection(int32_t direction);
};

}  // namespace railmoor
