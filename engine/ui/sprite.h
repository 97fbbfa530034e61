#pragma once
// A picture for the UI: an area of a texture (by resource path) with a pivot and optional
// 9-slice borders. Sizes are in texture pixels, origin at the texture's bottom-left.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

// Widths of the slice borders, in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    // Texture resource path ("ui/Knob", "fonts/GaugeSans"); empty for plain white.
    std::string texture;
    Vector2 textureSize;
    // The sprite's area of the texture.
    Rect rect;
    // Pixels from the bottom-left corner of `rect`.
    Vector2 pivot;
    SpriteBorder border;
    // Texture pixels per canvas unit of the native size.
    float pixelsPerUnit = 1;

    Vector2 nativeSize() const { return rect.size() / pixelsPerUnit; }
    // Texture coordinates (0..1, v up) of a point given in pixels of the texture.
    Vector2 Uv(const Vector2& pixel) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite covering a whole texture, with the pivot at its centre.
SpritePtr MakeSprite(std::string texture, Vector2 texture_size, SpriteBorder border = {});
// The whole texture of a PNG resource ("ui/Knob" for assets/ui/Knob.png), sized from its header;
// nothing (with an error line) when the file is missing or not a PNG.
SpritePtr LoadSprite(std::string_view texture_path, SpriteBorder border = {});

// Sprites cut from one texture, as listed by a sheet resource (JSON):
// {"texture": "fonts/GaugeSans", "size": [w, h], "pixelsPerUnit": 1,
//  "sprites": [{"name": "48", "rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t]}]}
// Rects and pivots are pixels; "pivot" and "border" are optional (centre, none).
std::vector<SpritePtr> LoadSpriteSheet(std::string_view sheet_path);
std::vector<SpritePtr> ParseSpriteSheet(std::string_view json_text, std::string_view sheet_path);
// The sprite of that name, or null.
SpritePtr FindSprite(const std::vector<SpritePtr>& sprites, std::string_view name);

// The packaged sheet of white UI shapes: "RoundedPanel" and "RoundedOutline" (64 x 64, 9-slice
// borders of 20), "Circle" (64 x 64), "Ring" (128 x 128) and "Needle" (16 x 128).
inline constexpr const char* kUiShapesSheet = "ui/Shapes";

// Width and height from a PNG file's header.
std::optional<Vector2> ReadPngSize(std::string_view bytes);

}  // namespace engine
