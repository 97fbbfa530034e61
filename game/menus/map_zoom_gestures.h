#pragma once
// The map view's pinch and wheel: while the map is on screen, two fingers or the mouse wheel over
// the map's viewport zoom it about the point under them, within the zoom steps' limits.
#include "engine/core/component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace railmoor {

class SliderZoomControllerBehaviour;

class MapZoomGestures : public engine::Component {
  public:
    // One wheel notch multiplies the zoom by this.
    static constexpr float kWheelStepFactor = 1.25f;

    SliderZoomControllerBehaviour* zoom = nullptr;
    // The visible window of the map; gestures elsewhere are not for the map.
    engine::RectTransform* viewport = nullptr;

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
