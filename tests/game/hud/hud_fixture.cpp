/*
 * Sets up and tears down the scene that the HUD tests share. The constructor first puts the global
 * services into a known state, then builds the HUD, the convoy and the hub in that order, and runs
 * one frame of no length to start them. The order matters: the HUD is registered with the engine
 * class before the locomotive starts, and the shared clip exists before the convoy's sources take
 * it. The remaining methods let a test press elements, pass time and look up controls, and the
 * destructor returns the global state to its defaults.
 */
#include "tests/game/hud/hud_fixture.h"

#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "toolkit/nuv_tools.h"

namespace hud_testing {
namespace {

// Keys that reach their axis at once and drop back at once.
constexpr const char* kAxes = R"({"axes": [
    {"name": "Vertical", "positive_keys": ["w"], "negative_keys": ["s"],
     "gravity": 1000, "sensitivity": 1000},
    {"name": "Brake", "positive_keys": ["space"], "negative_keys": ["q"],
     "gravity": 1000, "sensitivity": 1000},
    {"name": "Camera", "positive_keys": ["c"], "gravity": 1000, "sensitivity": 1000},
    {"name": "Horn", "positive_keys": ["h"], "gravity": 1000, "sensitivity": 1000},
    {"name": "Bell", "positive_keys": ["b"], "gravity": 1000, "sensitivity": 1000},
    {"name": "SafeBrake", "positive_keys": ["x"], "gravity": 1000, "sensitivity": 1000}]})";

engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size) {
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace

HudTest::HudTest() {
    engine::prefs::OpenInMemory();
    RegisterNuvToolsTemplate();
    engine::EventSystem::Reset();
    // The same size as the canvas scaler's reference resolution, which keeps one canvas unit equal
    // to one pixel.
    engine::Screen::Report(1920, 1080, 96);
    // Input is global, so a key still held from an earlier test would otherwise reach this one.
    engine::Input::ReleaseAll();
    EXPECT_TRUE(engine::Input::LoadAxes(kAxes));
    // The backend gets the address of a fixture member, so it must be uninstalled before that
    // member goes.
    engine::AudioBackend::Install(&sounds);
    MenuController::gameStatus = GameStatus::game_play;
    // One second of silence at 100 samples per second.
    clip_ = std::make_shared<engine::AudioClip>();
    clip_->sample_rate = 100;
    clip_->samples.assign(100, 0);
    BuildHud();
    BuildConvoy();
    BuildHub();
    runtime.Frame(0);  // wakes and starts; no time passes
    // The locomotive hides the driving HUD when it starts; the departure brings it up.
    hud->SetActive(true);
}

HudTest::~HudTest() {
    // Done in the destructor's body, while the sound log still exists. Members are destroyed in
    // reverse order, the log before the runtime, so without this the sources could still report to
    // a dead log during the runtime's teardown.
    engine::AudioBackend::Install(nullptr);
    engine::EventSystem::Reset();
    engine::Input::ReleaseAll();
    engine::Input::LoadDefaultAxes();
    MenuController::gameStatus = GameStatus::main_menu;
    // These static pointers refer to objects of this scene and would dangle in the next test.
    VortTrainEngine::gameHUD = nullptr;
    VortTrainEngine::instance = nullptr;
}

engine::Vector2 HudTest::Centre(const engine::GameObject& element) {
    // The cast is needed because RectTransform::Of takes a non-const object; here the bounds are
    // just read.
    return engine::RectTransform::Of(const_cast<engine::GameObject&>(element))
        .ScreenBounds()
        .center();
}

// Press and release happen at the same point without a frame between them, so a test can check the
// effect of the click straight after the call.
void HudTest::Click(const engine::GameObject& element) {
    engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre(element));
    engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre(element));
}

void HudTest::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        runtime.Frame(dt);
}

// Hangs the source below the convoy, so the convoy must already exist. The sources share the one
// silent clip.
engine::AudioSource* HudTest::Source(const std::string& name, bool loop) {
    auto* source =
        engine::CreateGameObject(name, &convoy->transform())->AddComponent<engine::AudioSource>();
    source->clip = clip_;
    source->loop = loop;
    return source;
}

std::string HudTest::Message() const {
    return messages->messageStr;
}

