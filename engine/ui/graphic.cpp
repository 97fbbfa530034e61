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
    Color goal = target;
    if (!useRGB)
        goal = {tint_.r, tint_.g, tint_.b, target.a};
    if (!useAlpha)
        goal.a = tint_.a;
    if (duration <= 0) {
        SetTint(goal);
        return;
    }
    fade_from_ = tint_;
    fade_to_ = goal;
    fade_duration_ = duration;
    fade_elapsed_ = 0;
    fade_real_time_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetTint(const Color& tint) {
    tint_ = tint;
    fading_ = false;
}

void Graphic::Update() {
    if (!fading_)
        return;
    fade_elapsed_ += fade_real_time_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = fade_elapsed_ / fade_duration_;
    tint_ = Color::Lerp(fade_from_, fade_to_, t);
    if (t >= 1)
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
    return {std::sqrt(std::fabs(rt.LocalToScreen().Determinant())), rt.rect()};
}

}  // namespace engine
