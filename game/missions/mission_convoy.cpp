/*
 * Turns a convoy name into a train standing on the track. AssembleMissionConvoy instantiates the
 * convoy's template, takes the locomotive from its first child, snaps it onto the path and only
 * then has the wagons instantiated behind it. MissionWagons decides how many there are from the
 * model that MissionConvoyModel picks. When the locomotive or the path is lacking, the half-built
 * root is destroyed, so the caller gets null and no leftover object.
 */
#include "game/missions/mission_convoy.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/templates.h"
#include "game/menus/menu_controller.h"
#include "game/track/convoy_assembly.h"
#include "game/track/curve_complexity.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

using Model = Train::TrainModels;
using WagonModel = Wagon::WagonModels;

// The order here is the order of the wagon slots. MissionWagons wraps round it, so slot 5 is a
// Coal_Wagon again and slot 6 a Wood_Logs_Wagon.
constexpr WagonModel kFreightMix[] = {WagonModel::Coal_Wagon, WagonModel::Wood_Logs_Wagon,
                                      WagonModel::Tank_Wagon, WagonModel::Products_Wagon,
                                      WagonModel::Corn_Wagon};

// "Wagon", "Wagon (1)", "Wagon (2)": duplicates numbered in convoy order.
void NameVehiclesApart(engine::Transform& convoy) {
    // The count is read before it is raised, so the first vehicle of a name sees 0 and keeps the
    // bare name, the second sees 1 and the third 2. Spawn point names are built from vehicle
    // names, so two alike at one station would give points that cannot be told apart.
    std::map<std::string, int> seen;
    for (int i = 0; i < convoy.childCount(); ++i) {
        engine::GameObject& vehicle = convoy.GetChild(i)->gameObject();
        const int copies = seen[vehicle.name()]++;
        if (copies > 0)
            vehicle.SetName(vehicle.name() + " (" + std::to_string(copies) + ")");
    }
}

}  // namespace

Train::TrainModels MissionConvoyModel(ConvoyNames convoy) {
    switch (convoy) {
        case ConvoyNames::CONVOY_181:
            return Model::_181;
        case ConvoyNames::CONVOY_4268:
            return Model::_4268;
        case ConvoyNames::CONVOY_BULET_TRAIN:
            return Model::BULLET_TRAIN;
        case ConvoyNames::CONVOY_LK06:
            return Model::LK06;
        case ConvoyNames::CONVOY_LK14:
            return Model::LK14;
        case ConvoyNames::CONVOY_LS08:
            return Model::LS08;
        case ConvoyNames::CONVOY_LT50:
            return Model::LT50;
        case ConvoyNames::CONVOY_TE10M:
            return Model::TE10M;
        case ConvoyNames::CONVOY_VIS:
            return Model::VIS;
        case ConvoyNames::CONVOY_VORTAN:
            return Model::VORTAN;
    }
    // Reached only by a value outside the listed cases, such as a number cast to ConvoyNames.
    return Model::LS08;
}

std::vector<Wagon> MissionWagons(ConvoyNames convoy) {
    const Train train(MissionConvoyModel(convoy));
    std::vector<Wagon> wagons;
    for (int32_t slot = 0; slot < train.maxSlots; ++slot)
        wagons.emplace_back(kFreightMix[static_cast<size_t>(slot) % std::size(kFreightMix)], 0.0f);
    return wagons;
}

engine::GameObject* AssembleMissionConvoy(ConvoyNames convoy, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, int32_t direction,
                                          const TrainPath& path) {
    const std::string name = MissionConvoyPrefabName(convoy);
    engine::GameObject* root = engine::Templates::Instantiate(name, position, rotation);
    if (!root)
        return nullptr;
    root->transform().SetLocalScale(engine::Vector3::one);
    auto* driver = root->transform().childCount() > 0
                       ? root->transform().GetChild(0)->gameObject().GetComponent<VortTrainEngine>()
                       : nullptr;
    // An empty path is refused here because the code below needs a sample of it to place and turn
    // the locomotive.
    if (!driver || path.empty()) {
        engine::log::Error("mission convoy " + name + " has no locomotive on a track path");
        engine::Destroy(root);
        return nullptr;
    }
    engine::Transform& locomotive = driver->transform();
    engine::Vector3 snapped = locomotive.position();
    float offset = 0;
    const int32_t sample = CurveComplexity::SnapToPath(path, snapped, offset);
    // Reduced to a sign: -3 becomes -1, while 0 counts as +1.
    driver->movementDirection = direction < 0 ? -1 : 1;
    // A path item's rotation faces towards higher samples, so running back needs a half turn about
    // the vertical axis.
    engine::Quaternion facing = ItemAt(path, sample).rotation;
    if (driver->movementDirection < 0)
        facing = facing * engine::Quaternion::Euler(0, 180, 0);
    locomotive.SetPositionAndRotation(snapped, facing);
    // Only the address is kept, so the path must outlive the locomotive.
    driver->waypoints = &path;
    driver->SetWaypointIndex(sample);
    driver->position = offset;
    driver->convoy =
        InstantiateWagons(root->transform(), locomotive.gameObject(), MissionWagons(convoy), path,
                          MenuController::kCouplingGap, false);
    // Has to follow the wagons' instantiation, or they would keep their duplicate names.
    NameVehiclesApart(root->transform());
    return root;
}

}  // namespace railmoor
