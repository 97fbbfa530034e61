/*
 * Turns a sprite and a rectangle into coloured quads or triangles. PopulateMesh lets DrawingRect
 * fit the proportions, then hands the result to the builder for the image's type. The sliced
 * builder falls back to the simple one when there are no borders, and the filled one leaves the
 * geometry to AddBarFill and AddSectorFill. The texture, the sizes and the mesh are all taken from
 * activeSprite(), so an override sprite changes them together.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/image_fill.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Maps the sprite's pixel rectangle to texture coordinates through two opposite corners; without a
// sprite the full 0 to 1 range is used.
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite)
        return {0, 0, 1, 1};
    Vector2 lo = sprite->Uv(sprite->rect.position());
    Vector2 hi = sprite->Uv({sprite->rect.xMax(), sprite->rect.yMax()});
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Clock-wipe geometry by method and origin: the centre as a fraction of the rectangle, and the
// angle range the rectangle spans seen from it.
struct Radial {
    Vector2 centre;
    float low_degrees;
    float range_degrees;
};

Radial RadialFor(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Radial90: {
            // In the order of Origin90. Angles run counter-clockwise from +x: seen from the top
            // left (0, 1), the rectangle lies between 270 and 360 degrees.
            static constexpr Radial kCorners[] = {
                {{0, 0}, 0, 90}, {{0, 1}, 270, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
            // fillOrigin is a plain int and may hold a value meant for another method, so it is
            // clamped to the table.
            return kCorners[std::clamp(origin, 0, 3)];
        }
        case Image::FillMethod::Radial180: {
            static constexpr Radial kEdges[] = {{{0.5f, 0}, 0, 180},
                                                {{0, 0.5f}, 270, 180},
                                                {{0.5f, 1}, 180, 180},
                                                {{1, 0.5f}, 90, 180}};
            return kEdges[std::clamp(origin, 0, 3)];
        }
        default: {
            // The full turn starts at the origin's side: bottom, right, top, left.
            static constexpr float kStarts[] = {270, 0, 90, 180};
            return {{0.5f, 0.5f}, kStarts[std::clamp(origin, 0, 3)], 360};
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    if (!s)
        return;
    RectTransform& rt = rectTransform();
    // Equal anchors make sizeDelta the size itself, so they are collapsed before it is set.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(s->nativeSize());
}

UiTextureView Image::mainTexture() const {
    const SpritePtr& s = activeSprite();
    return s ? UiTextureView{s->texture, nullptr} : UiTextureView{};
}

float Image::GetPreferredSize(int axis) const {
    const SpritePtr& s = activeSprite();
    if (!s)
        return 0;
    if (type == Type::Sliced) {
        // A sliced sprite asks just for its borders, as the middle can stretch: 8 + 8 pixels at
        // 100 per unit make 0.16.
        float border =
            axis == 0 ? s->border.left + s->border.right : s->border.bottom + s->border.top;
        return border / s->pixelsPerUnit;
    }
    return s->nativeSize()[axis];
}

Rect Image::DrawingRect(Rect r) const {
    const SpritePtr& s = activeSprite();
    // The height checks keep the two ratios below from dividing by zero.
    if (!preserveAspect || !s || type == Type::Sliced || s->rect.height <= 0 || r.height <= 0)
        return r;
    float sprite_ratio = s->rect.width / s->rect.height;
    float rect_ratio = r.width / r.height;
    Vector2 pivot = rectTransform().pivot();
    // Shrink one side, keeping the pivot where it was.
    if (sprite_ratio > rect_ratio) {
        float height = r.width / sprite_ratio;
        // The bottom edge rises by the pivot's share of the lost height: shrinking 100 to 60 with
        // a pivot of 0.5 moves it up by 20.
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        float width = r.height * sprite_ratio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    Rect r = DrawingRect(context.rect);
    switch (type) {
        case Type::Simple:
            AddSimple(mesh, r);
            break;
        case Type::Sliced:
            AddSliced(mesh, r);
            break;
        case Type::Filled:
            AddFilled(mesh, r);
            break;
    }
}

void Image::AddSimple(UiMesh& mesh, const Rect& r) const {
    mesh.AddRect(r, SpriteUv(activeSprite().get()), color);
}

void Image::AddSliced(UiMesh& mesh, const Rect& r) const {
    const Sprite* s = activeSprite().get();
    if (!s || s->border == SpriteBorder{}) {
        AddSimple(mesh, r);
        return;
    }
    SpriteBorder b = s->border;
    float ppu = s->pixelsPerUnit;
    // Borders in own units, shrunk together when the rectangle is smaller than both sides.
    float left = b.left / ppu, right = b.right / ppu, bottom = b.bottom / ppu, top = b.top / ppu;
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5, so they meet
        // without overlapping.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float ys[] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    const Rect& px = s->rect;
    const Vector2 uv_lo = s->Uv({px.xMin(), px.yMin()});
    // The texture is cut at the full pixel borders even where the drawn ones were shrunk above, so
    // a corner is squeezed and not cropped.
    const Vector2 uv_in_lo = s->Uv({px.xMin() + b.left, px.yMin() + b.bottom});
    const Vector2 uv_in_hi = s->Uv({px.xMax() - b.right, px.yMax() - b.top});
    const Vector2 uv_hi = s->Uv({px.xMax(), px.yMax()});
    const float us[] = {uv_lo.x, uv_in_lo.x, uv_in_hi.x, uv_hi.x};
    const float vs[] = {uv_lo.y, uv_in_lo.y, uv_in_hi.y, uv_hi.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1)
                continue;
            // Drops cells without extent, such as a side whose border is zero, or the middle
            // column when the borders take the whole width.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
                continue;
            mesh.AddRect(Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                         Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), color);
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& r) const {
    Rect uv = SpriteUv(activeSprite().get());
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // 1 is Right in OriginHorizontal and Top in OriginVertical, the far end of either axis.
        AddBarFill(mesh, r, uv, color, axis, fillOrigin == 1, amount);
        return;
    }
    Radial radial = RadialFor(fillMethod, fillOrigin);
    Vector2 centre{r.x + r.width * radial.centre.x, r.y + r.height * radial.centre.y};
    float sweep = radial.range_degrees * amount;
    // Clockwise starts from the counter-clockwise end of the range.
    float start = fillClockwise ? radial.low_degrees + radial.range_degrees : radial.low_degrees;
    // A clockwise Radial360 fill from the top (low 90, range 360) at 0.25 starts at 450 degrees,
    // which is straight up, and sweeps by -90, so it covers the upper right quarter.
    AddSectorFill(mesh, r, uv, color, centre, start, fillClockwise ? -sweep : sweep);
}

}  // namespace engine
