#include <string>

#include "content/free_play/cargo_art.h"
#include "content/free_play/free_play_hud.h"
#include "content/free_play/scene_items.h"
#include "content/free_play/slot_panel_fit.h"
#include "content/free_play/station_title.h"
#include "content/free_play/train_carousel.h"
#include "content/free_play/wallet_readout.h"
#include "content/start/game_scenes.h"
#include "content/ui_kit/hud_sprites.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/scroll_row.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/button_fuel.h"
#include "game/data/panel_money.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/animation_block.h"
#include "game/menus/button_active_map.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/image_repository.h"
#include "game/menus/scene_switch_button.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kBottomHeight = 250;
// Where the wagon slot panel stands open, and off screen to the left.
constexpr float kSlotPanelOpenX = 408;
constexpr float kSlotPanelClosedX = -1800;
// The widest the slot panel grows, for the longest trains.
constexpr float kSlotPanelWidth = 1180;
constexpr float kDepartDiameter = 220;

// The cash panel: the cash figure, and a button that offers more for watching a video.
void CashPanel(GameObject& group) {
    GameObject* panel =
        Panel(group, "PanelMoney", anchor::kTopLeft, {36, -26}, {410, 104}, theme::kPanel);
    GameObject* coin = Element(*panel, "CashIcon", anchor::kLeft, {18, 0}, {70, 70});
    AddPicture(*coin, HudArt::Disc, theme::kGreenDeep);
    AddPicture(*Fill(*coin, "Icon", 14), HudArt::IconCash, theme::kText);
    auto* readout = panel->AddComponent<WalletReadout>();
    readout->label =
        AddLabel(*Element(*panel, "CashText", anchor::kLeft, {104, 0}, {200, 60}), "$ 0",
                 theme::kLabelSize + 4, theme::kText, engine::TextAnchor::MiddleLeft);
    IconButtonParts video = IconButton(*panel, "ButtonVideo", anchor::kRight, {-8, 0}, 92,
                                       HudArt::IconPlus, theme::kGold);
    auto* button = video.object->AddComponent<engine::Button>();
    button->targetGraphic = video.face;
    panel->AddComponent<PanelMoney>()->videoButton = button;
}

// The fuel gauge: child 0 is its frame, the lamps are laid next to it by the gauge itself.
ButtonFuel* FuelGauge(GameObject& group) {
    GameObject* gauge = Element(group, "ButtonFuel", anchor::kTopLeft, {36, -148}, {330, 90});
    GameObject* frame = Fill(*gauge, "FuelFrame");
    AddPicture(*frame, HudArt::Panel, theme::kPanel, 1.5f);
    GameObject* icon = Element(*frame, "FuelIcon", anchor::kRight, {-14, 0}, {66, 66});
    AddPicture(*icon, HudArt::Disc, theme::kOrange);
    AddPicture(*Fill(*icon, "Icon", 13), HudArt::IconFuel, theme::kText);
    AddLabel(*Element(*frame, "FuelLabel", anchor::kTop, {-40, -4}, {200, 30}), "FUEL",
             theme::kSmallSize - 4, theme::kTextDim);
    auto* fuel = gauge->AddComponent<ButtonFuel>();
    // The lamps' figure as a number too, for players who cannot tell their colours apart.
    fuel->amountText = AddLabel(*Element(*frame, "FuelAmount", anchor::kTop, {60, -4}, {90, 30}),
                                "", theme::kSmallSize - 4, theme::kText);
    fuel->litPrefab = kFuelLampTemplate;
    fuel->chanceButtonColor = true;
    // The lamps sit along the frame's left part, below its caption.
    fuel->startLitPosition = {-136, -8};
    fuel->litOffsetX = 20.1f;
    return fuel;
}

// Shown when a paid departure finds the tank empty.
GameObject* NoFuelPanel(GameObject& canvas) {
    // Wide enough that the longest line keeps a clear margin from the edges.
    GameObject* panel =
        Panel(canvas, names::kPanelFuel, anchor::kCenter, {0, 40}, {960, 380}, theme::kPanelDeep);
    GameObject* icon = Element(*panel, "Icon", anchor::kTop, {0, -30}, {110, 110});
    AddPicture(*icon, HudArt::Disc, theme::kRed);
    AddPicture(*Fill(*icon, "Glyph", 22), HudArt::IconFuel, theme::kText);
    AddLabel(*Element(*panel, "Title", anchor::kTop, {0, -160}, {840, 60}), "OUT OF FUEL",
             theme::kTitleSize, theme::kText);
    AddLabel(*Element(*panel, "Hint", anchor::kTop, {0, -220}, {840, 40}),
             "EVERY STATION YOU REACH GIVES YOU ONE FUEL BACK", theme::kSmallSize, theme::kTextDim);
    PillButtonParts close = PillButton(*panel, names::kButtonClose, anchor::kBottom, {0, 30},
                                       {300, 90}, "OK", theme::kBlue);
    close.button->onClick.AddListener(panel, [panel] { panel->SetActive(false); });
    panel->SetActive(false);
    return panel;
}

