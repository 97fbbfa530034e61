#pragma once
// The hour of the game's day and where the sun and moon stand at it. The day runs on game time:
// one game day lasts `dayLengthMinutes` of it (24 by default, an hour a minute), and it stops
// while the game is paused.
#include "engine/math/vector3.h"

namespace engine {

class DayCycle {
  public:
    static constexpr float kDefaultDayLengthMinutes = 24;

    float dayLengthMinutes = kDefaultDayLengthMinutes;

    float hour() const { return static_cast<float>(hour_); }
    // Any value: it wraps into [0, 24).
    void SetHour(float hour);
    // Moves the clock on by `gameSeconds`; a day length of 0 or less holds the hour.
    void Advance(float gameSeconds);

  private:
    // Frames add tiny steps: in single precision a minute of them would drift by seconds.
    double hour_ = 12;
};

// The unit vector from the ground towards the sun at `hour`: it rises in the east (+x) at 6,
// stands highest in the south (-z) at noon and sets in the west at 18; at midnight it is as far
// below the horizon as it was above it at noon.
Vector3 SunTowards(float hour);
// The moon, roughly opposite the sun: highest a little after midnight.
Vector3 MoonTowards(float hour);

// Whether `hour` lies in the span from `from` up to `until`, which may run over midnight (20 to 6).
constexpr bool HourInSpan(float hour, float from, float until) {
    return from <= until ? hour >= from && hour < until : hour >= from || hour < until;
}

}  // namespace engine
