/*
 * Holds one train's routes in memory and its current index in the preferences store. Calls that
 * need routes load them through EnsureLoaded, and ActualMissionIndex reads the stored index afresh
 * and limits it to what was loaded. `actual_mission_number` is just a copy of that index, so
 * methods refresh it before using it to pick a route.
 */
#include "game/missions/train_config.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/data/mission_trains.h"
#include "game/missions/mission_progress.h"

namespace railmoor {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void TrainConfig::Configure(const MissionTrain& train) {
    trainSeed = train.seed;
    trainName = std::string(train.name);
    trainDifficulty = train.difficulty;
    // Makes the next call that needs routes read them again for the new name and difficulty. Until
    // then `missions` still holds the old ones.
    loaded_ = false;
}

void TrainConfig::Start() {
    EnsureLoaded();
    actual_mission_number = ActualMissionIndex();
}

// The object's name selects both the route files and the saved progress, so renaming the object
// changes both.
const std::string& TrainConfig::Key() const {
    return gameObject().name();
}

void TrainConfig::EnsureLoaded() {
    if (!loaded_)
        LoadAllMissions();
}

void TrainConfig::LoadAllMissions() {
    // Set before reading, so a blank name or a missing file is not tried again on every call.
    loaded_ = true;
    missions.clear();
    if (IsBlank(trainName))
        return;
    const int32_t count = MissionRouteCount(trainDifficulty);
    for (int32_t n = 0; n < count; ++n) {
        const std::string path = MissionRoutePath(Key(), n);
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            // If file 2 is missing, routes 0 and 1 stay and later files are not tried. Skipping
            // the gap instead would break the rule that a route's index is its file number.
            engine::Resources::ReportFailure(path, "route file " + path + " is missing: " + Key() +
                                                       " keeps its " + std::to_string(n) +
                                                       " routes before it");
            return;
        }
        // A route that cannot be played stays in the list to keep the indices aligned.
        // CheckIfActualMissionIsUnlocked turns it down later.
        MissionConfig& mission = missions.emplace_back(ParseMissionConfig(*text, n + 1));
        if (auto problem = RouteProblem(mission))
            engine::log::Error("route file " + path + " cannot be played: " + *problem);
    }
}

int32_t TrainConfig::RouteCount() {
    EnsureLoaded();
    return static_cast<int32_t>(missions.size());
}

int32_t TrainConfig::ActualMissionIndex() {
    const int32_t stored = missions::StoredRouteIndex(Key());
    // Without routes the upper bound would be -1, and std::clamp requires it not to be below the
    // lower one, hence the max with 0.
    const int32_t index = std::clamp(stored, 0, std::max(RouteCount() - 1, 0));
    if (index != stored) {
        engine::log::Error("stored route " + std::to_string(stored) + " of " + Key() +
                           " is not one of its " + std::to_string(RouteCount()) +
                           " routes: route " + std::to_string(index) + " instead");
        // A stored 7 with 3 routes becomes 2 and is written back, so the error is not repeated on
        // the next call.
        missions::StoreRouteIndex(Key(), index);
    }
    return index;
}

std::optional<MissionConfig> TrainConfig::GetActualMission() {
    actual_mission_number = ActualMissionIndex();
    if (missions.empty())
        return std::nullopt;
    return missions[static_cast<size_t>(actual_mission_number)];
}

std::optional<MissionConfig> TrainConfig::StepTo(int32_t index) {
    if (RouteCount() == 0)
        return std::nullopt;
    // Stepping on from index 2 of 3 asks for 3 and stays at 2, and stepping back from 0 stays at
    // 0.
    actual_mission_number = std::clamp(index, 0, RouteCount() - 1);
    missions::StoreRouteIndex(Key(), actual_mission_number);
    return missions[static_cast<size_t>(actual_mission_number)];
}

std::optional<MissionConfig> TrainConfig::GetNextMission() {
    return StepTo(ActualMissionIndex() + 1);
}

std::optional<MissionConfig> TrainConfig::GetPreviousMission() {
    return StepTo(ActualMissionIndex() - 1);
}

bool TrainConfig::CheckIfActualMissionIsUnlocked() {
    // Has to run first, because it refreshes the `actual_mission_number` used in the unlock test.
    std::optional<MissionConfig> mission = GetActualMission();
    return mission && !RouteProblem(*mission) &&
           missions::IsRouteUnlocked(Key(), actual_mission_number);
}

void TrainConfig::UnlockMission(int32_t mission_number) {
    missions::UnlockRoute(Key(), mission_number);
}

void TrainConfig::StartActualMission() {
    missions::StoreStartedRoute(Key(), ActualMissionIndex());
}

}  // namespace railmoor
