/*
 * Builds the panel where a wagon is picked for a slot: a scrolling row of model cards, a price box
 * with couple and buy buttons, a close button and a slot arrow. The behaviours that run it go on
 * the controller, which then receives pointers to those widgets. The HUD's selection and attached
 * panels must exist beforehand, since both are dereferenced here.
 */
#include <string>

#include "content/free_play/cargo_art.h"
#include "content/free_play/free_play_hud.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/button_buy_behaviour.h"
#include "game/menus/button_scroll_behaviour.h"
#include "game/menus/button_wagon_selected_behaviour.h"
#include "game/menus/drop_down_wagon_selector_behaviour.h"
#include "game/menus/swap_button.h"
#include "game/menus/wagon_confirm_selector_behaviour.h"
#include "game/menus/wagon_percentage_indicator.h"
#include "game/menus/wagon_selector_behaviour.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kPanelSize{1820, 330};
constexpr Vector2 kCardSize{150, 196};
// The card width of 150 plus a gap of 16.
constexpr float kCardStep = 166;

// One model of the list: child 0 the wagon's picture with its cargo icon, then its name.
GameObject* ModelCard(GameObject& list, Wagon::WagonModels model, int i) {
    // Card i starts at 20 + i * 166, so card 2 starts at 352.
    GameObject* card = Element(list, "Model" + ToString(model), anchor::kLeft,
                               {20 + static_cast<float>(i) * kCardStep, 0}, kCardSize);
    AddPicture(*card, HudArt::Panel, theme::kPanelLight, 2);
    GameObject* picture = Element(*card, "Wagon", anchor::kTop, {0, -10}, {110, 110});
    // The picture, the cargo icon and the selection mark take no raycasts, so they cannot catch a
    // touch meant for the card.
    AddPicture(*picture, WagonPicture(model), theme::kText)->raycastTarget = false;
    GameObject* cargo = Element(*picture, "Cargo", anchor::kBottomRight, {14, -16}, {46, 46});
    // A temporary wagon is made just to read which cargo the model carries.
    AddPicture(*cargo, CargoIcon(Wagon(model, 0).cargo), theme::kGold)->raycastTarget = false;
    engine::Text* name =
        AddLabel(*Element(*card, "Name", anchor::kBottom, {0, 12}, {144, 60}),
                 model == Wagon::WagonModels::Empty ? "NO WAGON" : Label(model), 17, theme::kText);
    name->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    // The name comes from the behaviour that does the selecting, so the two stay in agreement. The
    // mark starts hidden.
    GameObject* mark = Fill(*card, WagonSelectorBehaviour::kSelectMark, -6);
    AddPicture(*mark, HudArt::Outline, theme::kGold, 1.3f)->raycastTarget = false;
    mark->SetActive(false);
    card->AddComponent<ButtonWagonSelectedBehaviour>()->wagonModel = model;
    return card;
}

}  // namespace

