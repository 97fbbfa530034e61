/*
 * Splits the sky's fractional hour into whole parts by flooring and turns the hands from them;
 * without a sky, the last time stays.
 */
#include "game/world/clock_script.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/sky/sky.h"

namespace railmoor {

void ClockScript::Show() {
    if (const auto* sky = engine::FindObjectOfType<engine::Sky>())
        ShowTime(sky->Hour());
}

void ClockScript::ShowTime(float time) {
    // For example, 13.125 gives 13, 7 and 30; the hour hand's -390 degrees looks like one o'clock,
    // so no 12-hour wrap is needed.
    dayTime = time;
    const float whole = std::floor(time);
    const float minutes_in = (time - whole) * 60;
    hour = static_cast<int32_t>(whole);
    minute = static_cast<int32_t>(std::floor(minutes_in));
    second = static_cast<int32_t>(std::floor((minutes_in - static_cast<float>(minute)) * 60));
    // Clockwise is negative about z on the canvas.
    if (hours)
        hours->SetLocalEulerAngles({0, 0, static_cast<float>(hour) * -30});
    if (minutes)
        minutes->SetLocalEulerAngles({0, 0, static_cast<float>(minute) * -6});
}

}  // namespace railmoor
