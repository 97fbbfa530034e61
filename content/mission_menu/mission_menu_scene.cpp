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
#include "engine/resources/templates.h"
#include "game/cameras/menu_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/data/cities.h"
#include "game/data/convoy_names.h"
#include "game/data/mission_trains.h"
#include "game/data/station_names.h"
#include "game/menus/main_menu_controller.h"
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
    return object->AddComponent<CameraMenuController>();
}

// The station of a mission station number, where the world has it.
const RailwayStation* StationOf(const FreePlayWorld& world, int32_t station) {
    if (station < 0 || station >= kMissionStationCount)
        return nullptr;
    std::optional<Cities> city =
        ParseEnum<Cities>(ToString(static_cast<StationRealNames>(station)));
    for (const RailwayStation& candidate : world.world.layout.stations)
        if (city && candidate.city == *city)
            return &candidate;
    return nullptr;
}

// Puts the route's convoy on show at its first station and points the menu camera's tour at
// its locomotive's viewpoints. The convoy only stands there: its driving parts stay off.
class RouteShowcase {
  public:
    RouteShowcase(std::shared_ptr<const FreePlayWorld> world, CameraMenuController& camera)
        : world_(std::move(world)), camera_(&camera) {}

    bool Show(const std::string& trainKey, const MissionConfig& mission) {
        Clear();
        std::optional<ConvoyNames> convoy = MissionConvoyOf(trainKey);
        const RailwayStation* station = world_ && !mission.StationList.empty()
                                            ? StationOf(*world_, mission.StationList[0])
                                            : nullptr;
        if (!convoy || !station) {
            engine::log::Error("mission menu: route " + std::to_string(mission.MissionNumber) +
                               " of " + trainKey + " has no convoy or first station to show");
            return false;
        }
        engine::Quaternion facing = station->convoyRotation;
        if (mission.IsInverted)
            facing = facing * engine::Quaternion::Euler(0, 180, 0);
        shown_ = engine::Templates::Instantiate(MissionConvoyPrefabName(*convoy),
                                                station->convoyPoint, facing);
        if (!shown_)
            return false;
        for (VortTrainEngine* engine : shown_->GetComponentsInChildren<VortTrainEngine>(true))
            engine->SetEnabled(false);
        for (TrainJoint* joint : shown_->GetComponentsInChildren<TrainJoint>(true))
            joint->SetEnabled(false);
        camera_->cameraPivotsParent = &shown_->transform();
        return true;
    }

  private:
    void Clear() {
        camera_->cameraPivotsParent = nullptr;
        if (shown_)
            engine::Destroy(shown_);
        shown_ = nullptr;
    }

    std::shared_ptr<const FreePlayWorld> world_;
    CameraMenuController* camera_;
    GameObject* shown_ = nullptr;
};

void Menu(Scene& scene, const std::shared_ptr<const FreePlayWorld>& world) {
    CameraMenuController* camera = MainCamera(scene);
    GameObject* object = scene.CreateObject("MainMenuController");
    auto* controller = object->AddComponent<MainMenuController>();
    controller->missionScene = std::string(kMissionSceneName);
    controller->DirectionalLight = engine::RenderSettings::current().sun;
    auto showcase = std::make_shared<RouteShowcase>(world, *camera);
    controller->prepareRoute = [showcase](const std::string& key, const MissionConfig& mission) {
        return showcase->Show(key, mission);
    };
    BuildMissionMenuUi(scene, *controller);
}

}  // namespace

std::vector<engine::SceneStep> MissionMenuSceneSteps() {
    auto world = std::make_shared<std::shared_ptr<const FreePlayWorld>>();
    std::vector<engine::SceneStep> steps = RailwayWorldSteps(world);
    steps.push_back([world](Scene& scene) { Menu(scene, *world); });
    return steps;
}

}  // namespace railmoor
