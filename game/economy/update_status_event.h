#pragma once
// The market update: every production registers itself when it is built, and each update brings
// all of them up to date in registration order. The component subscribes the update to the
// hub's market-update event while it is enabled.
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

class EconomyHub;

class UpdateStatusEvent : public engine::Component {
  public:
    using UpdateProductionHandler = std::function<void()>;

    struct MarketStatus {
        MarketStatus(const void* owner_id, UpdateProductionHandler cb)
            : owner(owner_id), callback(std::move(cb)) {}
        void Callback() const { callback(); }
        const void* owner;
        UpdateProductionHandler callback;
    };

    // Process-wide, in registration order. A production leaves it when it is destroyed, so an
    // update never reaches a production that no longer exists.
    static inline std::vector<MarketStatus> updateScheduled;

    static void Register(const void* owner, UpdateProductionHandler callback);
    static void Unregister(const void* owner);
    // Brings every registered production up to date.
    static void UpdateStatus();

    EconomyHub* hub = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace railmoor