void Carousel(GameObject& bottom, StationHud& hud) {
    TrainCarousel carousel = BuildTrainCarousel(bottom, kTrainRoster, ButtonTrain::kSelectMark,
                                                ConvoyManager::kFirstSelectedTrain);
    for (size_t i = 0; i < carousel.cards.size(); ++i) {
        GameObject* card = carousel.cards[i];
        auto* train_button = card->AddComponent<ButtonTrain>();
        train_button->index = static_cast<int>(i);
        train_button->trainName = std::string(kTrainRoster[i].shortName);
        card->GetComponent<engine::Button>()->onClick.AddMessage(card, messages::kOnSelectTrain);
    }
    hud.trainScroll = carousel.scroll;
    hud.trainScrollContent = carousel.content;
}

// The wagon slots of the selected train, sliding in beside its card.
GameObject* SlotPanel(GameObject& bottom) {
    GameObject* panel = Element(bottom, names::kWagonAttachedPanel, {{0, 0}, {0, 1}, {0, 0.5f}},
                                {kSlotPanelClosedX, 0}, {kSlotPanelWidth, -30});
    AddPicture(*panel, HudArt::Panel, theme::kPanel, 1.5f);
    auto* pictures = panel->AddComponent<ImageRepository>();
    for (int m = 0; m < EnumCount<Wagon::WagonModels>(); ++m) {
        auto model = static_cast<Wagon::WagonModels>(m);
        pictures->wagonsImagens.push_back(HudSprite(WagonPicture(model)));
        pictures->icons.push_back(HudSprite(CargoIcon(Wagon(model, 0).cargo)));
    }
    AddLabel(*Element(*panel, "Title", anchor::kTopLeft, {28, -10}, {400, 36}), "WAGONS",
             theme::kSmallSize, theme::kTextDim, engine::TextAnchor::MiddleLeft);
    GameObject* scroll = Element(*panel, "WagonScroll", anchor::kStretch, {}, {});
    Rect(*scroll).Stretch(16, 12, 16, 48);
    GameObject* content =
        &AddSidewaysScrollRow(*scroll, "Content", 12, {8, 8, 4, 4}).content->gameObject();
    auto* fit = panel->AddComponent<SlotPanelFit>();
    fit->content = &Rect(*content);
    fit->margin = 16 + 16;
    fit->maxWidth = kSlotPanelWidth;
    return panel;
}

// The departure button with its signal lamps and fare line, at the bottom right.
DeppartButton* DepartButton(GameObject& canvas) {
    GameObject* object = Element(canvas, "DeppartButton", anchor::kBottomRight, {-40, 40},
                                 {kDepartDiameter, kDepartDiameter});
    engine::Image* face = AddPicture(*object, HudArt::Disc, theme::kGreen);
    GameObject* glyph = Fill(*object, "Icon", kDepartDiameter * 0.22f);
    engine::Image* icon = AddPicture(*glyph, HudArt::IconDepart, theme::kText);
    icon->raycastTarget = false;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* departure = object->AddComponent<DeppartButton>();
    departure->icons = {HudSprite(HudArt::IconDepart), HudSprite(HudArt::IconDepart),
                        HudSprite(HudArt::IconResume)};
    departure->deppartImage = icon;
    button->onClick.AddMessage(object, messages::kOnDepart);
    // The signal: a dark housing with a red and a green lamp over the button.
    GameObject* signal = Element(*object, "Signal", anchor::kTop, {0, 120}, {170, 86});
    AddPicture(*signal, HudArt::Pill, theme::kPanelDeep, 64 / 86.0f);
    auto lamp = [&](const char* name, float x, engine::Color color) {
        GameObject* off =
            Element(*signal, std::string(name) + "Off", anchor::kCenter, {x, 0}, {56, 56});
        AddPicture(*off, HudArt::Disc, {0.22f, 0.24f, 0.28f, 1})->raycastTarget = false;
        GameObject* lit = Element(*signal, name, anchor::kCenter, {x, 0}, {56, 56});
        AddPicture(*lit, HudArt::Disc, color)->raycastTarget = false;
        AddPicture(*Element(*lit, "Halo", anchor::kCenter, {}, {120, 120}), HudArt::Glow,
                   {color.r, color.g, color.b, 0.55f})
            ->raycastTarget = false;
        return lit;
    };
    departure->redLight = lamp("RedLight", -40, theme::kRed);
    departure->greenLight = lamp("GreenLight", 40, {0.35f, 1, 0.45f, 1});
    departure->txtPrice = AddLabel(*Element(*object, "Price", anchor::kBottom, {0, -34}, {300, 36}),
                                   "", theme::kSmallSize, theme::kGold);
    AddLabel(
        *Element(*object, "Caption", anchor::kCenter, {0, -kDepartDiameter * 0.36f}, {200, 30}),
        "DEPART", theme::kSmallSize - 2, theme::kText);
    return departure;
}

}  // namespace

