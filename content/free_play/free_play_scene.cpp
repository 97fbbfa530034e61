/*
 * Builds the free-play scene as a list of steps, the railway world first and the controllers, HUDs
 * and wiring last. The world steps share one holder, which the first step fills and the later ones
 * read. When the world could not be read, they build nothing, yet the camera and HUDs still come
 * up, because the last step does not depend on the world. That step makes the camera and the
 * canvases before the controllers, whose fields are then pointed at them.
 */
#include "content/free_play/free_play_scene.h"

#include <memory>

#include "content/free_play/cab_interiors.h"
#include "content/free_play/free_play_hud.h"
#include "content/free_play/free_play_world.h"
#include "content/free_play/reward_offers.h"
#include "content/free_play/scene_items.h"
#include "content/settings/first_start_hint_ui.h"
#include "content/settings/settings_screen_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/cameras/button_change_camera.h"
#include "game/cameras/cab_controller.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/head_movement.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/data/button_fuel.h"
#include "game/economy/goods_controller.h"
#include "game/menus/deppart_button.h"
#include "game/menus/free_play_back_key.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_hud_button.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/scroll_trains_behaviour.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "game/track/custom_ui_button.h"
#include "game/track/keyboard_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

using engine::GameObject;
using engine::Scene;

}  // namespace

// The follow view is the one that runs at first: the fixed-offset and orbit behaviours are added
// switched off. The two cab builders take a reference to their controller, so each controller is
// added in the same call that hands it over.
engine::Camera* BuildMainCamera(Scene& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    // The near plane decides most of the depth precision. Against a far plane of 3000 it gives a
    // ratio of 6000 to 1, and halving it would cost as much precision as doubling the far
    // distance.
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 3000;
    object->AddComponent<SmoothFollow3D>();
    object->AddComponent<ViewPortCamera>()->SetEnabled(false);
    object->AddComponent<NuvOrbitCamera>()->SetEnabled(false);
    BuildCabOverlays(object->transform(), *object->AddComponent<CabController>());
    object->AddComponent<GameCamera>();
    BuildCabInteriors(object->transform(), *object->AddComponent<CameraController>());
    return camera;
}

void WireDrivingViewButton(const DrivingHud& driving) {
    // The path must match the object names the driving HUD gives its children. When nothing is
    // found there, the button is left unwired.
    if (engine::Transform* view = driving.root->transform().Find(std::string("Canvas/Panel/") +
                                                                 names::kButtonChangeCamera)) {
        view->gameObject().AddComponent<ButtonChangeCamera>();
        // The HUD has to have put a CustomUiButton on this object already. Its events are aimed at
        // the button's own object, where ButtonChangeCamera was just added.
        view->gameObject().GetComponent<CustomUiButton>()->eventTarget = &view->gameObject();
    }
}

