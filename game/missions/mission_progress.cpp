/*
 * Reads and writes mission progress in the preferences store. The current index and the unlock
 * flags are kept under keys built from the train key, while the started route is one shared pair
 * that each start overwrites. CompleteRoute updates both kinds together.
 */
#include "game/missions/mission_progress.h"

#include "engine/prefs/preferences.h"
#include "toolkit/pref_keys.h"

namespace railmoor::missions {

int32_t StoredRouteIndex(std::string_view train_key) {
    return engine::prefs::GetInt(keys::MissionCurrentKey(train_key));
}

void StoreRouteIndex(std::string_view train_key, int32_t index) {
    engine::prefs::SetInt(keys::MissionCurrentKey(train_key), index);
    engine::prefs::Save();
}

// Route 0 never consults the store. For other routes an absent flag reads as 0, which means
// locked.
bool IsRouteUnlocked(std::string_view train_key, int32_t index) {
    return index == 0 || engine::prefs::GetInt(keys::MissionUnlockedKey(train_key, index)) != 0;
}

void UnlockRoute(std::string_view train_key, int32_t index) {
    engine::prefs::SetInt(keys::MissionUnlockedKey(train_key, index), 1);
    engine::prefs::Save();
}

void StoreStartedRoute(std::string_view train_key, int32_t index) {
    engine::prefs::Action start;
    engine::prefs::SetString(keys::kActualTrainName, train_key);
    engine::prefs::SetInt(keys::kActualMissionNumber, index);
}

std::optional<StartedRoute> ReadStartedRoute() {
    StartedRoute route{engine::prefs::GetString(keys::kActualTrainName),
                       engine::prefs::GetInt(keys::kActualMissionNumber)};
    if (route.trainKey.empty())
        return std::nullopt;
    return route;
}

void CompleteRoute(std::string_view train_key, int32_t index, int32_t route_count) {
    const int32_t next = index + 1;
    // With 3 routes, finishing index 1 unlocks route 2, while finishing index 2 gives 3 and writes
    // nothing.
    if (next >= route_count)
        return;
    // Must stay alive until the end of the function, so that the saves inside the two calls below
    // join the same commit.
    engine::prefs::Action completion;
    UnlockRoute(train_key, next);
    StoreRouteIndex(train_key, next);
    engine::prefs::SetInt(keys::kActualMissionNumber, next);
}

}  // namespace railmoor::missions
