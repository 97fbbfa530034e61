#pragma once
// What the production and delivery cards need of the free-play scene: whether the convoy stands
// at a city right now (checked again at every press, since a panel opened earlier may still be
// on screen after the convoy left), the wagon records of the train whose convoy is on the track
// (which may differ from the carousel's selection), its coupled cars, and the commit of a cargo
// action: wagons and economy written first, cash last.
#include <optional>
#include <string>
#include <string_view>

#include "game/data/cities.h"
#include "game/data/train.h"

namespace railmoor {

class DeppartButton;
class MainMenuManager;
class MenuController;
class MiniMapMenuManager;
class TrainJoint;
class VortTrainEngine;

struct CargoStation {
    MenuController* controller = nullptr;
    MainMenuManager* menu = nullptr;
    MiniMapMenuManager* hub = nullptr;

    // The scene's partners, looked up now; any of them may be missing.
    static CargoStation Find();

    VortTrainEngine* Locomotive() const;
    // The station HUD is up and the locomotive stands still in the zone of `city`.
    bool ConvoyStandsAt(Cities city) const;
    // The city of the station zone the locomotive is in; a convoy just spawned at a station,
    // whose locomotive has not run yet, stands at the station it was placed at. -1 elsewhere.
    int32_t StandingCity() const;
    // The train whose convoy is spawned; null when there is none.
    Train* SpawnedTrain() const;
    // The coupled car of a wagon slot of the spawned train, or null.
    TrainJoint* CarOfSlot(int32_t slot) const;
    DeppartButton* Departure() const;

    // Writes the convoys and the economy, then `cash` when given. The caller holds the action's
    // engine::prefs::Action, so everything the action wrote reaches the disk in one flush.
    void Commit(std::optional<float> cash) const;
    // Shows `message` the first time the achievement `name` is earned.
    void FirstTime(std::string_view name, const std::string& message) const;
};

}  // namespace railmoor
