#pragma once
// The convoy templates of the ten locomotives: the convoy root (tagged "Convoy") whose child 0 is
// the locomotive, registered at the free-play path of each model ("Convoy/CONVOY_TGV" ...) and at
// the mission path of each ConvoyNames member ("Convoy/CONVOY_BULET_TRAIN" ...).
#include <string>
#include <vector>

#include "content/vehicles/locomotive_design.h"

namespace engine {
class GameObject;
}

namespace railmoor::vehicles {

// Every locomotive template path with the model it builds, free-play paths first.
struct LocomotivePath {
    std::string path;
    Train::TrainModels model;
};
std::vector<LocomotivePath> LocomotivePaths();

// Builds the locomotive of `design` as a child of the convoy root: its body, running gear, lamps,
// smoke, collision box and trigger, kinematic rigid body and its VortTrainEngine with the model's
// settings. Returns the locomotive object.
engine::GameObject& BuildLocomotive(engine::GameObject& convoyRoot, const LocoDesign& design);

void RegisterLocomotiveTemplates();

}  // namespace railmoor::vehicles
