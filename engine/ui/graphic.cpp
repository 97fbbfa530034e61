/*
 * Gives drawn elements a default mesh and hit test, and a tint that fades without a per-frame
 * update. Starting a fade stores its end colours, duration, clock choice and start time. tint()
 * interpolates from these on each read, until SetTint or another fade replaces them.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return rect_.Get(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha, bool useRGB) {
    if (!useAlpha && !useRGB)
        return;
    // Read before the fade fields change, so a fade begun in the middle of another continues from
    // the colour showing now.
    const Color now = tint();
    Color goal = target;
    if (!useRGB)
        goal = {now.r, now.g, now.b, target.a};
    if (!useAlpha)
        goal.a = now.a;
    if (duration <= 0) {
        SetTint(goal);
        return;
    }
    fade_from_ = now;
    fade_to_ = goal;
    fade_duration_ = duration;
    fade_real_time_ = ignoreTimeScale;
    // FadeClock() picks its clock by fade_real_time_, so that flag has to be set first.
    fade_start_ = FadeClock();
    fading_ = true;
}

float Graphic::FadeClock() const {
    // The frame's clocks, also inside a physics step.
    const TimeState& clock = Time::State();
    return fade_real_time_ ? clock.unscaled_time : clock.time;
}

Color Graphic::tint() const {
    if (!fading_)
        return tint_;
    // The duration is above zero here, as CrossFadeColor hands anything else to SetTint.
    float t = (FadeClock() - fade_start_) / fade_duration_;
    return t >= 1 ? fade_to_ : Color::Lerp(fade_from_, fade_to_, t);
}

bool Graphic::isFading() const {
    return fading_ && FadeClock() - fade_start_ < fade_duration_;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetTint(const Color& tint) {
    tint_ = tint;
    fading_ = false;
}

void Graphic::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    mesh.AddRect(context.rect, {0, 0, 1, 1}, color);
}

bool Graphic::Raycast(const Vector2& p, const Rect& r) const {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

UiDrawContext Graphic::DrawContext() const {
    const RectTransform& rt = rectTransform();
    // The determinant is an area factor, so its root is a length scale: scales of 2 and 8 give 4.
    // Mirroring makes it negative, hence the fabs.
    return {std::sqrt(std::fabs(rt.LocalToScreen().Determinant())), rt.rect()};
}

}  // namespace engine
