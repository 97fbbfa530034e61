/*
 * Builds the control canvas with the railway map, the station detail panel, the purchase offer and
 * the message box. The menu behaviours all sit on the canvas object itself; the helpers create the
 * widgets and hand pointers to them over to those behaviours. The order matters: the hub exists
 * before the close buttons that call it, and the detail panel is filled before the purchase offer
 * borrows its images.
 */
#include <string>

#include "content/free_play/cargo_art.h"
#include "content/free_play/detail_cards.h"
#include "content/free_play/free_play_hud.h"
#include "content/free_play/minimap_panels.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "game/economy/update_status_event.h"
#include "game/menus/button_upgrade_city.h"
#include "game/menus/device_back_button.h"
#include "game/menus/free_play_back_key.h"
#include "game/menus/mini_map_button_select_letters.h"
#include "game/menus/mini_map_buy_with_virtual_money_behaviour.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/menus/mini_map_pause_behaviour.h"
#include "game/menus/mini_map_updade_status_to_ui_behaviour.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// Box hidden above the top edge, and shown just below it.
constexpr Vector2 kMessageHidden{0, 200};
// The box is 130 high, so the hidden place at 200 puts it wholly above the screen's edge, while
// this one leaves a gap of 36.
constexpr Vector2 kMessageShown{0, -36};

// The map's frame; the map view fills it with the line and its cities.
GameObject* MapFrame(GameObject& canvas, MiniMapMenuManager& hub) {
    GameObject* map = Panel(canvas, "MapScroll", anchor::kStretch, {}, {}, theme::kPanelDeep);
    Rect(*map).Stretch(120, 90, 120, 90);
    AddLabel(*Element(*map, "Title", anchor::kTop, {0, -24}, {800, 60}), "RAILWAY MAP",
             theme::kTitleSize, theme::kText);
    IconButtonParts close = IconButton(*map, names::kButtonClose, anchor::kTopRight, {-24, -24},
                                       100, HudArt::IconClose, theme::kRed);
    // The hub is captured by reference. It is a component of the canvas this map hangs under, so
    // it must stay there for as long as the button can be pressed.
    close.object->AddComponent<engine::Button>()->onClick.AddListener(map,
                                                                      [&hub] { hub.OnMenuShow(); });
    return map;
}

void MessageBox(GameObject& canvas, MiniMapNoMoneyBhehaviour& panel) {
    GameObject* message = Fill(canvas, "Message");
    GameObject* box =
        Panel(*message, "MessageBox", anchor::kTop, kMessageHidden, {1100, 130}, theme::kPanelDeep);
    GameObject* icon = Element(*box, "Icon", anchor::kLeft, {24, 0}, {86, 86});
    AddPicture(*icon, HudArt::Disc, theme::kGold);
    AddPicture(*Fill(*icon, "Glyph", 18), HudArt::IconStar, theme::kText);
    // The icon ends at 24 + 86 = 110, so the text starts at 130; the box is a fixed size and
    // longer messages wrap inside it.
    GameObject* text = Element(*box, "MessageText", anchor::kStretch, {}, {});
    Rect(*text).Stretch(130, 10, 30, 10);
    engine::Text* label =
        AddLabel(*text, "", theme::kLabelSize, theme::kText, engine::TextAnchor::MiddleLeft);
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    // The behaviour gets both the outer object, which is switched on and off, and the box inside
    // it, whose rectangle has the hidden and shown positions.
    panel.message = message;
    panel.messageBox = &Rect(*box);
    panel.messageText = label;
    panel.initialPosition = kMessageHidden;
    panel.finalPosition = kMessageShown;
    panel.timeToWait = 2.5f;
    message->SetActive(false);
}

