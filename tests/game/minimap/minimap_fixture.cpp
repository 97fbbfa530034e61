/*
 * Builds the menu's object tree in code and gives the tests the means to drive it. The constructor
 * resets preferences, events and screen first, then creates the station menu and the minimap menu,
 * subscribes a counter to the hub's event and runs one frame of zero length. From there a test
 * moves time with Frames, presses elements through the event system with Click, and puts cities
 * into the hub's train manager with Own. ShownViews, TogglesOn and TableUpgradePrice supply values
 * for the checks.
 */
#include "tests/game/minimap/minimap_fixture.h"

#include <memory>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/prefs/preferences.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "game/economy/city.h"
#include "game/menus/mini_map_city_button_behaviour.h"
#include "toolkit/nuv_tools.h"

namespace minimap_testing {
namespace {

engine::GameObject* Child(const std::string& name, engine::GameObject& parent) {
    return engine::CreateGameObject(name, &parent.transform());
}

// Line 7 + level of the table holds the station prices, one cell per city after the label.
constexpr size_t kStationPriceLine = 7;

// An empty cell between two separators is kept, so positions hold: "a,,b" split at commas gives
// three cells. A separator at the very end adds no empty cell, and an empty line gives none at
// all.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, separator);)
        cells.push_back(cell);
    return cells;
}

}  // namespace

MiniMapTest::MiniMapTest() {
    engine::prefs::OpenInMemory();
    RegisterNuvToolsTemplate();
    engine::EventSystem::Reset();
    engine::Screen::Report(1920, 1080, 96);
    engine::CreateGameObject("WagonSelectionPanel");
    engine::CreateGameObject("WagonAttachedPanel");
    BuildStationMenu();
    BuildMenu();
    // The hub exists only after BuildMenu, so the counter cannot be attached earlier.
    hub->UpdateStatusEvent.Add(this, [this] { ++marketUpdates; });
    runtime.Frame(0);
}

MiniMapTest::~MiniMapTest() {
    engine::EventSystem::Reset();
}

// Steps are run one by one: Frames(3, 0.1) gives three updates of 0.1 s and not one of 0.3 s.
void MiniMapTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i)
        runtime.Frame(dt);
}

engine::GameObject* MiniMapTest::CityButton(Cities city, engine::Vector2 at) {
    engine::GameObject* button = Child("City" + ToString(city), *mapScroll);
    auto& rect = engine::RectTransform::Of(*button);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({80, 80});
    button->AddComponent<engine::Image>();
    button->AddComponent<CityButtonBehaviour>()->city = city;
    return button;
}

// Presses and releases the mouse at the centre of the element's screen bounds, so the event system
// decides what is hit and no handler is called directly.
void MiniMapTest::Click(engine::GameObject& element) {
    const engine::Vector2 at = engine::RectTransform::Of(element).ScreenBounds().center();
    engine::EventSystem::PointerDown(engine::EventSystem::kMouse, at);
    engine::EventSystem::PointerUp(engine::EventSystem::kMouse, at);
}

// Adds the city if the train manager does not have it yet, then upgrades until the level is
// reached. A city already at or above the level comes back unchanged; the call does not lower one.
City& MiniMapTest::Own(Cities city, int level) {
    City* owned = hub->trainManager->FindCity(city);
    if (!owned)
        owned = &hub->trainManager->cities.emplace_back(city);
    while (owned->Level < level)
        owned->Upgrade();
    return *owned;
}

std::string MiniMapTest::TableUpgradePrice(int level, Cities city) {
    auto text = engine::Resources::LoadText(MiniMapTrainManager::kBalancingResource);
    if (!text)
        return "no table";
    std::vector<std::string> lines = Split(*text, '\n');
    std::string line = lines.at(kStationPriceLine + static_cast<size_t>(level));
    // With CRLF line ends the last cell would otherwise carry a carriage return and not match the
    // shown text.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return Split(line, '\t').at(static_cast<size_t>(city) + 1);
}

// Goes by each view's own active flag, so a view counts as shown even while the detail panel
// around it is closed.
std::vector<std::string> MiniMapTest::ShownViews() const {
    std::vector<std::string> shown;
    for (engine::ScrollRect* view : statusPanel->GetComponentsInChildren<engine::ScrollRect>(true))
        if (view->gameObject().activeSelf())
            shown.push_back(view->gameObject().name());
    return shown;
}

std::vector<std::string> MiniMapTest::TogglesOn() const {
    std::vector<std::string> on;
    for (engine::Toggle* toggle : statusPanel->GetComponentsInChildren<engine::Toggle>(true))
        if (toggle->isOn())
            on.push_back(toggle->gameObject().name());
    return on;
}

