#pragma once
// The weekly reminder: when it wakes it works out how long it is until the next Friday at this
// time of day. Nothing is scheduled with it (the game shows no notifications).
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/component.h"

namespace railmoor {

class LocalNotification : public engine::Component {
  public:
    enum class Notifications : int32_t { Week = 0 };

    // Whole days (1 to 6) from a local date whose weekday is given (0 Sunday .. 6 Saturday) to
    // the next Friday; nothing on a Friday.
    static std::optional<std::chrono::seconds> DelayToFriday(int weekday);

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }
    const std::optional<std::chrono::seconds>& reminderDelay() const { return delay_; }

  private:
    std::optional<std::chrono::seconds> delay_;
};

}  // namespace railmoor
