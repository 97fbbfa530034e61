#pragma once
// The ready-made convoys of the mission mode: each convoy's locomotive with every wagon slot of
// its model filled, assembled on the track path exactly as free play couples its convoys, so the
// mission convoy runs on the same locomotive and wagon behaviours (traction, braking, roll and
// tipping) as the player's own.
#include <optional>
#include <vector>

#include "game/data/convoy_names.h"
#include "game/data/train.h"
#include "game/data/wagon.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

Train::TrainModels MissionConvoyModel(ConvoyNames convoy);
// Empty wagons of a freight mix, one per slot of the convoy's locomotive.
std::vector<Wagon> MissionWagons(ConvoyNames convoy);

// Instantiates "Convoy/" + the convoy's name with its locomotive at `position`, snaps the
// locomotive onto `path` facing `direction` (+1 towards higher samples), couples the mission
// wagons behind it and gives every vehicle a name of its own ("Wagon", "Wagon (1)", ...).
// Null, after one error line, when the template is missing or has no locomotive.
engine::GameObject* AssembleMissionConvoy(ConvoyNames convoy, const engine::Vector3& position,
                                          const engine::Quaternion& rotation, int32_t direction,
                                          const TrainPath& path);

}  // namespace railmoor
