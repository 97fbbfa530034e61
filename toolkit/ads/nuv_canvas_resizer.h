#pragma once
// Keeps a UI canvas clear of the banner: while its panel is shown it asks the advertising facade
// to move the canvas's content root down by the banner's height, at once and every second.
#include "engine/core/component.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace railmoor {

class NuvCanvasResizer : public engine::Component {
  public:
    engine::Canvas* myCanvas = nullptr;
    // What moves down; the canvas's first child when not set.
    engine::RectTransform* contentRoot = nullptr;

    NuvCanvasResizer();
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnBannerShow();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
