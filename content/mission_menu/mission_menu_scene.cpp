/*
 * Lists the steps that build the mission menu scene: those of the railway world, then one for the
 * camera, controller, spawner and canvas. The controller receives a prepareRoute callback. Calling
 * it has the spawner place the route's convoy, switches off the convoy's engines and joints, and
 * gives the convoy to the camera.
 */
#include "content/mission_menu/mission_menu_scene.h"

#include <memory>
#include <string>

#include "content/free_play/free_play_scene.h"
#include "content/free_play/free_play_world.h"
#include "content/mission_menu/mission_menu_ui.h"
#include "content/start/game_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/cameras/menu_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/data/convoy_names.h"
#include "game/data/mission_trains.h"
#include "game/menus/main_menu_controller.h"
#include "game/missions/convoy_spawner.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

using engine::GameObject;
using engine::Scene;

CameraMenuController* MainCamera(Scene& scene) {
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    object->AddComponent<SmoothFollow3D>();
    object->AddComponent<ViewPortCamera>()->SetEnabled(false);
    // The tour component is the one returned, because ShowRoute has to steer it.
    return object->AddComponent<CameraMenuController>();
}

// The route's convoy, placed by the mission spawner at its first station as the mission will
// start it; in the menu it only stands there, and the camera's tour goes round its locomotive.
bool ShowRoute(ConvoySpawner& spawner, CameraMenuController& camera, const std::string& trainKey,
               const MissionConfig& mission) {
    // Cleared first, so that a route that fails below does not leave the camera on the pivots of
    // an earlier convoy.
    camera.cameraPivotsParent = nullptr;
    std::optional<ConvoyNames> convoy = MissionConvoyOf(trainKey);
    if (!convoy) {
        engine::log::Error("mission menu: the train " + trainKey + " drives no convoy");
        return false;
    }
    // The spawner's flag has the opposite sense to IsInverted, hence the negation. The call is
    // static and its result is read from this spawner, so the convoy is checked separately.
    if (!ConvoySpawner::SetMissionParams(mission.StationList, mission.StationEnabled, *convoy,
                                         !mission.IsInverted) ||
        !spawner.convoy)
        return false;
    // Inactive children are included, so a part that is switched on later does not start to drive
    // or pull.
    for (VortTrainEngine* engine : spawner.convoy->GetComponentsInChildren<VortTrainEngine>(true))
        engine->SetEnabled(false);
    for (TrainJoint* joint : spawner.convoy->GetComponentsInChildren<TrainJoint>(true))
        joint->SetEnabled(false);
    camera.cameraPivotsParent = &spawner.convoy->transform();
    return true;
}

void Menu(Scene& scene, const std::shared_ptr<const FreePlayWorld>& world) {
    CameraMenuController* camera = MainCamera(scene);
    GameObject* object = scene.CreateObject("MainMenuController");
    auto* controller = object->AddComponent<MainMenuController>();
    controller->missionScene = std::string(kMissionSceneName);
    // The sun is read from the current settings, so this has to run after the steps that light the
    // world.
    controller->DirectionalLight = engine::RenderSettings::current().sun;
    auto* spawner = scene.CreateObject("ConvoySpawner")->AddComponent<ConvoySpawner>();
    // Without a world the menu is still built, but the spawner gets no track path.
    if (world)
        spawner->waypoints = &world->path;
    // The lambda keeps the world, and so the spawner's track path, alive with the menu.
    controller->prepareRoute = [spawner, camera, world](const std::string& key,
                                                        const MissionConfig& mission) {
        return ShowRoute(*spawner, *camera, key, mission);
    };
    BuildMissionMenuUi(scene, *controller);
}

}  // namespace

std::vector<engine::SceneStep> MissionMenuSceneSteps() {
    // A shared slot holding a shared pointer: the slot exists now, while the world in it may be
    // set only when the steps run. The last step therefore captures the slot and reads it on
    // running; copying the inner pointer here would capture null.
    auto world = std::make_shared<std::shared_ptr<const FreePlayWorld>>();
    std::vector<engine::SceneStep> steps = RailwayWorldSteps(world);
    steps.push_back([world](Scene& scene) { Menu(scene, *world); });
    return steps;
}

}  // namespace railmoor