void MiniMapTest::BuildStationMenu() {
    engine::GameObject* station = engine::CreateGameObject("StationCanvas");
    station->AddComponent<engine::Canvas>();
    engine::GameObject* banner = Child("BannerControll", *station);
    lastStationButton = Child("ButtonLastStation", *Child("MoveToLeftAnims", *banner));
    stationMenu = engine::CreateGameObject("MainMenuManager")->AddComponent<MainMenuManager>();
    stationMenu->canvas = station;
}

void MiniMapTest::BuildMenu() {
    engine::GameObject* menu = engine::CreateGameObject("MiniMapCanvas");
    canvas = menu->AddComponent<engine::Canvas>();
    menu->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
    mapScroll = Child("MapScroll", *menu);
    engine::RectTransform::Of(*mapScroll).Stretch();
    miniMap = Child("MiniMap", *menu);

    engine::GameObject* object = engine::CreateGameObject("MiniMapMenuManager");
    // The object stays inactive while its components are added and their references set; it goes
    // active as the last step.
    object->SetActive(false);
    hub = object->AddComponent<MiniMapMenuManager>();
    hub->canvas = canvas;
    hub->MapScroll = mapScroll;
    cashSound = object->AddComponent<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(1000, 0);
    cashSound->clip = clip;
    BuildMessagePanel(*object);
    BuildDetail(*object);
    object->SetActive(true);
}

void MiniMapTest::BuildMessagePanel(engine::GameObject& hubObject) {
    messages = hubObject.AddComponent<MiniMapNoMoneyBhehaviour>();
    messages->miniMap = miniMap;
    messages->message = Child("Message", canvas->gameObject());
    messages->message->SetActive(false);
    messages->messageBox = &engine::RectTransform::Of(*Child("MessageBox", *messages->message));
    messages->messageBox->SetAnchoredPosition({0, kHidden});
    messages->messageText =
        Child("MessageText", messages->messageBox->gameObject())->AddComponent<engine::Text>();
    messages->initialPosition = {0, kHidden};
    messages->finalPosition = {0, kShown};
    messages->timeToWait = 2;
}

// Toggle and scroll view become direct children of statusPanel, which has to be set before the
// first call. The scroll object is returned so that a caller can take the content from it.
engine::GameObject* MiniMapTest::Tab(const std::string& toggle, const std::string& view) {
    Child(toggle, *statusPanel)->AddComponent<engine::Toggle>();
    engine::GameObject* scroll = Child(view, *statusPanel);
    auto* rect = scroll->AddComponent<engine::ScrollRect>();
    rect->content = &engine::RectTransform::Of(*Child("Content", *scroll));
    return scroll;
}

void MiniMapTest::BuildDetail(engine::GameObject& hubObject) {
    detail = hubObject.AddComponent<MiniMapDetailShowBehaviour>();
    engine::GameObject* panel = Child("DetailPanel", canvas->gameObject());
    panel->SetActive(false);
    detail->detailPanel = panel;
    statusPanel = Child("StatusPanel", *panel);
    detail->statusPanel = statusPanel;
    Tab("ProductionToggle", "Production Scroll View");
    deliveryContent =
        Tab("DeliveryToggle", "Delevery Scroll View")->GetComponent<engine::ScrollRect>()->content;
    upgradeContent =
        Tab("UpgradeToggle", "Upgrade Scroll View")->GetComponent<engine::ScrollRect>()->content;
    detail->deliveryContent = deliveryContent;
    detail->upgradeContent = upgradeContent;
    detail->cashText = Child("CashText", *panel)->AddComponent<engine::Text>();
    detail->stationText = Child("StationText", *panel)->AddComponent<engine::Text>();
    detail->levelText = Child("LevelText", *panel)->AddComponent<engine::Text>();
    detail->LevelIcon = Child("LevelIcon", *panel)->AddComponent<engine::Image>();
    detail->upgradeButton = Child("ButtonUpgrade", *panel)->AddComponent<engine::Button>();
    icons = Child("Icons", *panel)->AddComponent<ImageMiniMapManager>();
    // The bound is inclusive, because the icon set needs a sprite for IconMaxLevel itself: its
    // value is 15, which makes 16 sprites, icon0 to icon15.
    for (int i = 0; i <= static_cast<int>(ImageMiniMapManager::StationIcons::IconMaxLevel); ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "icon" + std::to_string(i);
        icons->images.push_back(sprite);
    }
    detail->images = icons;
}

}  // namespace minimap_testing
