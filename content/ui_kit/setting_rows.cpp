/*
 * Builds the two kinds of settings row, a stepper with arrows either side of a value and a binding
 * row with one wide button. Both start from Row, which makes the backing and caption, and place
 * their controls in the width that is left. The value texts start empty and no click handlers are
 * set here; the returned parts let the caller do both.
 */
#include "content/ui_kit/setting_rows.h"

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace railmoor::ui_kit {
namespace {

// Of the row's width, the share its caption takes.
constexpr float kCaptionShare = 0.46f;

// The row's backing and its caption.
engine::GameObject* Row(engine::GameObject& parent, const std::string& name, Vector2 position,
                        Vector2 size, const std::string& caption) {
    engine::GameObject* row = Element(parent, name, anchor::kTopLeft, position, size);
    // The backing takes no raycasts, so it cannot catch presses itself.
    AddPicture(*row, HudArt::PanelFlat, {1, 1, 1, 0.06f}, 1.5f)->raycastTarget = false;
    engine::GameObject* label =
        Element(*row, "Caption", anchor::kLeft, {24, 0}, {size.x * kCaptionShare, size.y});
    AddLabel(*label, caption, theme::kSmallSize, theme::kTextDim, engine::TextAnchor::MiddleLeft);
    return row;
}

engine::Button* Arrow(engine::GameObject& row, const char* name, float x, float side, HudArt icon) {
    IconButtonParts arrow = IconButton(row, name, anchor::kLeft, {x, 0}, side, icon, theme::kBlue);
    auto* button = arrow.object->AddComponent<engine::Button>();
    button->targetGraphic = arrow.face;
    return button;
}

}  // namespace

StepperRowParts StepperRow(engine::GameObject& parent, const std::string& name, Vector2 position,
                           Vector2 size, const std::string& caption) {
    engine::GameObject* row = Row(parent, name, position, size, caption);
    const float side = size.y;
    // The caption starts 24 in, so this is where it ends. For a row 1000 by 60, the left arrow is
    // at 484, the right one at 940, and the value fills the 396 between them from 544.
    const float left = size.x * kCaptionShare + 24;
    const float right = size.x - side;
    engine::Button* previous = Arrow(*row, "Previous", left, side, HudArt::IconArrowLeft);
    engine::Button* next = Arrow(*row, "Next", right, side, HudArt::IconArrowRight);
    engine::GameObject* value =
        Element(*row, "Value", anchor::kLeft, {left + side, 0}, {right - left - side, size.y});
    engine::Text* text = AddLabel(*value, "", theme::kSmallSize + 2, theme::kText);
    return {row, previous, next, text};
}

BindingRowParts BindingRow(engine::GameObject& parent, const std::string& name, Vector2 position,
                           Vector2 size, const std::string& caption) {
    engine::GameObject* row = Row(parent, name, position, size, caption);
    const float left = size.x * kCaptionShare + 24;
    // Starts where the caption ends and takes the rest of the row, so its right edge meets the
    // row's.
    PillButtonParts chip = PillButton(*row, "Binding", anchor::kLeft, {left, 0},
                                      {size.x - left, size.y}, "", theme::kPanelLight);
    // The chip's own label gives way to the two halves: the key, and the controller button.
    chip.label->gameObject().SetActive(false);
    engine::Text* key =
        AddLabel(*Element(*chip.object, "Key", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}}, {}, {}), "",
                 theme::kSmallSize, theme::kText);
    engine::Text* button =
        AddLabel(*Element(*chip.object, "Button", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}}, {}, {}), "",
                 theme::kSmallSize, theme::kGold);
    return {row, chip.button, key, button};
}

}  // namespace railmoor::ui_kit