// One tab of the detail panel: its toggle and its scroll view of cards.
engine::RectTransform* Tab(GameObject& status, const std::string& toggleName,
                           const std::string& viewName, const std::string& caption, float x) {
    // Tabs are 300 wide and the callers place them at 0, 320 and 640, which leaves gaps of 20.
    GameObject* tab = Element(status, toggleName, anchor::kTopLeft, {x, 0}, {300, 70});
    engine::Image* face = AddPicture(*tab, HudArt::Pill, theme::kPanelLight, 64 / 70.0f);
    auto* toggle = tab->AddComponent<engine::Toggle>();
    toggle->targetGraphic = face;
    AddLabel(*Fill(*tab, "Text"), caption, theme::kSmallSize, theme::kText);
    GameObject* view = Element(status, viewName, anchor::kStretch, {}, {});
    // The 90 kept free at the top holds the tab row, 70 high, and a gap of 20.
    Rect(*view).Stretch(0, 0, 0, 90);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // The viewport clips the cards that lie beyond the view, so the moving content has to be its
    // child.
    GameObject* viewport = Fill(*view, "Viewport");
    viewport->AddComponent<engine::RectMask>();
    // Anchored to the viewport's left edge over its full height: the 0 means no difference from
    // the viewport's height, while 1600 is a real width. That width is provisional, as
    // BuildDetailCards sets it from the number of cards.
    GameObject* content = Element(*viewport, "Content", {{0, 0}, {0, 1}, {0, 0.5f}}, {}, {1600, 0});
    scroll->content = &Rect(*content);
    scroll->viewport = &Rect(*viewport);
    // Ties the tab to the view it stands for.
    tab->AddComponent<ButtonSelectLetters>()->panel = view;
    return scroll->content;
}

// Returns the panel's cash label.
engine::Text* DetailPanel(GameObject& canvas, MiniMapDetailShowBehaviour& detail,
                          MiniMapMenuManager& hub) {
    // Fills the detail behaviour's fields as it goes, so the widgets it shows are ready once this
    // returns. The caller gets only the cash label, which belongs to a different behaviour.
    GameObject* panel = Panel(canvas, "DetailPanel", anchor::kStretch, {}, {}, theme::kPanelDeep);
    Rect(*panel).Stretch(160, 120, 160, 120);
    detail.detailPanel = panel;
    detail.stationText =
        AddLabel(*Element(*panel, "StationText", anchor::kTop, {0, -26}, {1200, 60}), "",
                 theme::kTitleSize, theme::kText);
    GameObject* level = Element(*panel, "Level", anchor::kTopLeft, {30, -20}, {110, 110});
    detail.LevelIcon = AddPicture(*level, HudArt::IconStar, theme::kGold);
    detail.levelText =
        AddLabel(*Fill(*level, "LevelText"), "1", theme::kLabelSize, theme::kPanelDeep);
    GameObject* status = Element(*panel, "StatusPanel", anchor::kStretch, {}, {});
    // The margins leave room for the level star and title above and for the footer below, whose
    // items are 90 high and start 26 from the edge.
    Rect(*status).Stretch(30, 140, 30, 120);
    detail.statusPanel = status;
    detail.productContent = Tab(*status, MiniMapDetailShowBehaviour::kProductionToggle,
                                MiniMapDetailShowBehaviour::kProductionScrollView, "PRODUCTION", 0);
    detail.deliveryContent = Tab(*status, names::kDeliveryToggle,
                                 ButtonSelectLetters::kDeliveryScrollView, "DELIVERY", 320);
    detail.upgradeContent = Tab(*status, "UpgradeToggle", "Upgrade Scroll View", "UPGRADES", 640);
    // Needs the contents of all three tabs, so it follows them.
    BuildDetailCards(*panel, *detail.productContent, *detail.deliveryContent,
                     *detail.upgradeContent);
    PillButtonParts upgrade = PillButton(*panel, "ButtonUpgrade", anchor::kBottomRight, {-30, 26},
                                         {420, 90}, "UPGRADE", theme::kGreen, HudArt::IconCash);
    detail.upgradeButton = upgrade.button;
    // The click reaches this component as a message sent to the button's own object, so the two
    // have to stay on the same object.
    upgrade.object->AddComponent<ButtonUpgradeCity>()->detail = &detail;
    upgrade.button->onClick.AddMessage(upgrade.object, messages::kOnPointerClick);
    // The station view closes the way it opened.
    IconButtonParts close = IconButton(*panel, names::kButtonClose, anchor::kTopRight, {-24, -24},
                                       100, HudArt::IconClose, theme::kRed);
    close.object->AddComponent<engine::Button>()->onClick.AddListener(
        panel, [&hub] { hub.CloseDetail(); });
    // Despite the field's name this label is for the upgrade's price; the player's cash is the
    // label made further down. At 470 from the right it clears the button, which takes up 30 to
    // 450.
    detail.cashText =
        AddLabel(*Element(*panel, "UpgradePrice", anchor::kBottomRight, {-470, 26}, {300, 90}), "",
                 theme::kLabelSize, theme::kGold, engine::TextAnchor::MiddleRight);
    // The icons are stored in the detail behaviour as well, because the purchase offer is later
    // built from the same set.
    auto* images = panel->AddComponent<ImageMiniMapManager>();
    FillMinimapIcons(*images);
    detail.images = images;
    GameObject* cash = Element(*panel, "Cash", anchor::kBottomLeft, {30, 26}, {420, 90});
    AddPicture(*Element(*cash, "Icon", anchor::kLeft, {0, 0}, {80, 80}), HudArt::IconCash,
               theme::kGold);
    GameObject* figure = Element(*cash, "CashText", anchor::kStretch, {}, {});
    Rect(*figure).Stretch(100, 0, 0, 0);
    engine::Text* cashText =
        AddLabel(*figure, "", theme::kLabelSize, theme::kText, engine::TextAnchor::MiddleLeft);
    panel->SetActive(false);
    return cashText;
}

}  // namespace

