/*
 * Builds a scene in code and drives it frame by frame with simulated taps and placed convoys. One
 * path serves twice: it is written out as the "waypoints" text and it also positions the convoy
 * points, so track and stations agree. The constructor resets global state and registers the
 * templates; StartScene then loads the scene, and Build creates the objects and fills in the raw
 * pointers. Helpers that follow those pointers therefore need StartScene first. Results are read
 * back from the recorded messages, the fuel balance and the hub's convoys.
 */
#pragma once
// A small free-play scene built the way the real one is: a station canvas with the train
// carousel, the wagon slot panel and the departure button, the driving HUD, four station cities
// on a closed circular track path, the minimap hub with its message box, the fuel gauge, and the
// scene controller that spawns the convoy when the scene starts. Each frame is 1/50 s, one
// physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/button_fuel.h"
#include "game/economy/citie_manager.h"
#include "game/menus/animation_block.h"
#include "game/menus/button_selected_behaviour.h"
#include "game/menus/button_train.h"
#include "game/menus/deppart_button.h"
#include "game/menus/image_repository.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/menus/railway_controller.h"
#include "game/menus/scroll_trains_behaviour.h"
#include "game/track/train_joint.h"
#include "game/track/train_path_holder.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"

namespace menus_testing {

using namespace railmoor;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Samples round a horizontal circle of radius 100, clockwise seen from above, every segment
// 2 * 100 * sin(pi / 40) = 15.692 m long.
inline constexpr int kSamples = 40;
inline constexpr float kRadius = 100;

// The four stations of the fixture: the sample whose segment holds the platform, from 2 m to
// 10 m along it; the convoy point stands 5 m along the same segment.
struct StationSpot {
    Cities city;
    int32_t sample;
};
// The samples must differ, because a path item holds a single city index. Sample 5 must also stay
// free of a platform, since LeaveStation parks the convoy three samples after the first entry.
inline constexpr std::array<StationSpot, 4> kStations{{
    {Cities::New_York, 2},
    {Cities::Kansas_City, 10},
    {Cities::Boston, 20},
    {Cities::Las_Vegas, 30},
}};
// The carousel's short names, as stored under "LASTCONVOY", by TrainModels value.
inline constexpr std::array<const char*, 10> kShortNames{
    "LK06", "LK14", "LS08", "VORTAN", "BULET_TRAIN", "LT50", "181", "TE10M", "VIS", "4268"};
// The zone has to fit inside one segment: 2 to 10 m lies well within the 15.692 m between samples,
// so no platform spills into the next path item.
inline constexpr float kZoneFrom = 2;
inline constexpr float kZoneTo = 10;
inline constexpr float kConvoyPointOffset = 5;

// Works in two passes, because each sample needs the position of the one after it. Sample 0 lies
// at x 0, z 100 and sample 10 at x 100, z 0, which gives the clockwise direction.
inline TrainPath CirclePath() {
    TrainPath path(kSamples);
    std::vector<Vector3> points(kSamples);
    for (std::size_t i = 0; i < kSamples; ++i) {
        const double angle = 2.0 * 3.14159265358979323846 * static_cast<double>(i) / kSamples;
        points[i] = {static_cast<float>(kRadius * std::sin(angle)), 0.7f,
                     static_cast<float>(kRadius * std::cos(angle))};
    }
    for (std::size_t i = 0; i < kSamples; ++i) {
        // The remainder closes the loop: for sample 39 the next index is 40 % 40 = 0, so the last
        // segment leads back to the start.
        const Vector3 next = points[(i + 1) % kSamples];
        TrainPathItem& s = path[i];
        s.position = points[i];
        // This is the straight chord between the two samples, not the arc, so offsets along a
        // segment are measured on the same line that PointOn follows.
        s.distance = Vector3::Distance(points[i], next);
        s.rotation = engine::Quaternion::LookRotation(next - points[i]);
        s.horizont = 1;
        s.normalDir = 1;
        // Degrees of turn per metre: 360 / 40 = 9 degrees per segment, over 15.692 m, is about
        // 0.574.
        s.curveIntensity = (360.0f / kSamples) / s.distance;
    }
    for (const StationSpot& station : kStations) {
        // Only these four items are changed; the other samples keep the station fields a new
        // TrainPathItem starts with.
        TrainPathItem& s = path[static_cast<std::size_t>(station.sample)];
        s.onStation = true;
        s.cityIndex = static_cast<int32_t>(station.city);
        s.cityFrom = kZoneFrom;
        s.cityTo = kZoneTo;
    }
    return path;
}

// A point `offset` metres along segment i.
inline Vector3 PointOn(const TrainPath& path, int32_t i, float offset) {
    // The rotation looks towards the next sample, so turning the forward vector by it gives the
    // segment's direction. The offset is not clamped: beyond 15.692 m the point runs straight on
    // and leaves the track.
    const TrainPathItem& s = path[static_cast<std::size_t>(i)];
    return s.position + (s.rotation * Vector3::forward) * offset;
}

// Gives a body its size through mesh bounds alone, with no vertices. The bounds take half the size
// on each axis, so {3, 4, 10} is passed on as {1.5, 2, 5} around the centre.
inline void AddBody(engine::Transform& parent, const std::string& name, Vector3 size) {
    GameObject* body = engine::CreateGameObject(name, &parent);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->bounds = engine::Bounds{Vector3::zero, size * 0.5f};
    body->AddComponent<engine::MeshRenderer>(mesh, engine::Material{});
}

// A convoy template as the scene controller expects it: the locomotive as child 0 with its
// body under "MeshPivot" and a rigid body.
inline void RegisterTrainTemplate(const std::string& path, const std::string& locomotiveName) {
    // The builder captures the locomotive name by value, so it does not depend on the caller's
    // string still existing when the template is built.
    engine::Templates::Register(path, [locomotiveName](GameObject& root) {
        // Has to be the first object created under the root, as that is what makes it child 0.
        GameObject* locomotive = engine::CreateGameObject(locomotiveName, &root.transform());
        GameObject* pivot = engine::CreateGameObject("MeshPivot", &locomotive->transform());
        AddBody(pivot->transform(), "Cab", {3, 4, 10});
        engine::CreateGameObject("Colliders", &locomotive->transform());
        // The rigid body is in place and kinematic before VortTrainEngine is added to the same
        // object.
        locomotive->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        locomotive->AddComponent<VortTrainEngine>();
    });
}

// Unlike a convoy template, the pivot hangs directly under the root, and there is neither a rigid
// body nor an engine component.
inline void RegisterWagonTemplate(const std::string& path) {
    engine::Templates::Register(path, [](GameObject& root) {
        GameObject* pivot = engine::CreateGameObject("MeshPivot", &root.transform());
        AddBody(pivot->transform(), "Body", {3, 4, 6});
        engine::CreateGameObject("Colliders", &root.transform());
    });
}

// Only three convoys and three wagons get a template, though the carousel shows a button for every
// train model. The templates with an empty builder give a bare root object, enough for code that
// only needs something to instantiate.
inline void RegisterTemplates() {
    RegisterTrainTemplate("Convoy/CONVOY_LS08", "Locomotive LS 08");
    RegisterTrainTemplate("Convoy/CONVOY_BACKTOVORTAN", "Vortan");
    RegisterTrainTemplate("Convoy/CONVOY_181", "Locomotive 181");
    RegisterWagonTemplate("Wagons/Wagon-ls08");
    RegisterWagonTemplate("Wagons/Wagon-vortan");
    RegisterWagonTemplate("Wagons/Wagon_OpenedBox01");
    engine::Templates::Register(MenuController::kRoadColliderTemplate, [](GameObject&) {});
    engine::Templates::Register("Props/MailBag", [](GameObject&) {});
    engine::Templates::Register("HUD/FuelLamp",
                                [](GameObject& root) { root.AddComponent<engine::Image>(); });
    // The slot is nested three deep, slot / Picture / Icon, with an image on each level. Both the
    // names and the nesting are part of the template's shape.
    engine::Templates::Register(MainMenuManager::kWagonSlotTemplate, [](GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta({200, 120});
        root.AddComponent<engine::Image>();
        root.AddComponent<ButtonSelectedBehaviour>();
        GameObject* picture = engine::CreateGameObject("Picture", &root.transform());
        picture->AddComponent<engine::Image>();
        GameObject* icon = engine::CreateGameObject("Icon", &picture->transform());
        icon->AddComponent<engine::Image>();
    });
}

// A sprite per value, told apart by name.
inline std::vector<engine::SpritePtr> NamedSprites(const std::string& prefix, int count) {
    // The number in the name is the position in the list, so a count of 3 with the prefix "depart"
    // gives depart0, depart1 and depart2. A test can then tell from the name which index was
    // picked.
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = prefix + std::to_string(i);
        sprites.push_back(sprite);
    }
    return sprites;
}

