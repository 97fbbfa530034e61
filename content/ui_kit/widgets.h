#pragma once
// The HUD's reusable widgets, built from the packaged pictures: glass panels with a soft
// shadow, round icon buttons, capsule buttons with a label, vertical levers, dial gauges with a
// needle and a digital read-out, and a progress bar.
#include <string>

#include "content/ui_kit/ui_builder.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace railmoor::ui_kit {

// A rounded glass panel: children "Shadow" and "Face" (the picture that catches the pointer),
// then whatever the caller adds.
engine::GameObject* Panel(engine::GameObject& parent, const std::string& name, const Anchor& where,
                          Vector2 position, Vector2 size, Color tint);

struct IconButtonParts {
    engine::GameObject* object;
    engine::Image* face;  // the button's own picture
    engine::Image* icon;  // child "Icon"
};
// A round button with an icon; the object carries the face image that catches the pointer.
IconButtonParts IconButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, float diameter, HudArt icon, Color face);

struct PillButtonParts {
    engine::GameObject* object;
    engine::Button* button;
    engine::Text* label;  // child "Text"
};
// A capsule button with a label and an optional icon on its left; its "Face" child catches the
// pointer for the button on the object.
PillButtonParts PillButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, Vector2 size, const std::string& text, Color face);
PillButtonParts PillButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, Vector2 size, const std::string& text, Color face,
                           HudArt icon);

// A vertical lever: value 0 at the bottom, 1 at the top, dragged by its knob or pressed along
// its slot. `tint` colours the lit part of the slot and the knob.
engine::Slider* Lever(engine::GameObject& parent, const std::string& name, const Anchor& where,
                      Vector2 position, Vector2 size, const std::string& caption, Color tint);

struct GaugeParts {
    engine::GameObject* background;  // named as asked, with children "Needle" and the read-out
    engine::Image* needle;
    engine::Text* readout;
};
// A dial of `diameter` named `name`; the read-out child is named `readoutName` and shows
// `unit` below the figure.
GaugeParts Gauge(engine::GameObject& parent, const std::string& name,
                 const std::string& readoutName, const Anchor& where, Vector2 position,
                 float diameter, const std::string& unit);

// A shade that darkens from one screen edge (top or bottom) to clear `height` units in, so
// that type over a bright picture stays readable; it lets the pointer through.
engine::Image* EdgeShade(engine::GameObject& parent, const std::string& name, bool top,
                         float height, Color color);

struct ProgressBarParts {
    engine::GameObject* object;
    engine::Image* fill;  // filled left to right by fillAmount
};
ProgressBarParts ProgressBar(engine::GameObject& parent, const std::string& name,
                             const Anchor& where, Vector2 position, Vector2 size, Color tint);

}  // namespace railmoor::ui_kit
