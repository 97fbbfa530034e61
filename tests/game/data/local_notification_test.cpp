// The weekly reminder's delay: whole days to the next Friday, none on a Friday.
#include <gtest/gtest.h>

#include "game/data/local_notification.h"

namespace {

using railmoor::LocalNotification;

TEST(LocalNotificationTest, TheReminderWaitsWholeDaysUntilFriday) {
    const struct {
        int weekday;
        int days;
    } cases[] = {{4, 1}, {6, 6}, {0, 5}, {1, 4}, {3, 2}};
    for (const auto& c : cases) {
        auto delay = LocalNotification::DelayToFriday(c.weekday);
        ASSERT_TRUE(delay.has_value()) << c.weekday;
        EXPECT_EQ(*delay, std::chrono::hours(24 * c.days)) << c.weekday;
    }
    EXPECT_FALSE(LocalNotification::DelayToFriday(5).has_value()) << "on a Friday none is computed";
}

}  // namespace
