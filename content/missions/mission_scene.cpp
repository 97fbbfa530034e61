/*
 * Sets up the mission scene as a list of steps run in order. The railway steps come first and fill
 * a shared world holder, the next step raises the towns and builds the stop markers, and the last
 * one creates the camera, HUD, pause map, spawner and controller. The steps pass their results on
 * only through the two shared holders, so their order matters. If the world did not load, the last
 * step still runs, with no markers and no track path.
 */
#include "content/missions/mission_scene.h"

#include <memory>

#include "content/free_play/free_play_hud.h"
#include "content/free_play/free_play_scene.h"
#include "content/free_play/free_play_world.h"
#include "content/mission_menu/pause_map.h"
#include "content/parts/mesh_kit.h"
#include "content/start/game_scenes.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/economy/citie_manager.h"
#include "game/menus/nuv_minimap_pause.h"
#include "game/missions/convoy_spawner.h"
#include "game/missions/mission_controller.h"
#include "game/missions/spawn_point_set.h"
#include "game/missions/tutorial_manager.h"
#include "game/track/keyboard_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;
namespace theme = ui_kit::theme;

constexpr engine::Color kMarkerColour{1, 0.78f, 0.22f, 0.85f};
constexpr float kMarkerHeight = 9;
constexpr float kMarkerSide = 5;  // metres beside the track

// Built on the first call and shared by all markers. The pole ends at 9 and the ball, centred at
// 9.8 with radius 1.1, reaches from 8.7 to 10.9, so the two overlap without a gap. The white
// leaves the tint to the material.
std::shared_ptr<engine::Mesh> MarkerMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        parts::MeshKit kit;
        kit.Cylinder({0, 0, 0}, {0, kMarkerHeight, 0}, 0.5f, engine::Color::white);
        kit.Sphere({0, kMarkerHeight + 0.8f, 0}, 1.1f, engine::Color::white);
        return kit.Build("StopMarker");
    }();
    return mesh;
}

// A tall beacon beside the middle of each station's platform, one per running direction, on the
// side a driver going that way sits; all hidden until a route shows its stops.
std::vector<GameObject*> BuildStopMarkers(Scene& scene, const FreePlayWorld& world) {
    GameObject* parent = scene.CreateObject("StopPoints");
    // Two entries per station in layout order, the going one first: station 3 has entries 6 and 7.
    std::vector<GameObject*> markers;
    const auto& stations = world.world.layout.stations;
    for (size_t i = 0; i < stations.size(); ++i) {
        const RailwayStation& station = stations[i];
        const Vector3 middle = (station.platformStart + station.platformEnd) * 0.5f;
        const Vector3 along = (station.platformEnd - station.platformStart).Normalized();
        // For a platform running along +z this is +x, so the going marker stands 5 metres towards
        // -x from the platform's middle and the returning one 5 metres towards +x.
        const Vector3 side = Vector3::Cross(Vector3::up, along).Normalized();
        for (bool going : {true, false}) {
            // The name is made from the station's index in the layout and the direction, so
            // reordering the layout's stations renames the markers.
            GameObject* marker = engine::CreateGameObject(
                StopPointName(static_cast<int32_t>(i), DirectionName(going)), &parent->transform());
            marker->transform().SetPosition(middle + side * (going ? -kMarkerSide : kMarkerSide));
            engine::Material material;
            material.color = kMarkerColour;
            material.emission = kMarkerColour * 0.6f;
            material.blend = engine::BlendMode::Alpha;
            marker->AddComponent<engine::MeshRenderer>(MarkerMesh(), material)->castShadows = false;
            GameObject* lamp = engine::CreateGameObject("Lamp", &marker->transform());
            // At the centre of the ball; as a child, the lamp goes dark along with its marker.
            lamp->transform().SetLocalPosition({0, kMarkerHeight + 0.8f, 0});
            auto* light = lamp->AddComponent<engine::Light>();
            light->color = kMarkerColour;
            light->range = 30;
            light->intensity = 2;
            marker->SetActive(false);
            markers.push_back(marker);
        }
    }
    return markers;
}