// Gives null for an unknown name. Tests dereference the result directly, so the names used in
// BuildHud are part of what they rely on.
engine::GameObject* HudTest::Control(const std::string& name) const {
    engine::Transform* found = panel->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

engine::GameObject* HudTest::Button(const std::string& name, engine::Vector2 at, bool isSwitch) {
    engine::GameObject* object = engine::CreateGameObject(name, &panel->transform());
    Rect(*object, at, {100, 100});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<CustomUiButton>();
    button->checkButton = isSwitch;
    // The button sends its events to its own object, so a component that a test adds there later,
    // such as ButtonLight, receives the click.
    button->eventTarget = object;
    return object;
}

engine::Slider* HudTest::MakeSlider(const std::string& name, engine::Vector2 at) {
    engine::GameObject* object = engine::CreateGameObject(name, &panel->transform());
    // Sliders are 400 pixels wide: the throttle at -600 is centred on screen x 360 and runs from
    // 160 to 560.
    Rect(*object, at, {400, 40});
    object->AddComponent<engine::Image>();
    object->AddComponent<GameHUDSliderEventHandler>();
    auto* slider = object->AddComponent<engine::Slider>();
    // The fill stretches over the whole slider, so a press maps straight to a value.
    engine::GameObject* area = engine::CreateGameObject("Fill Area", &object->transform());
    engine::RectTransform::Of(*area).Stretch();
    engine::GameObject* fill = engine::CreateGameObject("Fill", &area->transform());
    slider->fillRect = &engine::RectTransform::Of(*fill);
    slider->fillRect->Stretch();
    return slider;
}

// Canvas units are screen pixels, with (0, 0) at the screen centre (960, 540).
void HudTest::BuildHud() {
    hud = engine::CreateGameObject("GameHUD");
    engine::GameObject* canvas = engine::CreateGameObject("Canvas", &hud->transform());
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
    panel = engine::CreateGameObject("Panel", &canvas->transform());
    engine::RectTransform::Of(*panel).Stretch();
    throttle = MakeSlider("sliderThrottle", {-600, -400});
    brake = MakeSlider("sliderBrake", {600, -400});
    // The buttons are 100 pixels wide and those in the row of four stand 200 apart, so a click on
    // one centre cannot land on its neighbour.
    Button("ButtonSafeBrake", {0, -400}, true);
    Button("ButtonHorn", {-300, -200}, false);
    Button("ButtonBell", {-100, -200}, false);
    Button("ButtonLight", {100, -200}, false);
    Button("ButtonMailHook", {300, -200}, false);
    const struct {
        const char* background;
        const char* label;
        float x;
    } gauges[] = {{"SpeedometerBackground", "TextSpeedometer", -600},
                  {"TachometerBackground", "TextTachometer", 600}};
    // The label and the needle are children of their background, so they are placed relative to it
    // and not to the panel.
    for (const auto& gauge : gauges) {
        engine::GameObject* background =
            engine::CreateGameObject(gauge.background, &panel->transform());
        Rect(*background, {gauge.x, 300}, {200, 200});
        engine::CreateGameObject(gauge.label, &background->transform())
            ->AddComponent<engine::Text>();
        engine::CreateGameObject("Needle", &background->transform())->AddComponent<engine::Image>();
    }
    // Must be set before the convoy starts, because the locomotive hides this HUD at its start.
    VortTrainEngine::gameHUD = hud;
}

void HudTest::BuildConvoy() {
    convoy = engine::CreateGameObject("CONVOY_LS08");
    // Kept inactive while it is put together, so its components wake up with the smoke, headlight
    // and sounds already in place.
    convoy->SetActive(false);
    engine::GameObject* body = engine::CreateGameObject("LS08", &convoy->transform());
    locomotive = body->AddComponent<VortTrainEngine>();
    smoke = engine::CreateGameObject("Smoke", &body->transform())
                ->AddComponent<engine::ParticleSystem>();
    smoke->startSize = 1.5f;
    headlight =
        engine::CreateGameObject("Headlight", &body->transform())->AddComponent<engine::Light>();
    headlight->SetEnabled(false);
    sound = convoy->AddComponent<SoundController>();
    sound->soundHorn = Source("Horn", true);
    sound->soundBell = Source("Bell");
    // The order counts: index 0 is the release and index 1 the squeal, which loops like the horn.
    sound->listOfSoundBrake = {Source("BrakeRelease"), Source("BrakeSqueal", true)};
    convoy->SetActive(true);
}

void HudTest::BuildHub() {
    engine::CreateGameObject("WagonSelectionPanel");
    engine::CreateGameObject("WagonAttachedPanel");
    engine::GameObject* menu = engine::CreateGameObject("MiniMapCanvas");
    auto* canvas = menu->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 10;
    engine::GameObject* object = engine::CreateGameObject("MiniMapMenuManager");
    // Inactive for the same reason as the convoy: the hub should wake with its canvas assigned and
    // the message component beside it.
    object->SetActive(false);
    hub = object->AddComponent<MiniMapMenuManager>();
    hub->canvas = canvas;
    messages = object->AddComponent<MiniMapNoMoneyBhehaviour>();
    object->SetActive(true);
}

}  // namespace hud_testing
