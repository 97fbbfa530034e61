/*
 * Builds the cards of the three detail tabs from one shared tile, adding figures, a button and a
 * lock overlay to suit each kind. The upgrade tab reuses the production and delivery builders in a
 * preview form, which drops the button and the figures about the present state. Each card carries
 * its own behaviour, and its button calls that behaviour directly. Once the cards are placed, each
 * row's width is set from its card count so that it can scroll to the last one.
 */
#include "content/free_play/detail_cards.h"

#include <string>
#include <vector>

#include "content/free_play/cargo_art.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/ui_builder.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/card_delivery_behaviour.h"
#include "game/menus/card_face.h"
#include "game/menus/card_production_behaviour.h"
#include "game/menus/icon_repository.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kCardSize{360, 470};
// The card's width of 360 and a gap of 20.
constexpr float kCardStep = 380;
constexpr Color kLockShade{0.03f, 0.05f, 0.08f, 0.82f};

struct Tile {
    GameObject* card;
    engine::Image* icon;
};

// The glass tile with the cargo icon and name shared by every card.
Tile CardTile(engine::RectTransform& content, const std::string& name, int slot) {
    GameObject* card =
        Panel(content.gameObject(), name, anchor::kLeft,
              {20 + kCardStep * static_cast<float>(slot), 0}, kCardSize, theme::kPanelLight);
    GameObject* disc = Element(*card, "IconDisc", anchor::kTop, {0, -24}, {120, 120});
    AddPicture(*disc, HudArt::Disc, theme::kPanelDeep);
    engine::Image* icon = AddPicture(*Fill(*disc, "Icon", 14), HudArt::IconPlus, theme::kText);
    AddLabel(*Element(*card, names::kCardCargo, anchor::kTop, {0, -154}, {340, 50}), "",
             theme::kLabelSize, theme::kGold);
    return {card, icon};
}

// Where a figure sits: its row below the name, and the whole width or its left or right half.
enum class Column { Whole, Left, Right };

// A figure under its small caption.
void Figure(GameObject& card, const std::string& name, const std::string& caption, int row,
            Column column = Column::Whole) {
    // Rows are 72 apart: row 0 starts at -214 and row 1 at -286. A caption and its figure take up
    // 70, which leaves 2 before the next row.
    const float y = -214 - 72 * static_cast<float>(row);
    // Half columns are 170 wide around -88 and 88, which leaves 6 between them and fits inside the
    // 360 card.
    const float x = column == Column::Left ? -88 : column == Column::Right ? 88 : 0;
    const float width = column == Column::Whole ? 340 : 170;
    AddLabel(*Element(card, name + "Caption", anchor::kTop, {x, y}, {width, 26}), caption,
             theme::kSmallSize - 4, theme::kTextDim);
    AddLabel(*Element(card, name, anchor::kTop, {x, y - 26}, {width, 44}), "", theme::kLabelSize,
             theme::kText);
}

engine::Button* ActionButton(GameObject& card, const std::string& caption, Color face) {
    // The caption also forms the object's name, such as "ButtonLOAD", so changing the wording
    // renames the object.
    PillButtonParts button = PillButton(card, "Button" + caption, anchor::kBottom, {0, 20},
                                        {300, theme::kTouchTarget}, caption, face);
    return button.button;
}

// Drawn over the figures while the slot is closed, leaving the cargo it will handle in view;
// its first child says when it opens.
void LockedOverlay(GameObject& card) {
    // Reaches from 8 to 258 above the card's bottom edge. On a card 470 high its top is thus 212
    // below the card's top, just above the first caption at 214 and below the cargo name, which
    // ends at 204.
    GameObject* locked =
        Element(card, CardFace::kLocked, anchor::kStretchBottom, {0, 8}, {-16, 250});
    AddPicture(*locked, HudArt::PanelFlat, kLockShade);
    AddLabel(*Fill(*locked, "Text", 10), "", theme::kLabelSize, theme::kGold);
    locked->SetActive(false);
}

