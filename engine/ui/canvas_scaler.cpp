/*
 * Works out how many screen pixels one canvas unit covers, from the screen size, the reference
 * resolution and a player scale shared by all scalers. The Canvas on the same object keeps a
 * pointer to its scaler and asks it for the factor on each size query.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
float g_user_scale = 1;
}  // namespace

float CanvasScaler::userScale() {
    return g_user_scale;
}

void CanvasScaler::SetUserScale(float scale) {
    g_user_scale = std::clamp(scale, 0.5f, 2.0f);
}

void CanvasScaler::Awake() {
    if (auto* canvas = GetComponent<Canvas>())
        canvas->scaler_ = this;
}

void CanvasScaler::OnDestroy() {
    // Clears the link only if it still points here, so another scaler's link survives.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->scaler_ == this)
        canvas->scaler_ = nullptr;
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen_size) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    // Keeps zero or negative sizes out of the division and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen_size.x <= 0 ||
        screen_size.y <= 0)
        return 1;
    float by_width = screen_size.x / referenceResolution.x;
    float by_height = screen_size.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(by_width, by_height) * g_user_scale;
        case ScreenMatchMode::Shrink:
            return std::max(by_width, by_height) * g_user_scale;
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // For a 3840x1080 screen and a 1920x1080 reference the ratios are 2 and 1, their logs 1 and 0;
    // a match of 0.5 gives 2^0.5, about 1.41.
    float blend = Mathf::Lerp(std::log2(by_width), std::log2(by_height), matchWidthOrHeight);
    return std::exp2(blend) * g_user_scale;
}

}  // namespace engine
