#pragma once
// The map's zoom: four steps that scale the map content by 1.7, 3.4, 5.1 and 6.8. Zooming in
// centres the map on the train marker; zooming out draws it back toward the middle. The
// production gauges of the city buttons show only at the closest step. A pinch or the wheel
// (ZoomAbout) zooms smoothly between the same limits about the point under the fingers.
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace railmoor {

class ImageMiniMapManager;

class SliderZoomControllerBehaviour : public engine::Component {
  public:
    static constexpr float kMinZoom = 1;
    static constexpr float kMaxZoom = 4;
    static constexpr float kScalePerStep = 1.7f;

    float _zoom = kMaxZoom;
    float _lastValue = 1;
    engine::Button* buttonZoomIn = nullptr;
    engine::Button* buttonZoomOut = nullptr;
    // The map content that is scaled and moved.
    engine::RectTransform* content = nullptr;
    ImageMiniMapManager* imageManager = nullptr;
    engine::RectTransform* trainIcon = nullptr;

    void ZoomIn();
    void ZoomOut();
    // The closest step, as a pause on the road opens the map.
    void ZoomToTrain();
    void OnScroll();
    // Multiplies the zoom by `factor` within the steps' limits, keeping the map point under the
    // screen point `screen` where it is.
    void ZoomAbout(float factor, engine::Vector2 screen);

    SliderZoomControllerBehaviour();
    // The map first opens on the whole line; a pause on the road zooms in on the train.
    void Start() override {
        _zoom = kMinZoom + 1;
        ZoomOut();
    }
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The content at scale s (the city buttons keep their size), the buttons and the gauges
    // set for the current zoom.
    void Apply(float s);
};

}  // namespace railmoor
