#pragma once
// Building blocks for laying out UI in code: a canvas scaled from the 1920 x 1080 reference,
// child elements placed by anchor presets, and the images and texts that dress them.
#include <string>

#include "content/ui_kit/hud_art.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace railmoor::ui_kit {

using engine::Color;
using engine::Vector2;

// Where an element hangs in its parent: the anchor box and its own pivot, as fractions.
struct Anchor {
    Vector2 min, max, pivot;
};

namespace anchor {
inline constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};
inline constexpr Anchor kStretchTop{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchor kStretchBottom{{0, 0}, {1, 0}, {0.5f, 0}};
}  // namespace anchor

// A root canvas over the whole screen that keeps the reference height of 1080 units, so the
// HUD keeps its size on a wide phone and on a desktop window alike.
engine::Canvas* MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

// A UI element below `parent`: anchored, at `position` from its anchor, `size` beyond the
// anchor box (its size when the anchors meet).
engine::GameObject* Element(engine::Transform& parent, const std::string& name, const Anchor& where,
                            Vector2 position, Vector2 size);
engine::GameObject* Element(engine::GameObject& parent, const std::string& name,
                            const Anchor& where, Vector2 position, Vector2 size);
// Stretched over its parent with these insets.
engine::GameObject* Fill(engine::GameObject& parent, const std::string& name, float inset = 0);

engine::RectTransform& Rect(engine::GameObject& object);

// A packaged picture on the object, tinted; sliced pictures keep their corners.
engine::Image* AddPicture(engine::GameObject& object, HudArt art, Color tint,
                          float pixelsPerUnit = 1);
// A plain rectangle of colour, for backdrops and full-screen fades.
engine::Image* AddFlat(engine::GameObject& object, Color color);
// A bold label, centred unless told, that lets the pointer through.
engine::Text* AddLabel(engine::GameObject& object, const std::string& text, int size, Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

}  // namespace railmoor::ui_kit