// Both outcomes use the same place on the canvas, 120 above the centre, so only one panel can be
// read at a time. The panel is returned switched off, and the scene keeps ownership of it.
GameObject* ResultPanel(GameObject& canvas, const std::string& name, const std::string& title,
                        const std::string& line, engine::Color colour) {
    GameObject* panel =
        ui_kit::Panel(canvas, name, ui_kit::anchor::kCenter, {0, 120}, {820, 260}, theme::kPanel);
    GameObject* heading =
        ui_kit::Element(*panel, "Title", ui_kit::anchor::kTop, {0, -40}, {780, 90});
    ui_kit::AddLabel(*heading, title, 64, colour);
    GameObject* text = ui_kit::Element(*panel, "Text", ui_kit::anchor::kBottom, {0, 40}, {780, 70});
    ui_kit::AddLabel(*text, line, theme::kLabelSize, theme::kTextDim);
    panel->SetActive(false);
    return panel;
}

// Takes the holder rather than the world, and has to cope with an empty one: the pause map and the
// spawner then get null. The HUD comes before the pause map because its pause button is wired to
// that map's canvas, and before the controller, which is given the HUD's root.
void Controllers(Scene& scene, const SharedWorld& world, const std::vector<GameObject*>& markers) {
    BuildMainCamera(scene);
    DrivingHud driving = BuildDrivingHud(scene);
    WireDrivingViewButton(driving);
    // The pause button and the back key open the mission's pause map.
    NuvMinimapPause* pause = BuildMissionPauseMap(scene, world->get());
    driving.pauseButton->GetComponent<engine::Button>()->onClick.AddMessage(&pause->gameObject(),
                                                                            messages::kPauseGame);

    engine::Canvas* canvas = ui_kit::MakeCanvas(scene, "MissionCanvas", 20);
    GameObject* spawnerObject = scene.CreateObject("ConvoySpawner");
    auto* spawner = spawnerObject->AddComponent<ConvoySpawner>();
    // A plain pointer into the loaded world, not a share in it, so the world has to outlive the
    // spawner.
    spawner->waypoints = *world ? &(*world)->path : nullptr;
    spawner->listOfStopPoints = markers;
    spawner->currentMaterial.color = kMarkerColour;
    spawner->panelMissionCompled =
        ResultPanel(canvas->gameObject(), "PanelMissionCompleted", "MISSION COMPLETED",
                    "Next route unlocked", theme::kGreen);
    spawner->panelMissionFailed = ResultPanel(canvas->gameObject(), "PanelMissionFailed",
                                              "MISSION FAILED", "Back to the menu", theme::kRed);

    GameObject* controllerObject = scene.CreateObject("MissionController");
    auto* controller = controllerObject->AddComponent<MissionController>();
    controller->gameHud = driving.root;
    // The usual way back; the autopilot session overwrites it once the scene has loaded, to play
    // the next route here again.
    controller->returnScene = std::string(kMissionMenuSceneName);
    controllerObject->AddComponent<KeyboardController>();
    controllerObject->AddComponent<TutorialManager>();
}

}  // namespace

std::vector<engine::SceneStep> MissionSceneSteps() {
    // A pointer to a pointer, because the steps are put together before any world exists. Each
    // step copies the outer pointer, and the inner one is filled when the railway steps run.
    auto world = std::make_shared<std::shared_ptr<const FreePlayWorld>>();
    auto markers = std::make_shared<std::vector<GameObject*>>();
    std::vector<engine::SceneStep> steps = RailwayWorldSteps(world);
    // Has to follow the railway steps, which create the towns it raises. The level is the number
    // of stages, so a town with four stages is set to 4. Without a world it returns early and the
    // marker list stays empty.
    steps.push_back([world, markers](Scene& scene) {
        if (!*world)
            return;
        // Every town at its full size: the mission mode owns no stations.
        for (CitieManager* station : engine::FindObjectsOfType<CitieManager>(true))
            station->cityLevel = static_cast<int32_t>(station->levelStages.size());
        *markers = BuildStopMarkers(scene, **world);
    });
    steps.push_back([world, markers](Scene& scene) { Controllers(scene, world, *markers); });
    return steps;
}

}  // namespace railmoor