// Each test gets a new fixture object, so its path, runtime and messages start fresh. Static
// fields and the engine's registries outlive the object, which is why the constructor and
// destructor deal with them explicitly.
class FreePlayTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.02f;

    // The runtime member is constructed before this body runs. Preferences are switched to memory
    // first, so nothing later in the setup or the scene works on stored values from elsewhere.
    FreePlayTest() {
        engine::prefs::OpenInMemory();
        engine::EventSystem::Reset();
        engine::Screen::Report(1920, 1080, 96);
        engine::Time::SetFixedDeltaTime(kFrame);
        RegisterNuvToolsTemplate();
        RegisterTemplates();
        path = CirclePath();
        // The text is written here, once. A test that changes the path member afterwards moves the
        // convoy points that Build places, but not the waypoints that were registered.
        engine::Resources::RegisterText("waypoints", WriteTrainPath(TrainPathHolder{path}));
        // These two are static and would otherwise carry over the game status and the selected
        // train from the preceding test.
        MenuController::gameStatus = GameStatus::main_menu;
        ButtonTrain::indexSelected = 0;
    }
    ~FreePlayTest() override {
        engine::Resources::UnregisterText("waypoints");
        engine::EventSystem::Reset();
        // The pointer is static while the HUD belongs to this test's scene. Without the reset, the
        // next test would start with a pointer to an object that is gone.
        VortTrainEngine::gameHUD = nullptr;
    }

    // Builds the scene and runs its first frame (every component wakes and starts).
    void StartScene() {
        // Registering only stores the builder; Build runs when the scene is loaded. A test that
        // wants withStations false must therefore set it before this call. Call StartScene once
        // per test, since Build appends to trainButtons and stations and does not clear them.
        engine::SceneManager::Register("FreePlay", 2, [this](engine::Scene&) { Build(); });
        engine::SceneManager::LoadScene("FreePlay");
        // Both frames have zero length, so the components get their first turns without any game
        // time passing.
        runtime.Frame(0);
        runtime.Frame(0);
    }

    // The convoy leaves the station zone: one step on a segment without a platform.
    void LeaveStation() {
        // Turns the engine component on first, so that the step below is carried out even if the
        // locomotive was switched off while parked.
        VortTrainEngine* e = Locomotive();
        e->SetEnabled(true);
        e->speed = 0;
        // Sample 2 + 3 = 5, which has no platform; the next one is at sample 10.
        e->SetWaypointIndex(kStations[0].sample + 3);
        e->position = 1;
        runtime.Frame(kFrame);
    }
    // Out of any zone, then standing still inside the platform of station k.
    void ArriveAt(std::size_t k) {
        // Leaving first makes the arrival a fresh entry into the zone, even when the convoy
        // already stands at station k. The index k must be below 4, as the array access is not
        // checked.
        LeaveStation();
        VortTrainEngine* e = Locomotive();
        e->SetWaypointIndex(kStations[k].sample);
        // The middle of the zone, (2 + 10) / 2 = 6, as far from both ends as possible.
        e->position = 6;
        e->speed = 0;
        runtime.Frame(kFrame);
    }
    // Messages shown to the player so far that read exactly `text`.
    int Said(const std::string& text) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), text));
    }

    // Long enough for the fade and any carousel animation to end, so that taps get through.
    void Settle() { Frames(100); }

    // Time advances in steps of kFrame, so the 100 frames of Settle come to 2 s. A count of zero
    // runs nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Frame(kFrame);
    }

    // A press and release at the centre of a UI element, as a finger would.
    static void Tap(GameObject& element) {
        // The press is aimed at a place on the screen and not at the element itself, so something
        // lying over that point can take it instead. Call Settle first when a fade or an animation
        // may still be running. Press and release share one position, so the gesture is a tap and
        // not a drag.
        const Vector2 at = engine::RectTransform::Of(element).ScreenBounds().center();
        engine::EventSystem::PointerDown(engine::EventSystem::kMouse, at);
        engine::EventSystem::PointerUp(engine::EventSystem::kMouse, at);
    }

    // Relies on Build adding the buttons in the order of the TrainModels values, so that the value
    // can serve as the index.
    void TapTrain(Train::TrainModels model) {
        Tap(trainButtons[static_cast<std::size_t>(model)]->gameObject());
    }
    void TapDepart() { Tap(deppart->gameObject()); }
    // Frames of kFrame the departure animation takes: its 105 steps at the target frame rate,
    // and the frame that ends it.
    static int DepartureFrames() {
        // At a target rate of 60, for example, 105 steps take 1.75 s, which is 87.5 frames of 0.02
        // s; rounded up and with the ending frame added, that makes 89. The cast to double keeps
        // the fraction of a second in the division.
        const double seconds = (DeppartButton::kTurnSteps + DeppartButton::kSlideSteps) /
                               static_cast<double>(engine::Application::targetFrameRate());
        return static_cast<int>(std::ceil(seconds / kFrame)) + 1;
    }

    // Asks the controller each time and keeps no copy, so a test sees the current locomotive after
    // the convoy has been changed. The menu pointer is null until StartScene.
    VortTrainEngine* Locomotive() const { return menu->Locomotive(); }
    // Reads the balance held by billing, not what the gauge on the station HUD displays.
    float Fuel() const {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL);
    }
    // Hands out the hub's live data by reference, so a test can change it in place. Such a change
    // reaches the stored preferences only when the hub saves.
    ConvoyManager& Convoys() const { return hub->convoyManager; }

    TrainPath path;
    // False: the scene has no stations, as when the world files did not load.
    bool withStations = true;
    // The pointers below are borrowed from objects created in the scene: they are null until Build
    // fills them, and the fixture does not delete them.
    engine::Runtime runtime;
    MenuController* menu = nullptr;
    MainMenuManager* hub = nullptr;
    MiniMapMenuManager* minimap = nullptr;
    ScrollTrainsBehaviour* carousel = nullptr;
    DeppartButton* deppart = nullptr;
    ButtonFuel* fuelGauge = nullptr;
    engine::Camera* camera = nullptr;
    engine::Image* fade = nullptr;
    GameObject* stationHud = nullptr;
    GameObject* drivingHud = nullptr;
    GameObject* slotContent = nullptr;
    GameObject* carouselContent = nullptr;
    GameObject* wagonPanel = nullptr;
    GameObject* blockPanel = nullptr;
    engine::RectTransform* moveLeft = nullptr;
    engine::RectTransform* moveRight = nullptr;
    // Indexed by TrainModels value.
    std::vector<ButtonTrain*> trainButtons;
    // In the order of kStations, and empty when withStations is false.
    std::vector<CitieManager*> stations;
    std::vector<std::string> messages;

  private:
    // The reference resolution equals the screen size reported in the constructor, so the
    // positions and sizes used in Build can be read as pixels. A higher order lies in front: the
    // HUDs use 0, the minimap 10 and the fade 100.
    GameObject* Canvas(const std::string& name, int order) {
        GameObject* object = engine::CreateGameObject(name);
        object->AddComponent<engine::Canvas>()->sortingOrder = order;
        object->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
        return object;
    }
    // Anchors and pivot are left at their defaults; callers that need others, such as ScrollView,
    // set them on the returned rect.
    static engine::RectTransform& Rect(const std::string& name, GameObject& parent,
                                       Vector2 position, Vector2 size) {
        GameObject* object = engine::CreateGameObject(name, &parent.transform());
        auto& rect = engine::RectTransform::Of(*object);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    static engine::Image& ImageAt(const std::string& name, GameObject& parent, Vector2 position,
                                  Vector2 size) {
        return *Rect(name, parent, position, size).gameObject().AddComponent<engine::Image>();
    }
    // A button that sends `method` to the components of its own object.
    static GameObject& ButtonAt(const std::string& name, GameObject& parent, Vector2 position,
                                Vector2 size, const std::string& method) {
        GameObject& object = ImageAt(name, parent, position, size).gameObject();
        // The handler is bound by name, so the component that implements it can be added after the
        // button, as Build does with DeppartButton and ButtonTrain.
        object.AddComponent<engine::Button>()->onClick.AddMessage(&object, method);
        return object;
    }
    // Makes `view` a horizontal scroll view with a viewport and a content holder whose row of
    // children starts at the view's left edge; returns the content.
    static GameObject& ScrollView(GameObject& view) {
        // The view must already have its size, because both the viewport and the content copy it
        // here.
        const Vector2 size = engine::RectTransform::Of(view).sizeDelta();
        auto* scroll = view.AddComponent<engine::ScrollRect>();
        GameObject& viewport = Rect("Viewport", view, {}, size).gameObject();
        engine::RectTransform& content = Rect("Content", viewport, {}, size);
        // Anchors and pivot all sit at the middle of the left edge, so when the content changes
        // width it grows to the right and its first child stays put.
        content.SetAnchorMin({0, 0.5f});
        content.SetAnchorMax({0, 0.5f});
        content.SetPivot({0, 0.5f});
        auto* row = content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        // The row only positions its children. Letting it control or expand them would override
        // the sizes given by the caller, such as the 150 by 200 of a train button.
        row->childControlWidth = row->childControlHeight = false;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
        // The content's width follows its children, so items added later widen the row without any
        // further setup.
        content.gameObject().AddComponent<engine::ContentSizeFitter>()->horizontalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = &content;
        scroll->viewport = &engine::RectTransform::Of(viewport);
        scroll->vertical = false;
        return content.gameObject();
    }

    void Build();
    // The minimap hub with its message box and the fuel gauge.
    void BuildMinimap();
};

