#pragma once
// The mission mode's saved progress, per train key: the route shown or running (its index), which
// routes are unlocked, and the route last started. Route 0 of every train is unlocked from the
// start. Every function that writes flushes once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace railmoor::missions {

// The stored current route index of a train, as stored (absent: 0); callers limit it.
int32_t StoredRouteIndex(std::string_view train_key);
void StoreRouteIndex(std::string_view train_key, int32_t index);

bool IsRouteUnlocked(std::string_view train_key, int32_t index);
void UnlockRoute(std::string_view train_key, int32_t index);

// The route that depart-now started (or the planner showed last): "ACTUAL_TRAIN_NAME" and
// "ACTUAL_MISSION_NUMBER".
struct StartedRoute {
    std::string trainKey;
    int32_t index = 0;
};
void StoreStartedRoute(std::string_view train_key, int32_t index);
// Nothing when no route was started yet (an empty train name).
std::optional<StartedRoute> ReadStartedRoute();

// A finished route: the next one (when there is one) is unlocked and made current, in one
// commit. The last route stays current.
void CompleteRoute(std::string_view train_key, int32_t index, int32_t route_count);

}  // namespace railmoor::missions
