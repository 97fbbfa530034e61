#include "content/preview_scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/parts/track_piece.h"
#include "content/preview_track.h"
#include "content/register_content.h"
#include "content/scenery/ambient_life.h"
#include "content/scenery/scenery_catalogue.h"
#include "content/scenery/town_buildings.h"
#include "content/stations/station_layout.h"
#include "content/stations/station_templates.h"
#include "content/terrain_preview.h"
#include "content/vehicles/locomotive_design.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/resources/templates.h"
#include "game/cameras/nuv_mouse_orbit_vort.h"
#include "game/data/wagon.h"
#include "game/economy/citie_manager.h"
#include "game/track/convoy_assembly.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

using engine::GameObject;
using engine::Vector3;
using Model = Wagon::WagonModels;

constexpr float kTrackSpacing = 5.5f;
constexpr int kTrackSamples = 320;
constexpr int kLocomotiveSample = 170;  // where each locomotive stands on its track

// Holds the yard's track paths for as long as the vehicles run on them.
class PreviewYard : public engine::Component {
  public:
    std::vector<TrainPath> tracks;
    bool WantsFixedUpdate() const override { return false; }
};

enum class Subject {
    Yard,      // every engine on its own track
    Convoy,    // one engine's convoy alone
    Stations,  // a fully grown station of every region, a convoy at each platform
    Scenery,   // trees and rocks of every region and the town buildings, round one convoy
};

struct Viewpoint {
    std::string name;  // after "ContentPreview/", empty for the overview
    Subject subject;
    int index;  // the engine's row for Convoy
    Vector3 eye, target;
    float fieldOfView;
};

// The stations stand this far apart across the yard, one region after the other.
constexpr float kStationSpacing = 90;
constexpr std::array<CityAnbient, 3> kRegions{CityAnbient::desert, CityAnbient::florest,
                                              CityAnbient::snow};
// The engine at each region's platform, by its row in the engines' table.
constexpr std::array<size_t, 3> kStationEngines{2, 6, 3};

// The overview over the whole yard, then for every engine alone on the yard's first track a
// look at its front and one along the whole convoy. Tracks run along +z from x = 0 in steps of
// kTrackSpacing, in the engines' table order.
const std::vector<Viewpoint>& Viewpoints() {
    static const std::vector<Viewpoint> views = [] {
        std::vector<Viewpoint> list{{"", Subject::Yard, 0, {-30, 26, 215}, {26, 0, 140}, 50}};
        auto designs = vehicles::LocomotiveDesigns();
        float z = static_cast<float>(kLocomotiveSample);
        for (size_t k = 0; k < designs.size(); ++k) {
            std::string model = ToString(designs[k].model);
            int track = static_cast<int>(k);
            // Far enough back for the whole engine, whatever its length.
            float l = designs[k].length;
            list.push_back({model,
                            Subject::Convoy,
                            track,
                            {-0.6f * l - 3, 3.8f, z + 0.55f * l + 7},
                            {0, 1.9f, z - 0.1f * l},
                            40});
            list.push_back({model + "/Side",
                            Subject::Convoy,
                            track,
                            {-0.75f * l - 2, 2.2f, z},
                            {0, 1.8f, z},
                            45});
            list.push_back({model + "/Train",
                            Subject::Convoy,
                            track,
                            {-24, 6, z - 16},
                            {0, 1.8f, z - 26},
                            50});
        }
        list.push_back({"Stations", Subject::Stations, 0, {-60, 90, 330}, {95, 0, 150}, 50});
        list.push_back({"Scenery", Subject::Scenery, 6, {-8, 7, z - 8}, {45, 2, z - 45}, 60});
        // The forest town from above its forecourt's south end: the platform on the left, the
        // road on the right.
        list.push_back({"TownLife",
                        Subject::Stations,
                        0,
                        {kStationSpacing + 33, 3.2f, z - 122},
                        {kStationSpacing + 43, 0.8f, z - 82},
                        50});
        for (size_t r = 0; r < kRegions.size(); ++r) {
            float x = static_cast<float>(r) * kStationSpacing;
            list.push_back({"Station_" + ToString(kRegions[r]),
                            Subject::Stations,
                            0,
                            {x - 30, 16, z + 40},
                            {x + 18, 5, z - 10},
                            55});
        }
        return list;
    }();
    return views;
}

// Two wagons behind each engine, so every kind shows up twice in the yard.
constexpr std::array<std::array<Model, 2>, 10> kWagonsBehind{{
    {Model::People_20, Model::Coal_Wagon},
    {Model::Wood_Logs_Wagon, Model::Tank_Wagon},
    {Model::People_35, Model::People_20},
    {Model::People_100, Model::People_70},
    {Model::People_100, Model::People_50},
    {Model::Livestock_Wagon, Model::Electronics_Wagon},
    {Model::Coal_Wagon, Model::Wood_Logs_Wagon},
    {Model::Tank_Wagon, Model::Livestock_Wagon},
    {Model::People_50, Model::People_35},
    {Model::Electronics_Wagon, Model::People_70},
}};

