#pragma once
// The device's local wall clock as the economy sees it. Productions grow by the local time that
// passed since their last update, also while the game was closed, so the stored times are local
// date-time texts. Tests and the progression tool replace the clock to move time at will.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace railmoor {

// A local date and time (no time zone attached), to the microsecond.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
using LocalClock = std::function<LocalTime()>;

namespace economy_clock {

// The current local time from the installed clock (the device's clock unless replaced).
LocalTime Now();
// Installs a clock; an empty function puts the device's clock back.
void Set(LocalClock clock);
// The device's local time.
LocalTime DeviceNow();

// Hours from `from` to `to`, fractional; negative when `to` is earlier.
double HoursBetween(LocalTime from, LocalTime to);

// The stored form, to whole seconds (the fraction is dropped): "2016-03-01 14:05:09".
std::string Format(LocalTime time);
// Reads exactly the stored form back; nothing for any other text or an impossible date.
std::optional<LocalTime> Parse(std::string_view text);

}  // namespace economy_clock
}  // namespace railmoor
