/*
 * Supplies local time to the economy, either from a replaceable clock function or from the device,
 * and converts it to and from fixed-width text. Now() asks the installed function on every call
 * and falls back to DeviceNow() when it is empty. Parse() eats its text from the front through two
 * small helpers and accepts it only if nothing is left over.
 */
#include "game/economy/economy_clock.h"

#include <cstdio>
#include <ctime>

namespace railmoor::economy_clock {
namespace {

using namespace std::chrono;

// Built on first use, so it is ready even for a caller that runs during static initialisation. It
// starts empty, which means the device's clock.
LocalClock& InstalledClock() {
    static LocalClock clock;
    return clock;
}

// Reads exactly `digits` decimal digits from the front of `text`.
std::optional<int> TakeDigits(std::string_view& text, std::size_t digits) {
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Digits are consumed only once all of them have proved valid.
    text.remove_prefix(digits);
    return value;
}

bool TakeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected)
        return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

LocalTime Now() {
    const LocalClock& clock = InstalledClock();
    return clock ? clock() : DeviceNow();
}

void Set(LocalClock clock) {
    InstalledClock() = std::move(clock);
}

LocalTime DeviceNow() {
    auto now = system_clock::now();
    std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // std::tm counts years from 1900 and months from 0.
    auto date = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    // Measured from `whole` itself, so the sum is right whether to_time_t rounded or truncated.
    auto fraction = duration_cast<microseconds>(now - system_clock::from_time_t(whole));
    return date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} + fraction;
}

// Converts to floating-point hours without truncating: 90 minutes gives 1.5.
double HoursBetween(LocalTime from, LocalTime to) {
    return duration<double, std::ratio<3600>>(to - from).count();
}

std::string Format(LocalTime time) {
    // floor, unlike a cast, rounds down for times before 1970 too, so the time of day is never
    // negative.
    auto midnight = floor<days>(time);
    year_month_day date{midnight};
    hh_mm_ss clock{floor<seconds>(time - midnight)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<LocalTime> Parse(std::string_view text) {
    auto y = TakeDigits(text, 4);
    if (!y || !TakeChar(text, '-'))
        return std::nullopt;
    auto mo = TakeDigits(text, 2);
    if (!mo || !TakeChar(text, '-'))
        return std::nullopt;
    auto d = TakeDigits(text, 2);
    if (!d || !TakeChar(text, ' '))
        return std::nullopt;
    auto h = TakeDigits(text, 2);
    if (!h || !TakeChar(text, ':'))
        return std::nullopt;
    auto mi = TakeDigits(text, 2);
    if (!mi || !TakeChar(text, ':'))
        return std::nullopt;
    auto s = TakeDigits(text, 2);
    if (!s || !text.empty())
        return std::nullopt;
    year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                        day{static_cast<unsigned>(*d)}};
    // ok() knows month lengths and leap years: 2015-02-29 is refused, 2016-02-29 passes.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    return LocalTime{local_days{date} + hours{*h} + minutes{*mi} + seconds{*s}};
}

}  // namespace railmoor::economy_clock