void Atmosphere(engine::Scene& scene) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings = engine::RenderSettings{};
    settings.fog = true;
    settings.fogStartDistance = 150;
    settings.fogEndDistance = 1200;
    settings.fogColor = {0.72f, 0.78f, 0.84f, 1};
    settings.skyHorizonColor = {0.76f, 0.82f, 0.88f, 1};
    settings.skyTopColor = {0.27f, 0.47f, 0.8f, 1};
    settings.ambientLight = {0.44f, 0.47f, 0.53f, 1};
    GameObject* sun_object = scene.CreateObject("Sun");
    sun_object->transform().SetEulerAngles({40, -35, 0});
    auto* sun = sun_object->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    sun->color = {1, 0.95f, 0.87f, 1};
    sun->intensity = 1.15f;
    sun->shadows = true;
    settings.sun = sun;
}

void Ground(engine::Scene& scene) {
    GameObject* ground = scene.CreateObject("Ground");
    ground->transform().SetPosition({25, -parts::kRailTopOverGround, 120});
    engine::Material grass;
    grass.color = engine::Color::FromRgba8(92, 112, 66);
    grass.smoothness = 0.05f;
    ground->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Plane(900, 900, 8, 8), grass);
}

// The locomotive of the table's row k on a track along z at x, coupled up with its tender and
// two wagons.
void Convoy(PreviewYard& yard, size_t k, float x) {
    const vehicles::LocoDesign& design = vehicles::LocomotiveDesigns()[k];
    Vector3 start{x, 0, 0};
    parts::AddStraightTrack(nullptr, start, static_cast<float>(kTrackSamples));
    const TrainPath& path = yard.tracks.emplace_back(StraightTrack(start, kTrackSamples, 1));
    GameObject* convoy = engine::Templates::Instantiate(Train(design.model).trainPrefabName);
    GameObject& loco = convoy->transform().GetChild(0)->gameObject();
    auto* engine = loco.GetComponent<VortTrainEngine>();
    engine->waypoints = &path;
    engine->SetWaypointIndex(kLocomotiveSample);
    loco.transform().SetPosition(path[kLocomotiveSample].position);
    if (auto* lamp = loco.transform().Find(std::string(names::kMeshPivot) + "/Headlight"))
        lamp->gameObject().GetComponent<engine::Light>()->SetEnabled(true);
    std::vector<Wagon> slots;
    for (Model model : kWagonsBehind[k])
        slots.emplace_back(model, 0);
    engine->convoy = InstantiateWagons(convoy->transform(), loco, slots, path, 0.4f, false);
}

// Every town building in a row beyond the scenery.
void TownRow() {
    float z = static_cast<float>(kLocomotiveSample) - 90;
    for (const std::string& path : scenery::TownBuildingPaths()) {
        engine::Templates::Instantiate(path, {30, -parts::kRailTopOverGround, z},
                                       engine::Quaternion::identity);
        z -= 24;
    }
}

void Camera(engine::Scene& scene, const Viewpoint& view) {
    GameObject* object = scene.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(view.eye);
    object->transform().LookAt(view.target);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = view.fieldOfView;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 1500;
    // Drag to look round what the viewpoint shows; the wheel or a pinch zooms.
    GameObject* centre = scene.CreateObject("OrbitCentre");
    centre->transform().SetPosition(view.target);
    auto* orbit = object->AddComponent<NuvMouseOrbitVort>();
    orbit->myTarget = &centre->transform();
    orbit->OrbitFrom(view.eye);
}

void BuildYard(engine::Scene& scene, const Viewpoint& view) {
    RegisterContent();
    Atmosphere(scene);
    Ground(scene);
    auto* yard = scene.CreateObject("Yard")->AddComponent<PreviewYard>();
    yard->tracks.reserve(vehicles::LocomotiveDesigns().size());  // the engines hold pointers
    switch (view.subject) {
        case Subject::Yard:
            for (size_t k = 0; k < vehicles::LocomotiveDesigns().size(); ++k)
                Convoy(*yard, k, static_cast<float>(k) * kTrackSpacing);
            break;
        case Subject::Convoy:
            Convoy(*yard, static_cast<size_t>(view.index), 0);
            break;
        case Subject::Stations:
            for (size_t r = 0; r < kRegions.size(); ++r) {
                float x = static_cast<float>(r) * kStationSpacing;
                Convoy(*yard, kStationEngines[r], x);
                // Fully grown: every stage shows, with the town's people and traffic.
                CitieManager& station =
                    stations::AddStation(Cities::New_York, kRegions[r],
                                         {x, 0, static_cast<float>(kLocomotiveSample) - 40},
                                         engine::Quaternion::identity);
                station.cityLevel = stations::kStageCount;
                scenery::AddTownLife(station.transform(), kRegions[r], static_cast<unsigned>(r));
            }
            break;
        case Subject::Scenery:
            Convoy(*yard, static_cast<size_t>(view.index), 0);
            for (size_t r = 0; r < kRegions.size(); ++r)
                scenery::AddSceneryPatch(
                    nullptr, kRegions[r],
                    {18 + 40 * static_cast<float>(r), parts::kRailTopOverGround * -1,
                     static_cast<float>(kLocomotiveSample) - 30},
                    18, 60, static_cast<uint32_t>(r + 1));
            TownRow();
            break;
    }
    Camera(scene, view);
}

std::string SceneName(const Viewpoint& view) {
    std::string name(kPreviewSceneName);
    if (!view.name.empty())
        name += "/" + std::string(view.name);
    return name;
}

}  // namespace

void RegisterPreviewScenes() {
    RegisterTerrainPreviewScene();
    int index = 100;
    for (const Viewpoint& view : Viewpoints())
        engine::SceneManager::Register(SceneName(view), index++,
                                       [&view](engine::Scene& scene) { BuildYard(scene, view); });
}

}  // namespace railmoor
