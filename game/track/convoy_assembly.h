#pragma once
// Coupling the wagons behind a locomotive that stands on the track path, and turning a spawned
// convoy about its locomotive. Neighbouring vehicles' centres are one half-length plus the other
// half-length plus the coupling gap apart, measured along the path; turning keeps every gap.
// The station scene controller calls both (its InstantiateWagons and ReverseTrain).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "game/data/wagon.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class TrainJoint;
class VortTrainEngine;

// Three locomotives pull an extra car directly behind them, recognised by the start of the
// locomotive object's name.
struct TenderCar {
    std::string_view locomotiveNamePrefix;
    std::string_view templatePath;
    float correctionFirst;   // added to the spacing of element 0, the tender itself
    float correctionSecond;  // added to the spacing of element 1
};
const TenderCar* FindTenderCar(std::string_view locomotiveName);

// The body's world bounds: on a locomotive the renderer of the first child of "MeshPivot", on a
// wagon the renderer of "MeshPivot/Body". Empty when the template lacks it.
std::optional<engine::Bounds> BodyBounds(const engine::GameObject& vehicle, bool isLocomotive);
// Half the body's length: the z half-extent, unless z is not longer than y (then y) or not
// longer than x (then x).
float BodyHalfLength(const engine::Bounds& bounds);

// Creates the wagons of `wagons` (empty slots skipped, keeping their slot index as wagonIndex)
// behind `locomotive`, whose VortTrainEngine already holds its cursor and direction, each a
// child of `parent` with a TrainJoint; `offsetX` is the coupling gap. `changingDirection` is
// not used. Returns the joints in coupling order, nearest first.
std::vector<TrainJoint*> InstantiateWagons(engine::Transform& parent,
                                           engine::GameObject& locomotive,
                                           const std::vector<Wagon>& wagons,
                                           const TrainPath& waypointList, float offsetX,
                                           bool changingDirection);

// Mirrors the wagons to the other side of the locomotive (the first child of `convoyRoot`),
// after its movementDirection has been set to the new value; turns the locomotive and stops it.
void ReverseTrain(engine::Transform& convoyRoot);

}  // namespace railmoor
