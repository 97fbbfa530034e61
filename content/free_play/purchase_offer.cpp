/*
 * Builds the dialog that offers a station for sale and fills the icon list it shares with the map.
 * The dialog is laid out once with empty texts and placeholder icons, and the parts that change
 * are handed to the MiniMapCityBuyBehaviour on the hub's object. Its two buttons send their
 * messages to components on themselves.
 */
#include <string>

#include "content/free_play/cargo_art.h"
#include "content/free_play/minimap_panels.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/button_buy_city.h"
#include "game/menus/city_ref.h"
#include "game/menus/mini_map_city_buy_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// Disc size and gap together set the step from one slot to the next: 96 + 18 = 114.
constexpr float kIcon = 96;
constexpr float kIconGap = 18;

// A captioned row of `count` cargo discs, centred on the offer.
GameObject* IconRow(GameObject& offer, const std::string& name, const std::string& caption, float y,
                    int count) {
    AddLabel(*Element(offer, name + "Caption", anchor::kTop, {0, y}, {700, 34}), caption,
             theme::kSmallSize, theme::kTextDim);
    // There is one gap fewer than there are icons: three give 3 * 96 + 2 * 18 = 324. The count
    // must be at least 1, since 0 would come out as -18.
    const float width =
        static_cast<float>(count) * kIcon + static_cast<float>(count - 1) * kIconGap;
    GameObject* row = Element(offer, name, anchor::kTop, {0, y - 40}, {width, kIcon});
    for (int i = 0; i < count; ++i) {
        GameObject* disc = Element(*row, "Back" + std::to_string(i), anchor::kLeft,
                                   {static_cast<float>(i) * (kIcon + kIconGap), 0}, {kIcon, kIcon});
        AddPicture(*disc, HudArt::Disc, theme::kPanelLight)->raycastTarget = false;
    }
    // The icons are the row's own children, in slot order, over their discs.
    GameObject* icons = Element(offer, name + "Icons", anchor::kTop, {0, y - 40}, {width, kIcon});
    // Each icon is inset 14 units on both sides, 14 + 68 + 14 = 96, which centres it on the disc
    // behind it. For slot 1 the disc starts at 114 and the icon at 128.
    for (int i = 0; i < count; ++i) {
        GameObject* icon =
            Element(*icons, "Icon" + std::to_string(i), anchor::kLeft,
                    {static_cast<float>(i) * (kIcon + kIconGap) + 14, 0}, {kIcon - 28, kIcon - 28});
        // The plus only holds the place until a cargo's picture is set.
        AddPicture(*icon, HudArt::IconPlus, theme::kText)->raycastTarget = false;
    }
    // The caller gets the container of the icons, not of the discs, so child i is the icon of slot
    // i and nothing else is mixed in.
    return icons;
}

}  // namespace

// The list is read by position, so the order matters: four station and level icons at 0 to 3, then
// cargo c at 4 + c, then one star at the end. Assigning the first four replaces whatever was
// there, so a repeated call does not make the list grow.
void FillMinimapIcons(ImageMiniMapManager& images) {
    // A station owned is a full disc with its level star; one for sale a ring with a plus.
    images.images = {HudSprite(HudArt::Disc), HudSprite(HudArt::Outline),
                     HudSprite(HudArt::IconStar), HudSprite(HudArt::IconPlus)};
    // Stops one short of the enum's count, so the last cargo value gets no icon and the closing
    // star follows the one before it.
    for (int cargo = 0; cargo < EnumCount<Wagon::CargoType>() - 1; ++cargo)
        images.images.push_back(HudSprite(CargoIcon(static_cast<Wagon::CargoType>(cargo))));
    images.images.push_back(HudSprite(HudArt::IconStar));
}

// `images` is kept by address, so it must live as long as the behaviour that draws from it.
void BuildPurchaseOffer(GameObject& canvas, MiniMapMenuManager& hub, ImageMiniMapManager& images) {
    // A dim backdrop over the whole canvas keeps the presses on the offer.
    GameObject* menu = Fill(canvas, "BuyCityMenu");
    AddFlat(*menu, {0, 0, 0, 0.55f});
    menu->AddComponent<CityRef>();
    GameObject* offer =
        Panel(*menu, "Offer", anchor::kCenter, {0, 0}, {900, 720}, theme::kPanelDeep);
    AddLabel(*Element(*offer, "Caption", anchor::kTop, {0, -24}, {800, 34}), "FOR SALE",
             theme::kSmallSize, theme::kGold);
    auto* buy = hub.gameObject().AddComponent<MiniMapCityBuyBehaviour>();
    buy->buyMenu = menu;
    buy->images = &images;
    buy->nameText = AddLabel(*Element(*offer, "Name", anchor::kTop, {0, -62}, {860, 60}), "",
                             theme::kTitleSize, theme::kText);
    // The slot counts come from the behaviour's own constants, which keeps the rows as long as the
    // code that fills them expects.
    buy->productionIcons = IconRow(*offer, "Production", "IT WILL PRODUCE", -150,
                                   MiniMapCityBuyBehaviour::kProductionIcons);
    buy->deliveryIcons =
        IconRow(*offer, "Delivery", "IT WILL BUY", -330, MiniMapCityBuyBehaviour::kDeliveryIcons);

    GameObject* price = Panel(*offer, "Price", anchor::kBottom, {0, 150}, {420, 90}, theme::kPanel);
    GameObject* coin = Element(*price, "CashIcon", anchor::kLeft, {16, 0}, {64, 64});
    AddPicture(*coin, HudArt::Disc, theme::kGreenDeep);
    AddPicture(*Fill(*coin, "Icon", 12), HudArt::IconCash, theme::kText);
    buy->priceText = AddLabel(*Element(*price, "PriceText", anchor::kLeft, {100, 0}, {300, 60}), "",
                              theme::kLabelSize + 4, theme::kGold, engine::TextAnchor::MiddleLeft);

    PillButtonParts confirm = PillButton(*offer, "ButtonBuy", anchor::kBottom, {130, 30}, {340, 96},
                                         "BUY", theme::kGreen, HudArt::IconCash);
    // Both buttons carry the same component and differ only in the message they send: this one
    // buys, the other one leaves.
    confirm.object->AddComponent<ButtonBuyCity>();
    confirm.button->onClick.AddMessage(confirm.object, messages::kOnBuy);
    PillButtonParts cancel = PillButton(*offer, names::kButtonExit, anchor::kBottom, {-230, 30},
                                        {300, 96}, "NOT NOW", theme::kRed, HudArt::IconClose);
    cancel.object->AddComponent<ButtonBuyCity>();
    cancel.button->onClick.AddMessage(cancel.object, messages::kOnExit);
    // Hidden last, once every part is in place and handed over.
    menu->SetActive(false);
}

}  // namespace railmoor