namespace {

// The settings screen, opened by a gear beside the map button of the station HUD and by one
// beside the map's close button.
void Settings(Scene& scene, const StationHud& station, MiniMapMenuManager& hub) {
    // Both gears open this one screen. Each gear is placed only if its parent exists, so a renamed
    // group in the station HUD loses its gear without an error.
    SettingsScreen* screen = BuildSettingsScreen(scene);
    if (engine::Transform* right =
            station.canvas->transform().Find("BannerControll/MoveToRightAnims"))
        AddGearButton(right->gameObject(), ui_kit::anchor::kTopRight, {-168, -32}, 96, *screen);
    if (hub.MapScroll)
        AddGearButton(*hub.MapScroll, ui_kit::anchor::kTopRight, {-144, -24}, 100, *screen);
}

// The first drive's three steps, over the driving HUD until dismissed.
void FirstDriveHint(const DrivingHud& driving) {
    if (engine::Transform* canvas = driving.root->transform().Find("Canvas"))
        BuildFirstStartHint(canvas->gameObject());
}

// The controllers, the HUDs and the wiring between them.
void Controllers(Scene& scene) {
    // These come first because everything below takes pointers or references into them. The hub
    // and the departure button are dereferenced without a test, so their builders must return
    // them.
    engine::Camera* camera = BuildMainCamera(scene);
    StationHud station = BuildStationHud(scene);
    DrivingHud driving = BuildDrivingHud(scene);
    MiniMapMenuManager* hub = BuildControlCanvas(scene);
    Overlay overlay = BuildOverlay(scene);
    BuildRewardOffers(scene, station, driving);
    Settings(scene, station, *hub);
    FirstDriveHint(driving);

    // One object carries the menu controllers, the train carousel, the keyboard and the goods
    // controller, so they can find each other as components of the same object.
    GameObject* controller = scene.CreateObject("GameController");
    auto* menu = controller->AddComponent<MenuController>();
    menu->gameHud = driving.root;
    menu->mainMenuHUD = station.canvas;
    menu->imgFade = overlay.fade;
    auto* menu_hub = controller->AddComponent<MainMenuManager>();
    menu_hub->canvas = station.canvas;
    auto* carousel = controller->AddComponent<ScrollTrainsBehaviour>();
    carousel->trainScrollContent = station.trainScrollContent;
    carousel->scrollTrain = station.trainScroll;
    carousel->wagonAttachedPanel = station.wagonAttachedPanel;
    controller->AddComponent<KeyboardController>();
    // The loading scenes' props and the camera's flight along the convoy.
    controller->AddComponent<GoodsController>()->cameraGame = &camera->transform();
    // The shop puts its logic on the controller object, so that object has to exist by now.
    BuildWagonShop(station, *controller);
    PutDepartureInDetailPanel(*station.departure, *hub);

    // The map opens from the station HUD; on the road the pause button stops the drive first.
    station.miniMapButton->GetComponent<engine::Button>()->onClick.AddListener(
        hub, [hub] { hub->OnMenuShow(); });
    // This component must be on the button before the lines below use it: the click message is
    // sent to the button's own object, and the back key is given the same component, so both ways
    // of pausing end in one place.
    auto* pause = driving.pauseButton->AddComponent<MiniMapHUDButton>();
    pause->gameHUD = driving.root;
    pause->gpsConfig = hub->MapScroll->GetComponent<SliderZoomControllerBehaviour>();
    driving.pauseButton->GetComponent<engine::Button>()->onClick.AddMessage(driving.pauseButton,
                                                                            messages::kOnGamePause);
    hub->GetComponent<FreePlayBackKey>()->pauseButton = pause;
    WireDrivingViewButton(driving);
}

}  // namespace

// The holder is a pointer to a pointer because the steps are made before the world is read. Each
// step copies the outer pointer and looks through it when it runs. A copy of the inner pointer
// taken here would stay null even after the first step had read the world.
std::vector<engine::SceneStep> RailwayWorldSteps(SharedWorld world) {
    return {
        [world](Scene& scene) {
            *world = PackagedFreePlayWorld();
            // The sky needs no world data, so it is built even when the world is null.
            BuildSky(scene);
            if (*world)
                BuildGround(scene, **world);
        },
        [world](Scene& scene) {
            if (!*world)
                return;
            // A world that was read must come with its track bed, which is dereferenced here
            // without a test.
            BuildTrackBed(scene, *(*world)->bed);
            SetHouseFilmRoute((*world)->line);
        },
        [world](Scene& scene) {
            if (!*world)
                return;
            BuildTunnels(scene, **world);
            BuildBridges(scene, **world);
            BuildWarningBoards(scene, (*world)->world.layout);
        },
        [world](Scene& scene) {
            if (*world)
                BuildScenery(scene, **world);
        },
        [world](Scene& scene) {
            if (*world)
                BuildStations(scene, **world);
        },
    };
}

std::vector<engine::SceneStep> FreePlaySceneSteps() {
    // The holder starts with a null world inside. The same holder goes to the railway steps and to
    // the step added below, so that step sees what the first one stored. In all there are seven
    // steps: five for the railway, one for the posts, spotlights and weather, and one for the
    // controllers.
    auto world = std::make_shared<std::shared_ptr<const FreePlayWorld>>();
    std::vector<engine::SceneStep> steps = RailwayWorldSteps(world);
    steps.push_back([world](Scene& scene) {
        if (!*world)
            return;
        BuildMailPosts(scene, **world);
        BuildStationSpotlights(scene, **world);
        BuildWeather(scene, **world);
    });
    steps.push_back(Controllers);
    return steps;
}

}  // namespace railmoor