// Needs stationHud, since the fuel gauge and its panel are placed on the station canvas; Build
// therefore calls it after that canvas exists.
inline void FreePlayTest::BuildMinimap() {
    GameObject* minimapObject = Canvas("MiniMapCanvas", 10);
    minimap = minimapObject->AddComponent<MiniMapMenuManager>();
    minimap->canvas = minimapObject->GetComponent<engine::Canvas>();
    minimap->MapScroll = &Rect("MapScroll", *minimapObject, {}, {1600, 900}).gameObject();
    auto* box = minimapObject->AddComponent<MiniMapNoMoneyBhehaviour>();
    box->miniMap = minimap->MapScroll;
    box->message = &Rect("Message", *minimapObject, {}, {1920, 1080}).gameObject();
    // Starts out of sight: counted from the centre, the box spans y 580 to 700 while the screen
    // ends at 540. At the final position of 440 it spans 380 to 500 and is fully visible.
    box->messageBox = &Rect("MessageBox", *box->message, {0, 640}, {800, 120});
    box->messageText = box->messageBox->gameObject().AddComponent<engine::Text>();
    box->initialPosition = {0, 640};
    box->finalPosition = {0, 440};
    // The whole message object starts inactive, so no box is present until a message is raised.
    box->message->SetActive(false);
    // Heard before the box shows it: the hub has put the text into the box already.
    minimap->MiniMapNoMoneyMessageEvent.Add(this,
                                            [this, box] { messages.push_back(box->messageStr); });

    GameObject& gauge = Rect("ButtonFuel", *stationHud, {-600, 440}, {300, 60}).gameObject();
    fuelGauge = gauge.AddComponent<ButtonFuel>();
    fuelGauge->panelFuel = &Rect("PanelFuel", *stationHud, {}, {600, 400}).gameObject();
    fuelGauge->panelFuel->SetActive(false);
}

