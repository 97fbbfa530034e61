#include "content/ui_kit/widgets.h"

#include "content/ui_kit/hud_theme.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace railmoor::ui_kit {
namespace {

// The needle's pointer, in diameters: from 0.29 out from the centre, 0.17 long (to 0.46).
constexpr float kNeedleInner = 0.29f;
constexpr float kNeedleLength = 0.17f;

// How far a shadow spreads around what casts it, canvas units.
constexpr float kShadowSpread = 36;

// An element with a soft shadow as its first child, so that the shadow is drawn under
// everything the element holds and goes wherever the element goes.
engine::GameObject* Shadowed(engine::GameObject& parent, const std::string& name,
                             const Anchor& where, Vector2 position, Vector2 size, float drop) {
    engine::GameObject* object = Element(parent, name, where, position, size);
    engine::GameObject* shadow = Fill(*object, "Shadow", -kShadowSpread);
    engine::RectTransform& rect = Rect(*shadow);
    rect.SetOffsetMin(rect.offsetMin() + Vector2{0, -drop});
    rect.SetOffsetMax(rect.offsetMax() + Vector2{0, -drop});
    // The shadow's picture has its edge 60 pixels in; drawn at this scale it matches the spread.
    AddPicture(*shadow, HudArt::Shadow, theme::kShadow, 60 / kShadowSpread)->raycastTarget = false;
    return object;
}

void ColorStates(engine::Selectable& control) {
    control.colors.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
    control.colors.pressedColor = {0.72f, 0.72f, 0.78f, 1};
    control.colors.colorMultiplier = 1;
}

}  // namespace

engine::GameObject* Panel(engine::GameObject& parent, const std::string& name, const Anchor& where,
                          Vector2 position, Vector2 size, Color tint) {
    engine::GameObject* panel = Shadowed(parent, name, where, position, size, 10);
    engine::GameObject* face = Fill(*panel, "Face");
    AddPicture(*face, HudArt::Panel, tint, 1.5f);
    AddPicture(*Fill(*face, "Rim"), HudArt::Outline, theme::kRim, 1.5f)->raycastTarget = false;
    return panel;
}

IconButtonParts IconButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, float diameter, HudArt icon, Color face) {
    engine::GameObject* object = Element(parent, name, where, position, {diameter, diameter});
    engine::Image* disc = AddPicture(*object, HudArt::Disc, face);
    engine::GameObject* glyph = Fill(*object, "Icon", diameter * 0.2f);
    engine::Image* image = AddPicture(*glyph, icon, theme::kText);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return {object, disc, image};
}

PillButtonParts PillButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, Vector2 size, const std::string& text, Color face) {
    engine::GameObject* object = Shadowed(parent, name, where, position, size, 6);
    engine::Image* picture = AddPicture(*Fill(*object, "Face"), HudArt::Pill, face, 64 / size.y);
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = picture;
    ColorStates(*button);
    engine::GameObject* caption = Fill(*object, "Text");
    engine::Text* label = AddLabel(*caption, text, static_cast<int>(size.y * 0.38f), theme::kText);
    return {object, button, label};
}

PillButtonParts PillButton(engine::GameObject& parent, const std::string& name, const Anchor& where,
                           Vector2 position, Vector2 size, const std::string& text, Color face,
                           HudArt icon) {
    PillButtonParts parts = PillButton(parent, name, where, position, size, text, face);
    float side = size.y * 0.62f;
    engine::GameObject* glyph =
        Element(*parts.object, "Icon", anchor::kLeft, {size.y * 0.32f, 0}, {side, side});
    AddPicture(*glyph, icon, theme::kText)->raycastTarget = false;
    Rect(parts.label->gameObject()).SetOffsetMin({size.y * 0.8f, 0});
    return parts;
}