StationHud BuildStationHud(engine::Scene& scene) {
    StationHud hud;
    GameObject& canvas = MakeCanvas(scene, "StationHUD", 10)->gameObject();
    hud.canvas = &canvas;
    // Shading at the top and bottom edges keeps white type readable over a bright sky.
    EdgeShade(canvas, "TopShade", true, 260, {0, 0, 0, 0.45f});
    EdgeShade(canvas, "BottomShade", false, 340, {0, 0, 0, 0.55f});

    // The two groups cover the screen: what is on the left (cash, fuel, the carousel) slides off
    // to the left at a departure, what is on the right (the map button, the title) to the right.
    GameObject* banner = Fill(canvas, "BannerControll");
    GameObject* left = Fill(*banner, "MoveToLeftAnims");
    CashPanel(*left);
    ButtonFuel* fuel = FuelGauge(*left);
    PillButtonParts last =
        PillButton(*left, "ButtonLastStation", anchor::kTopLeft, {36, -260}, {400, 84},
                   "LAST STATION", theme::kOrange, HudArt::IconArrowLeft);
    last.object->AddComponent<ButtonActiveMap>();
    last.button->onClick.AddMessage(last.object, messages::kReturnToLastStation);
    last.object->SetActive(false);
    GameObject* right = Fill(*banner, "MoveToRightAnims");
    IconButtonParts map = IconButton(*right, "MiniMapButton", anchor::kTopRight, {-36, -24}, 112,
                                     HudArt::IconMap, theme::kBlue);
    auto* map_button = map.object->AddComponent<engine::Button>();
    map_button->targetGraphic = map.face;
    hud.miniMapButton = map.object;
    // The way to the mission mode; it slides away with the map button at a departure.
    PillButtonParts missions = PillButton(*right, "ButtonMissions", anchor::kTopRight, {-36, -156},
                                          {350, 96}, "MISSIONS", theme::kGold, HudArt::IconStar);
    auto* to_missions = missions.object->AddComponent<SceneSwitchButton>();
    to_missions->sceneName = std::string(kMissionMenuSceneName);
    missions.button->onClick.AddMessage(missions.object, messages::kOnSwitchScene);
    BuildStationRoutePanel(*right);

    GameObject* title =
        Panel(*right, "StationTitle", anchor::kTop, {0, -26}, {480, 104}, theme::kPanel);
    AddLabel(*Element(*title, "Caption", anchor::kTop, {0, -8}, {500, 30}), "STATION",
             theme::kSmallSize - 4, theme::kGold);
    title->AddComponent<StationTitle>()->label =
        AddLabel(*Element(*title, "Name", anchor::kBottom, {0, 14}, {500, 60}), "",
                 theme::kTitleSize, theme::kText);

    GameObject* bottom =
        Element(*left, "StationBottom", anchor::kStretchBottom, {0, 24}, {0, kBottomHeight});
    Rect(*bottom).SetOffsetMax({-(kDepartDiameter + 100), 24 + kBottomHeight});
    hud.departure = DepartButton(canvas);
    Carousel(*bottom, hud);
    hud.wagonAttachedPanel = SlotPanel(*bottom);
    // The wagon drop-down of the slot panel; it opens over the carousel when a slot is pressed.
    hud.wagonSelectionPanel = Element(canvas, names::kWagonSelectionPanel, anchor::kBottom,
                                      {0, kBottomHeight + 40}, {0, 0});

    GameObject* animation = Element(canvas, "AnimationMode", anchor::kStretch, {}, {});
    AddLabel(*Element(*animation, "Caption", anchor::kCenter, {0, 260}, {1200, 80}), "ALL ABOARD!",
             64, theme::kGold);
    animation->SetActive(false);

    fuel->panelFuel = NoFuelPanel(canvas);

    DeppartButton& departure = *hud.departure;
    departure.trainScroll = hud.trainScroll;
    departure.trainScrollContent = hud.trainScrollContent;
    departure.rectButtonsMoveLeft = &Rect(*left);
    departure.rectButtonsMoveRight = &Rect(*right);
    departure.animationMode = animation;
    departure.MiniMapButton = map_button;

    // In front of everything on the canvas: catches the pointer while the menus move.
    GameObject* block = Fill(canvas, "BlockPanel");
    AddFlat(*block, {0, 0, 0, 0.001f});
    block->AddComponent<AnimationBlock>();
    return hud;
}

}  // namespace railmoor
