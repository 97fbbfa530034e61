#pragma once
// Sets the scale factor of the canvas on the same object so that canvas units follow the screen:
// with ScaleWithScreenSize a canvas laid out for the reference resolution fills any screen, by
// matching its width, its height or (matchWidthOrHeight between 0 and 1) a blend of both.
#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // ConstantPixelSize: the fixed factor.
    float scaleFactor = 1;
    // ScaleWithScreenSize:
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height; blended in log space so that halfway is the geometric
    // mean of the two ratios.
    float matchWidthOrHeight = 0;

    // The player's UI scale, multiplying the factor of every canvas that scales with the screen,
    // so text and touch targets grow or shrink together (0.5..2; 1 by default).
    static float userScale();
    static void SetUserScale(float scale);

    // The factor for a screen of this size in pixels.
    float ScaleFactorFor(const Vector2& screen_size) const;

    // Tells the canvas on the same object, which then needs no lookup per size query.
    void Awake() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace engine