void BuildWagonShop(const StationHud& hud, GameObject& controller) {
    GameObject& anchorPoint = *hud.wagonSelectionPanel;
    // The panel starts at the same hidden position that the drop-down is given further down.
    GameObject* panel =
        Panel(anchorPoint, "SelectionPanel", anchor::kBottom,
              DropDownWagonSelectorBehaviour::kHidden, kPanelSize, theme::kPanelDeep);
    AddLabel(*Element(*panel, "Title", anchor::kTopLeft, {30, -12}, {1100, 40}),
             "CHOOSE A WAGON FOR THE SLOT, TOUCH IT AGAIN TO COUPLE IT", theme::kSmallSize,
             theme::kTextDim, engine::TextAnchor::MiddleLeft);
    GameObject* viewport = Element(*panel, "Viewport", anchor::kStretch, {}, {});
    Rect(*viewport).Stretch(10, 10, 10, 60);
    viewport->AddComponent<engine::RectMask>();
    // At an alpha of 0.001 this cannot be seen, yet it gives the viewport a graphic that can
    // receive drags between the cards.
    AddFlat(*viewport, {0, 0, 0, 0.001f});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    // The row moves sideways only, stops when released and is not held at its ends by the scroll
    // rect itself.
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    viewport->AddComponent<ButtonScrollBehaviour>();
    // Anchored to the viewport's left edge over its full height. With 5 models it would be 870
    // wide: the last card ends at 834, which leaves 36 free after it.
    GameObject* list = Element(*viewport, "WagonList", {{0, 0}, {0, 1}, {0, 0.5f}}, {},
                               {40 + EnumCount<Wagon::WagonModels>() * kCardStep, 0});
    // The cast relies on the models being numbered from 0 without gaps.
    for (int m = 0; m < EnumCount<Wagon::WagonModels>(); ++m)
        ModelCard(*list, static_cast<Wagon::WagonModels>(m), m);
    scroll->content = &Rect(*list);
    scroll->viewport = &Rect(*viewport);

    GameObject* price =
        Panel(*panel, "PricePanel", anchor::kTopRight, {-150, -6}, {470, 64}, theme::kPanel);
    // A child of the price panel, so it is shown and hidden with it, but placed to its left: 230
    // wide from -250, it ends 20 short of the panel's edge.
    PillButtonParts couple = PillButton(*price, "ButtonCouple", anchor::kLeft, {-250, 0}, {230, 56},
                                        "COUPLE", theme::kBlue, HudArt::IconWagon);
    couple.object->AddComponent<SwapButton>();
    couple.button->onClick.AddMessage(couple.object, messages::kOnClick);
    engine::Text* priceText =
        AddLabel(*Element(*price, "PriceText", anchor::kLeft, {20, 0}, {230, 50}), "",
                 theme::kLabelSize, theme::kGold, engine::TextAnchor::MiddleLeft);
    PillButtonParts buy = PillButton(*price, "ButtonBuy", anchor::kRight, {-6, 0}, {200, 56}, "BUY",
                                     theme::kGreen, HudArt::IconCash);
    buy.object->AddComponent<ButtonBuyBehaviour>();
    buy.button->onClick.AddMessage(buy.object, messages::kOnPointerClick);
    IconButtonParts close = IconButton(*panel, names::kButtonClose, anchor::kTopRight, {-20, -4},
                                       96, HudArt::IconClose, theme::kRed);
    auto* closeButton = close.object->AddComponent<engine::Button>();
    closeButton->targetGraphic = close.face;
    closeButton->onClick.AddMessage(&controller, messages::kClosePanel);

    // Under the list, pointing down at the slot being edited.
    GameObject* indicator =
        Element(*panel, "WagonSelectIndicator", anchor::kBottom, {0, -34}, {64, 40});
    GameObject* arrow = Element(*indicator, "Arrow", anchor::kCenter, {}, {44, 44});
    AddPicture(*arrow, HudArt::IconArrowRight, theme::kGold)->raycastTarget = false;
    // The icon points right, and a turn of -90 degrees about z points it down. Turning the child
    // leaves the indicator's own axes straight for whoever moves it.
    arrow->transform().SetLocalEulerAngles({0, 0, -90});

    // These behaviours sit on the controller and not on the panel, so deactivating the panel does
    // not deactivate them.
    auto* dropDown = controller.AddComponent<DropDownWagonSelectorBehaviour>();
    dropDown->indicator = &Rect(*indicator);
    dropDown->selectionPanel = &Rect(*panel);
    dropDown->wagonAttachedContent = list;
    // The search includes inactive children. It can still find nothing, which is why the row is
    // tested before its content is used below.
    dropDown->slotRow = hud.wagonAttachedPanel->GetComponentInChildren<engine::ScrollRect>(true);
    dropDown->panelToClose = close.object;
    dropDown->hidingPosition = DropDownWagonSelectorBehaviour::kHidden;
    auto* selector = controller.AddComponent<WagonSelectorBehaviour>();
    selector->modelList = &Rect(*list);
    selector->buyButton = buy.object;
    selector->pricePanel = price;
    selector->priceText = priceText;
    controller.AddComponent<WagonConfirmSelectorBehaviour>();
    auto* bars = controller.AddComponent<WagonPercentageIndicator>();
    bars->content = dropDown->slotRow ? &dropDown->slotRow->content->gameObject() : nullptr;
    panel->SetActive(false);
}

}  // namespace railmoor