engine::Slider* Lever(engine::GameObject& parent, const std::string& name, const Anchor& where,
                      Vector2 position, Vector2 size, const std::string& caption, Color tint) {
    engine::GameObject* object = Shadowed(parent, name, where, position, size, 6);
    AddPicture(*Fill(*object, "Track"), HudArt::SliderTrack, {0.16f, 0.2f, 0.27f, 0.92f}, 2);
    // The lit part of the slot, up to the knob.
    engine::GameObject* fill_area = Fill(*object, "Fill Area", size.x * 0.3f);
    engine::GameObject* fill = Element(*fill_area, "Fill", anchor::kStretch, {}, {});
    AddPicture(*fill, HudArt::Pill, tint, 64 / (size.x * 0.4f))->raycastTarget = false;
    // The knob travels between half a knob above the bottom and below the top.
    float knob_height = size.x * 0.8f;
    engine::GameObject* slide = Element(*object, "Handle Slide Area", anchor::kStretch, {}, {});
    Rect(*slide).Stretch(0, knob_height / 2, 0, knob_height / 2);
    // The slider stretches the knob across the slot; it stands out a little on both sides.
    engine::GameObject* handle =
        Element(*slide, "Handle", anchor::kStretch, {}, {size.x * 0.35f, knob_height});
    engine::Image* knob =
        AddPicture(*handle, HudArt::Lever, Color::Lerp(tint, theme::kText, 0.55f));
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetDirection(engine::Slider::Direction::BottomToTop);
    slider->fillRect = &Rect(*fill);
    slider->handleRect = &Rect(*handle);
    slider->targetGraphic = knob;
    ColorStates(*slider);
    engine::GameObject* label =
        Element(*object, "Caption", anchor::kBottom, {0, -46}, {size.x * 2, 40});
    AddLabel(*label, caption, theme::kSmallSize, theme::kTextDim);
    slider->SetValueWithoutNotify(0);
    return slider;
}

GaugeParts Gauge(engine::GameObject& parent, const std::string& name,
                 const std::string& readoutName, const Anchor& where, Vector2 position,
                 float diameter, const std::string& unit) {
    engine::GameObject* dial = Element(parent, name, where, position, {diameter, diameter});
    AddPicture(*dial, HudArt::Dial, Color::white)->raycastTarget = false;
    // The figure below the hub and the unit above it both lie within the inner circle (radius
    // 0.29 of the diameter); the needle only shows on the ring outside it, so it never covers
    // them at any angle.
    engine::GameObject* readout =
        Element(*dial, readoutName, anchor::kCenter, {0, -diameter * 0.15f},
                {diameter * 0.34f, diameter * 0.14f});
    engine::Text* figure =
        AddLabel(*readout, "0", static_cast<int>(diameter * 0.12f), theme::kText);
    engine::GameObject* units = Element(*dial, "Unit", anchor::kCenter, {0, diameter * 0.12f},
                                        {diameter * 0.4f, diameter * 0.08f});
    AddLabel(*units, unit, static_cast<int>(diameter * 0.065f), theme::kTextDim);
    // The needle is only its pointer on the ring outside the figures, turning about the dial's
    // centre: its pivot lies below it, at the centre.
    engine::GameObject* needle_object = Element(*dial, "Needle", anchor::kCenter, {},
                                                {diameter * 0.035f, diameter * kNeedleLength});
    engine::RectTransform& needle_rect = Rect(*needle_object);
    needle_rect.SetPivot({0.5f, -kNeedleInner / kNeedleLength});
    needle_rect.SetAnchoredPosition({});
    engine::Image* needle = AddFlat(*needle_object, theme::kRed);
    needle->raycastTarget = false;
    engine::GameObject* hub =
        Element(*dial, "Hub", anchor::kCenter, {}, {diameter * 0.07f, diameter * 0.07f});
    AddPicture(*hub, HudArt::Disc, theme::kSteel)->raycastTarget = false;
    return {dial, needle, figure};
}

engine::Image* EdgeShade(engine::GameObject& parent, const std::string& name, bool top,
                         float height, Color color) {
    // The picture fades downwards; the bottom edge's shade is the same turned over about its
    // middle.
    engine::GameObject* shade =
        Element(parent, name, top ? anchor::kStretchTop : anchor::kStretchBottom,
                {0, top ? -height / 2 : height / 2}, {0, height});
    Rect(*shade).SetPivot({0.5f, 0.5f});
    engine::Image* image = AddPicture(*shade, HudArt::Fade, color);
    image->raycastTarget = false;
    if (!top)
        shade->transform().SetLocalEulerAngles({0, 0, 180});
    return image;
}

ProgressBarParts ProgressBar(engine::GameObject& parent, const std::string& name,
                             const Anchor& where, Vector2 position, Vector2 size, Color tint) {
    engine::GameObject* object = Element(parent, name, where, position, size);
    AddPicture(*object, HudArt::Pill, {0.05f, 0.07f, 0.1f, 0.85f}, 64 / size.y);
    engine::GameObject* fill_object = Fill(*object, "Fill", size.y * 0.15f);
    engine::Image* fill = AddPicture(*fill_object, HudArt::ProgressFill, tint);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    return {object, fill};
}

}  // namespace railmoor::ui_kit
