/*
 * Computes, on waking, the delay from the local weekday to the next Friday.
 */
#include "game/data/local_notification.h"

#include <ctime>

namespace railmoor {

std::optional<std::chrono::seconds> LocalNotification::DelayToFriday(int weekday) {
    constexpr int kFriday = 5;
    if (weekday == kFriday)
        return std::nullopt;
    // Adding 7 keeps the remainder from going negative: Saturday gives (5 - 6 + 7) % 7 = 6.
    const int days = (kFriday - weekday + 7) % 7;
    return std::chrono::hours(24 * days);
}

void LocalNotification::Awake() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    delay_ = DelayToFriday(local.tm_wday);
}

}  // namespace railmoor