// Returns the hub, through which other builders can reach the detail panel, as
// PutDepartureInDetailPanel does with GetComponent.
MiniMapMenuManager* BuildControlCanvas(engine::Scene& scene) {
    engine::Canvas* canvas = MakeCanvas(scene, names::kControlCanvas, 20);
    GameObject& object = canvas->gameObject();
    // Holds the cash register sound; the buying behaviour below receives this source.
    auto* cash = object.AddComponent<engine::AudioSource>();
    cash->clip = engine::AudioClip::Load("sounds/cash_register");
    auto* hub = object.AddComponent<MiniMapMenuManager>();
    hub->canvas = canvas;
    auto* detail = object.AddComponent<MiniMapDetailShowBehaviour>();
    auto* messages = object.AddComponent<MiniMapNoMoneyBhehaviour>();
    // The market update and the inventory display refresh the economy raises.
    object.AddComponent<UpdateStatusEvent>();
    auto* status = object.AddComponent<MiniMapUpdadeStatusToUIBehaviour>();
    // The map's close button calls the hub, so the hub is added first.
    GameObject* map = MapFrame(object, *hub);
    BuildMapView(*map, *hub);
    object.AddComponent<MiniMapPauseBehaviour>();
    object.AddComponent<MiniMapBuyWithVirtualMoneyBehaviour>()->cashRegister = cash;
    object.AddComponent<FreePlayBackKey>();
    auto* back = object.AddComponent<DeviceBackButton>();
    // The back button is aimed at this same object, where FreePlayBackKey sits, and names the
    // method to call there.
    back->targetObject = &object;
    back->functionTarget = FreePlayBackKey::kMethod;
    hub->MapScroll = map;
    messages->miniMap = map;
    // Has to run before the purchase offer, which dereferences the images this call sets.
    status->cashText = DetailPanel(object, *detail, *hub);
    BuildPurchaseOffer(object, *hub, *detail->images);
    // Built last, so that as the last child it is drawn over the map and the panels.
    MessageBox(object, *messages);
    return hub;
}

}  // namespace railmoor