// The slot names the card and the position places it; they differ among the upgrades, where slot 1
// stands at position 2. A preview has no stock figure, so its other two move up to row 0.
void ProductionCard(engine::RectTransform& content, int slot, int position, bool preview) {
    Tile tile = CardTile(content, "ProductionCard" + std::to_string(slot), position);
    if (!preview)
        Figure(*tile.card, names::kCardCurrentCapacity, "IN STOCK", 0);
    Figure(*tile.card, names::kCardMaxCapacity, preview ? "MORE ROOM" : "LIMIT", preview ? 0 : 1,
           Column::Left);
    Figure(*tile.card, names::kCardTonPerHour, preview ? "MORE PER HOUR" : "PER HOUR",
           preview ? 0 : 1, Column::Right);
    auto* card = tile.card->AddComponent<CardProductionBehaviour>();
    card->iconImage = tile.icon;
    if (!preview) {
        card->button = ActionButton(*tile.card, "LOAD", theme::kGreen);
        // The captured behaviour sits on the card that holds the button, so the two go away
        // together.
        card->button->onClick.AddListener(card, [card] { card->OnLoadCargo(); });
    }
    // Added last, so it covers the figures and the button.
    LockedOverlay(*tile.card);
}

// Built like ProductionCard; a preview keeps only the price figure, under a caption that speaks of
// the rise, and has no button to press.
void DeliveryCard(engine::RectTransform& content, int card, int position, bool preview) {
    Tile tile = CardTile(content, "DeliveryCard" + std::to_string(card), position);
    Figure(*tile.card, names::kCardPrice, preview ? "PRICE RISE PER TON" : "PRICE X ON BOARD", 0);
    if (!preview)
        Figure(*tile.card, names::kCardResult, "YOU EARN", 1);
    auto* behaviour = tile.card->AddComponent<CardDeliveryBehaviour>();
    behaviour->iconImage = tile.icon;
    if (!preview) {
        behaviour->button = ActionButton(*tile.card, "DELIVER", theme::kOrange);
        behaviour->button->onClick.AddListener(behaviour,
                                               [behaviour] { behaviour->OnDeliveryCargo(); });
    }
    LockedOverlay(*tile.card);
}

// Three cards give 40 + 3 * 380 = 1180. The last one ends at 1140, which leaves 40 free at the
// right end; the height stays as it was.
void FitWidth(engine::RectTransform& content, int cards) {
    content.SetSizeDelta({40 + kCardStep * static_cast<float>(cards), content.sizeDelta().y});
}

}  // namespace

void BuildDetailCards(GameObject& panel, engine::RectTransform& production,
                      engine::RectTransform& delivery, engine::RectTransform& upgrades) {
    auto* icons = panel.AddComponent<IconRepository>();
    // Pushed in enum order, so an icon's index equals its cargo's value. The last value of the
    // enum is left out.
    for (int cargo = 0; cargo < EnumCount<Wagon::CargoType>() - 1; ++cargo)
        icons->icons.push_back(HudSprite(CargoIcon(static_cast<Wagon::CargoType>(cargo))));
    for (int slot = 0; slot < 3; ++slot)
        ProductionCard(production, slot, slot, false);
    for (int card = 0; card < CardDeliveryBehaviour::kCards; ++card)
        DeliveryCard(delivery, card, card, false);
    // Production previews at children 0, 2, 4, delivery previews at 1, 3, 5, 6, 7.
    const std::vector<std::pair<bool, int>> previews{{true, 0}, {false, 0}, {true, 1},  {false, 1},
                                                     {true, 2}, {false, 2}, {false, 3}, {false, 4}};
    // The place in the table becomes both the card's position and its child index, so reordering
    // the table changes which child is which preview.
    for (size_t position = 0; position < previews.size(); ++position) {
        auto [isProduction, slot] = previews[position];
        if (isProduction)
            ProductionCard(upgrades, slot, static_cast<int>(position), true);
        else
            DeliveryCard(upgrades, slot, static_cast<int>(position), true);
    }
    FitWidth(production, 3);
    FitWidth(delivery, CardDeliveryBehaviour::kCards);
    FitWidth(upgrades, static_cast<int>(previews.size()));
}

}  // namespace railmoor
