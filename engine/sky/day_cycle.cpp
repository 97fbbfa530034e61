#include "engine/sky/day_cycle.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// How far south of straight up the sun's daily circle is tilted: a noon sun 52 degrees high.
constexpr float kTiltDegrees = 38;
// The moon runs its circle this many hours behind the opposite of the sun.
constexpr float kMoonLagHours = 1.5f;

Vector3 OnDailyCircle(float hour) {
    float angle = (hour - 6) / 12 * Mathf::kPi;
    float tilt = kTiltDegrees * Mathf::Deg2Rad;
    Vector3 east{1, 0, 0};
    Vector3 noon{0, std::cos(tilt), -std::sin(tilt)};
    return (east * std::cos(angle) + noon * std::sin(angle)).Normalized();
}

double Wrapped(double hour) {
    double wrapped = std::fmod(hour, 24.0);
    if (wrapped < 0)
        wrapped += 24;
    // A value just below 0 wraps to one that reads as 24 in single precision.
    return static_cast<float>(wrapped) < 24 ? wrapped : 0;
}

}  // namespace

void DayCycle::SetHour(float hour) {
    hour_ = Wrapped(hour);
}

void DayCycle::Advance(float gameSeconds) {
    if (dayLengthMinutes <= 0 || gameSeconds <= 0)
        return;
    hour_ = Wrapped(hour_ + static_cast<double>(gameSeconds) * 24 / (dayLengthMinutes * 60.0));
}

Vector3 SunTowards(float hour) {
    return OnDailyCircle(hour);
}

Vector3 MoonTowards(float hour) {
    return OnDailyCircle(hour + 12 - kMoonLagHours);
}

}  // namespace engine
