/*
 * Lays out the hint card and wires it to a FirstStartHint component on the card itself. The labels
 * are created empty and handed to the component through its fields, while the close and next
 * buttons call back into its Dismiss and Next.
 */
#include "content/settings/first_start_hint_ui.h"

#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/first_start_hint.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;

FirstStartHint* BuildFirstStartHint(GameObject& drivingCanvas) {
    GameObject* card = Panel(drivingCanvas, "FirstStartHint", anchor::kCenter, {0, 40}, {940, 360},
                             theme::kPanelDeep);
    auto* hint = card->AddComponent<FirstStartHint>();
    // The component sits on the very object it is given as its card, so switching the card off
    // switches off the component's object too.
    hint->card = card;
    GameObject* badge = Element(*card, "Badge", anchor::kTopLeft, {30, -30}, {72, 72});
    AddPicture(*badge, HudArt::Disc, theme::kGreen);
    AddPicture(*Fill(*badge, "Icon", 14), HudArt::IconTrain, theme::kText);
    hint->title = AddLabel(*Element(*card, "Title", anchor::kTopLeft, {124, -30}, {600, 72}), "",
                           theme::kTitleSize, theme::kText, engine::TextAnchor::MiddleLeft);
    hint->counter = AddLabel(*Element(*card, "Counter", anchor::kTopRight, {-140, -30}, {120, 72}),
                             "", theme::kSmallSize, theme::kGold, engine::TextAnchor::MiddleRight);
    IconButtonParts close = IconButton(*card, names::kButtonClose, anchor::kTopRight, {-24, -24},
                                       theme::kTouchTarget, HudArt::IconClose, theme::kPanelLight);
    // IconButton returns only an object and its face, so the clickable part is added here; the
    // pill button below brings its own.
    auto* close_button = close.object->AddComponent<engine::Button>();
    close_button->targetGraphic = close.face;
    close_button->onClick.AddListener(hint, [hint] { hint->Dismiss(); });
    engine::Text* body = AddLabel(*Element(*card, "Body", anchor::kTop, {0, -130}, {860, 90}), "",
                                  theme::kLabelSize - 4, theme::kTextDim);
    // Wraps the text within the 860 wide box instead of letting it run past the card.
    body->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    hint->body = body;
    PillButtonParts next = PillButton(*card, "ButtonNext", anchor::kBottom, {0, 28},
                                      {320, theme::kTouchTarget}, "", theme::kGreen);
    next.button->onClick.AddListener(hint, [hint] { hint->Next(); });
    hint->buttonLabel = next.label;
    return hint;
}

}  // namespace railmoor
