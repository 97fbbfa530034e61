/*
 * Holds the list of production callbacks and runs it whenever the hub raises its market update.
 * Awake finds the hub that OnEnable and OnDisable use; without one, UpdateStatus runs only when
 * called directly.
 */
#include "game/economy/update_status_event.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/economy/economy_hub.h"

namespace railmoor {

void UpdateStatusEvent::Register(const void* owner, UpdateProductionHandler callback) {
    updateScheduled.emplace_back(owner, std::move(callback));
}

void UpdateStatusEvent::Unregister(const void* owner) {
    std::erase_if(updateScheduled, [owner](const MarketStatus& s) { return s.owner == owner; });
}

void UpdateStatusEvent::UpdateStatus() {
    // A callback must not register or unregister anything, because changing the vector would
    // invalidate this loop.
    for (const MarketStatus& status : updateScheduled)
        status.Callback();
}

void UpdateStatusEvent::Awake() {
    hub = engine::FindObjectOfType<EconomyHub>();
}

void UpdateStatusEvent::OnEnable() {
    if (hub)
        hub->MarketUpdateEvent().Add(this, [] { UpdateStatus(); });
}

void UpdateStatusEvent::OnDisable() {
    if (hub)
        hub->MarketUpdateEvent().Remove(this);
}

}  // namespace railmoor
