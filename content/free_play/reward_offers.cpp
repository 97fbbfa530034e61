/*
 * Adds the rewarded-film offers and the banner handling to HUDs that are already built.
 * BuildRewardOffers creates the manager first, because the watch buttons of the fuel and cash
 * panels both call it, then finds the gauge, the money panel and the groups to be moved by type or
 * by name. A part that is not found is skipped without stopping the rest. SetHouseFilmRoute works
 * apart from this and passes on points sampled along the track.
 */
#include "content/free_play/reward_offers.h"

#include "content/free_play/track_line.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/ui_builder.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/button_fuel.h"
#include "game/data/local_notification.h"
#include "game/data/panel_money.h"
#include "game/menus/nuv_in_apps_manager.h"
#include "toolkit/ads/hide_show_banner_while_enabled.h"
#include "toolkit/ads/house_film.h"
#include "toolkit/ads/nuv_canvas_resizer.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/scene_names.h"
#include "toolkit/social/nuv_social.h"

namespace railmoor {
namespace {

using engine::GameObject;
using namespace ui_kit;

// Spacing in metres of the points sampled for the films; a line of 1000 metres gives roughly 40 of
// them.
constexpr float kFilmRouteStep = 25;
constexpr const char* kFuelVideoButton = names::kButtonFuelVideo;

// The fuel panel opens from the gauge as well as from an empty departure, and offers a film.
void FuelOffer(ButtonFuel& gauge, NuvInAppsManager& manager) {
    // The panel belongs to the gauge and is only extended here. Without it there is nothing to
    // open, so neither the watch button nor the plus is made.
    GameObject* panel = gauge.panelFuel;
    if (!panel)
        return;
    // The close button moves right to make room: the watch button, 340 wide and centred on -170,
    // takes up the span from -340 to 0.
    engine::Transform* close = panel->transform().Find(names::kButtonClose);
    if (close)
        Rect(close->gameObject()).SetAnchoredPosition({190, 30});
    PillButtonParts watch =
        PillButton(*panel, names::kButtonWatchVideo, anchor::kBottom, {-170, 30}, {340, 90},
                   "WATCH  +1 FUEL", theme::kGold, HudArt::IconFuel);
    // The manager is captured by reference, so it has to stay alive as long as this button can be
    // pressed.
    watch.button->onClick.AddListener(&manager, [&manager] { manager.ShowRewardedFuel(); });
    engine::Transform* title = panel->transform().Find("Title");
    // A panel without a title still opens; only the change of wording is left out.
    engine::Text* titleText = title ? title->gameObject().GetComponent<engine::Text>() : nullptr;
    // A plus beside the gauge, as beside the cash figure, opens the panel at any time. It is the
    // gauge's sibling: the gauge lays its lamps out as its own children.
    engine::Transform* group = gauge.transform().parent();
    const engine::RectTransform& gaugeRect = Rect(gauge.gameObject());
    // Places the plus 14 units past the gauge's right edge and level with its middle: for a gauge
    // 120 high the offset is -(120 - 92) / 2 = -14. A gauge without a parent has to hold the plus
    // itself.
    IconButtonParts plus = IconButton(
        group ? group->gameObject() : gauge.gameObject(), kFuelVideoButton, anchor::kTopLeft,
        gaugeRect.anchoredPosition() +
            engine::Vector2{gaugeRect.sizeDelta().x + 14, -(gaugeRect.sizeDelta().y - 92) / 2},
        92, HudArt::IconPlus, theme::kGold);
    auto* open = plus.object->AddComponent<engine::Button>();
    open->targetGraphic = plus.face;
    // The wallet is read at each press, so the title fits the fuel at that moment. No wallet
    // counts as empty, the same as an amount of 0; with 1 unit left the title reads MORE FUEL.
    open->onClick.AddListener(panel, [panel, titleText] {
        NuvBilling* wallet = NuvTools::Billing();
        const bool empty = !wallet || wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL) <= 0;
        if (titleText)
            titleText->text = empty ? "OUT OF FUEL" : "MORE FUEL";
        panel->SetActive(true);
    });
}

// Behind the cash panel's plus button: watch a film for cash.
GameObject* CashOffer(GameObject& canvas, NuvInAppsManager& manager) {
    // Laid out like the fuel offer, with the watch button on the left and the close button on the
    // right, 40 units apart.
    GameObject* panel =
        Panel(canvas, names::kPanelCash, anchor::kCenter, {0, 40}, {760, 380}, theme::kPanelDeep);
    GameObject* icon = Element(*panel, "Icon", anchor::kTop, {0, -30}, {110, 110});
    AddPicture(*icon, HudArt::Disc, theme::kGreenDeep);
    AddPicture(*Fill(*icon, "Glyph", 22), HudArt::IconCash, theme::kText);
    AddLabel(*Element(*panel, "Title", anchor::kTop, {0, -160}, {700, 60}), "MORE CASH",
             theme::kTitleSize, theme::kText);
    AddLabel(*Element(*panel, "Hint", anchor::kTop, {0, -220}, {700, 40}),
             "WATCH A SHORT FILM OF THE RAILWAY FOR $500", theme::kSmallSize, theme::kTextDim);
    PillButtonParts watch =
        PillButton(*panel, names::kButtonWatchVideo, anchor::kBottom, {-170, 30}, {340, 90},
                   "WATCH  +$500", theme::kGold, HudArt::IconCash);
    watch.button->onClick.AddListener(&manager, [&manager] { manager.ShowRewardedCash(); });
    // The player's own choice: no films after departures, kept in the store.
    PillButtonParts films = PillButton(*panel, "ButtonDepartureFilms", anchor::kTopRight,
                                       {-20, -20}, {300, 56}, "", theme::kPanelLight);
    films.label->fontSize = theme::kSmallSize - 6;
    // The flag runs opposite to the caption: a set spendProbability means the films are off.
    // Without the social service the caption reads ON. The lambda copies the label's pointer, so
    // the click listener can keep its own copy after this function has returned.
    auto showChoice = [label = films.label] {
        NuvSocial* social = NuvTools::Social();
        label->text =
            social && social->spendProbability ? "DEPARTURE FILMS: OFF" : "DEPARTURE FILMS: ON";
    };
    // The button was made with an empty caption, so it needs this first call.
    showChoice();
    films.button->onClick.AddListener(panel, [showChoice] {
        // Flips the stored flag, then reads it back for the caption instead of assuming the
        // change. Without the service nothing is stored and the caption stays as it was.
        if (NuvSocial* social = NuvTools::Social())
            social->SetSpendProbability(!social->spendProbability);
        showChoice();
    });
    PillButtonParts close = PillButton(*panel, names::kButtonClose, anchor::kBottom, {190, 30},
                                       {300, 90}, "CLOSE", theme::kBlue);
    close.button->onClick.AddListener(panel, [panel] { panel->SetActive(false); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

// `station.canvas` and `driving.root` must be set, as both are used without a check.
void BuildRewardOffers(engine::Scene& scene, const StationHud& station, const DrivingHud& driving) {
    GameObject* object = scene.CreateObject("InAppsManager");
    auto* manager = object->AddComponent<NuvInAppsManager>();
    object->AddComponent<LocalNotification>();
    // The `true` includes inactive objects, so the gauge is found even while its part of the HUD
    // is hidden. The money panel below is searched for in the same way.
    if (auto* gauge = station.canvas->GetComponentInChildren<ButtonFuel>(true)) {
        manager->buttonFuel = gauge;
        FuelOffer(*gauge, *manager);
    }
    // Returned hidden; the money panel's video button is what opens it, if there is one.
    GameObject* cash = CashOffer(*station.canvas, *manager);
    manager->panelCash = cash;
    if (auto* money = station.canvas->GetComponentInChildren<PanelMoney>(true);
        money && money->videoButton)
        money->videoButton->onClick.AddListener(cash, [cash] { cash->SetActive(true); });

    // The station HUD's sliding groups and the driving HUD's controls move down under a banner.
    auto* stationFit = station.canvas->AddComponent<NuvCanvasResizer>();
    // Restricts the shift to the sliding groups instead of the whole canvas. The name has to match
    // the object's exactly, spelling included.
    if (engine::Transform* groups = station.canvas->transform().Find("BannerControll"))
        stationFit->contentRoot = &Rect(groups->gameObject());
    if (engine::Transform* canvas = driving.root->transform().Find("Canvas"))
        canvas->gameObject().AddComponent<NuvCanvasResizer>();
    // Sits on the driving HUD's root, so the banner follows whether that HUD is enabled.
    driving.root->AddComponent<HideShowBannerWhileEnabled>()->actionWhileEnabled =
        HideShowBannerWhileEnabled::HideShow::SHOW_BANNER_WHILE_ENABLED;
}

void SetHouseFilmRoute(const TrackLine& line) {
    // An empty line has no stretch to sample, so an empty route is passed on in its place.
    HouseFilm::SetRoute(line.empty() ? std::vector<engine::Vector3>{}
                                     : line.Stretch(0, line.length(), kFilmRouteStep));
}

}  // namespace railmoor