inline void FreePlayTest::Build() {
    GameObject* cameraObject = engine::CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();

    // Without stations the loop ends at once, yet the path still marks its four platform zones.
    // That gives a track with station zones but no CitieManager to answer for them.
    for (const StationSpot& spot : kStations) {
        if (!withStations)
            break;
        GameObject* station = engine::CreateGameObject(ToString(spot.city) + " Station");
        auto* city = station->AddComponent<CitieManager>();
        city->citie = spot.city;
        GameObject* point = engine::CreateGameObject("ConvoyPoint", &station->transform());
        point->transform().SetPositionAndRotation(
            PointOn(path, spot.sample, kConvoyPointOffset),
            path[static_cast<std::size_t>(spot.sample)].rotation);
        city->ConvoyPointPos = &point->transform();
        stations.push_back(city);
    }

    // The driving HUD as the locomotive looks its controls up: root / canvas / panel / controls.
    drivingHud = Canvas("GameHUD", 0);
    // The panel is nested inside a full-size one to give the locomotive the depth it expects;
    // removing a level would break its lookup.
    GameObject& panel = Rect("Controls", Rect("Panel", *drivingHud, {}, {1920, 1080}).gameObject(),
                             {}, {1920, 1080})
                            .gameObject();
    for (const char* slider : {"sliderThrottle", "sliderBrake"})
        Rect(slider, panel, {}, {100, 400}).gameObject().AddComponent<engine::Slider>();
    for (const char* gauge : {"SpeedometerBackground", "TachometerBackground"}) {
        GameObject& background = Rect(gauge, panel, {}, {200, 200}).gameObject();
        // Pairs each gauge with its own label: SpeedometerBackground gets TextSpeedometer, and
        // TachometerBackground gets TextTachometer. Both gauges have a child called Needle, told
        // apart only by its parent.
        const std::string text =
            std::string(gauge).starts_with("Speed") ? "TextSpeedometer" : "TextTachometer";
        Rect(text, background, {}, {100, 50}).gameObject().AddComponent<engine::Text>();
        ImageAt("Needle", background, {}, {10, 100});
    }

    // The station canvas is the station HUD.
    stationHud = Canvas("StationCanvas", 0);
    GameObject& depart = ButtonAt("ButtonDepart", *stationHud, {760, -400}, {200, 200}, "OnDepart");
    deppart = depart.AddComponent<DeppartButton>();
    deppart->deppartImage = depart.GetComponent<engine::Image>();
    deppart->icons = NamedSprites("depart", 3);
    deppart->txtPrice = Rect("Price", *stationHud, {760, -250}, {200, 50})
                            .gameObject()
                            .AddComponent<engine::Text>();
    deppart->greenLight = &ImageAt("GreenLight", *stationHud, {600, -400}, {40, 40}).gameObject();
    deppart->redLight = &ImageAt("RedLight", *stationHud, {600, -450}, {40, 40}).gameObject();
    // Both groups start fully on screen, at x -900 to -700 and 830 to 930, between edges at -960
    // and 960. The pointers are kept in the fixture so that a test can follow their movement.
    moveLeft = &Rect("MoveToLeftAnims", *stationHud, {-800, 0}, {200, 600});
    moveRight = &Rect("MoveToRightAnims", *stationHud, {880, 200}, {100, 400});
    deppart->rectButtonsMoveLeft = moveLeft;
    deppart->rectButtonsMoveRight = moveRight;
    deppart->animationMode = &Rect("AnimationMode", *stationHud, {}, {10, 10}).gameObject();
    deppart->animationMode->SetActive(false);
    deppart->MiniMapButton = ButtonAt("ButtonMiniMap", *stationHud, {-860, 440}, {120, 120}, "")
                                 .GetComponent<engine::Button>();

    // Ten train buttons of 150 units in a row, each with its selection mark.
    GameObject& trainView = ImageAt("ScrollTrain", *stationHud, {0, 300}, {1600, 250}).gameObject();
    // With no spacing set, ten buttons of 150 need 1500 of the view's 1600 units, so each train
    // can be tapped without scrolling.
    carouselContent = &ScrollView(trainView);
    // The enum value becomes the button's index, its name and its place in trainButtons. A new
    // model needs an entry in kShortNames as well, since that access is not checked.
    for (int i = 0; i < EnumCount<Train::TrainModels>(); ++i) {
        const auto model = static_cast<Train::TrainModels>(i);
        GameObject& button =
            ButtonAt("Train " + ToString(model), *carouselContent, {}, {150, 200}, "OnSelectTrain");
        engine::RectTransform::Of(button).SetPivot({0, 0.5f});
        auto* train = button.AddComponent<ButtonTrain>();
        train->index = i;
        train->trainName = kShortNames[static_cast<std::size_t>(i)];
        ImageAt(ButtonTrain::kSelectMark, button, {}, {150, 20}).gameObject().SetActive(false);
        trainButtons.push_back(train);
    }
    deppart->trainScroll = &trainView;
    deppart->trainScrollContent = carouselContent;

    // Starts beyond the left edge: centred at -1800 and 1200 wide, its right side lies at -1200
    // while the screen begins at -960.
    wagonPanel =
        &ImageAt("WagonAttachedPanel", *stationHud, {-1800, -100}, {1200, 300}).gameObject();
    auto* pictures = wagonPanel->AddComponent<ImageRepository>();
    // One picture and one icon per wagon model, so a model's value is also its index in both
    // lists.
    pictures->wagonsImagens = NamedSprites("wagon", EnumCount<Wagon::WagonModels>());
    pictures->icons = NamedSprites("icon", EnumCount<Wagon::WagonModels>());
    slotContent = &ScrollView(ImageAt("Scroll View", *wagonPanel, {}, {1200, 300}).gameObject());
    // No pointer is kept because the hub finds this panel by name. It has to exist before the hub
    // wakes, or the hub reports it as missing.
    Rect("WagonSelectionPanel", *stationHud, {0, -100}, {400, 300});

    // As large as the whole canvas, so while it blocks input it does so for the entire station
    // HUD.
    blockPanel = &ImageAt("BlockPanel", *stationHud, {}, {1920, 1080}).gameObject();
    blockPanel->AddComponent<AnimationBlock>();

    GameObject* fadeCanvas = Canvas("FadeCanvas", 100);
    fade = &ImageAt("Fade", *fadeCanvas, {}, {1920, 1080});

    GameObject* rails = engine::CreateGameObject("Rails");
    auto* railway = rails->AddComponent<RailwayController>();
    railway->BagToInstantiate = "Props/MailBag";
    railway->railsRight = engine::CreateGameObject("RailsRight", &rails->transform());
    railway->railsLeft = engine::CreateGameObject("RailsLeft", &rails->transform());
    // Both sides use the same names, Place 0 to Place 2, so a place is identified by its parent or
    // its list, not by its name alone.
    for (int i = 0; i < 3; ++i) {
        railway->railsRightChild.push_back(engine::CreateGameObject(
            "Place " + std::to_string(i), &railway->railsRight->transform()));
        railway->railsLeftChild.push_back(engine::CreateGameObject(
            "Place " + std::to_string(i), &railway->railsLeft->transform()));
    }

    BuildMinimap();

    // Comes after the panels and the carousel, which the hub and the scroll behaviour on the same
    // object refer to.
    GameObject* hubObject = engine::CreateGameObject("MainMenuManager");
    hub = hubObject->AddComponent<MainMenuManager>();
    hub->canvas = stationHud;
    carousel = hubObject->AddComponent<ScrollTrainsBehaviour>();
    carousel->trainScrollContent = carouselContent;
    carousel->scrollTrain = &trainView;
    carousel->wagonAttachedPanel = wagonPanel;

    // Created last, once both HUDs and the fade image it is handed exist.
    GameObject* controller = engine::CreateGameObject("MenuController");
    menu = controller->AddComponent<MenuController>();
    menu->gameHud = drivingHud;
    menu->mainMenuHUD = stationHud;
    menu->imgFade = fade;
}

}  // namespace menus_testing
