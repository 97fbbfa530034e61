#pragma once
// A desktop control for staging pictures: the scroll wheel zooms the camera's field of view in
// 2.5-degree steps between 5 and 62.5 degrees, the arrow keys pan it along world x and y by a
// tenth of the field of view a frame. One input a frame, the wheel first.
#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace railmoor {

class TestZoom : public engine::Component {
  public:
    static constexpr float kStep = 2.5f;
    static constexpr float kNarrowest = 7.5f;  // a scroll up narrows only from here or wider
    static constexpr float kWidest = 60;       // a scroll down widens only from here or less

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
