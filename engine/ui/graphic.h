#pragma once
// Base of everything a canvas draws (images, texts): a colour, whether it catches the pointer,
// and a tint that cross-fades over time (buttons' colour transitions, fades of whole texts).
// What is drawn is color x tint, times the alpha of the enclosing canvas groups. The tint is
// worked out from the clock when it is read, so a graphic needs no tick of its own: the
// thousands of graphics of hidden menus cost the frame nothing.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;

struct UiDrawContext {
    // Screen pixels per own unit, for rasterising text sharply.
    float pixelScale = 1;
    // The graphic's rectangle in own units (relative to the pivot).
    Rect rect;
};

class Graphic : public Component {
  public:
    Color color = Color::white;
    // When false the pointer passes through to what is behind.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas above; null when the graphic is outside any.
    Canvas* canvas() const;

    // Tints towards `target` over `duration` seconds (game or real time); only the alpha, only
    // the colour, or both, change.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const;
    // Sets the tint at once, ending any fade.
    void SetTint(const Color& tint);
    bool isFading() const;

    // Own-space triangles, colour already applied; the default is the rectangle in `color`.
    virtual void PopulateMesh(UiMesh& mesh, const UiDrawContext& context);
    virtual UiTextureView mainTexture() const { return {}; }
    // Whether a point (in own units) hits this graphic; the default is its whole rectangle,
    // edges included, so that a point on a shared border reaches the element on top.
    virtual bool Raycast(const Vector2& local, const Rect& rect) const;
    // What the drawing uses for this graphic, worked out from its RectTransform.
    UiDrawContext DrawContext() const;

    bool WantsFixedUpdate() const override { return false; }

  private:
    // The fade's clock: game or real time, in seconds.
    float FadeClock() const;

    OwnRectTransform rect_;
    Color tint_ = Color::white;
    Color fade_from_, fade_to_;
    float fade_duration_ = 0, fade_start_ = 0;
    bool fade_real_time_ = false;
    bool fading_ = false;
};

}  // namespace engine
