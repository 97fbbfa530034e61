#pragma once
// Game time as components see it. Scaled values stop with time scale 0; real values do not.
#include <cstdint>

namespace engine {

struct TimeState {
    float delta_time = 0;           // scaled frame time; the fixed step inside a physics step
    float unscaled_delta_time = 0;  // real frame time
    float fixed_delta_time = 0.02f;
    float time = 0;  // scaled game time since start
    float fixed_time = 0;
    float unscaled_time = 0;
    double realtime_since_startup = 0;
    float time_scale = 1;
    float maximum_delta_time = 1.0f / 3.0f;  // caps the physics catch-up after a stall
    float fixed_step_alpha = 0;              // how far the frame is between two physics steps
    int64_t frame_count = 0;
    bool in_fixed_step = false;
};

namespace Time {
TimeState& State();
inline float deltaTime() {
    return State().in_fixed_step ? State().fixed_delta_time : State().delta_time;
}
inline float unscaledDeltaTime() {
    return State().unscaled_delta_time;
}
inline float fixedDeltaTime() {
    return State().fixed_delta_time;
}
inline float time() {
    return State().in_fixed_step ? State().fixed_time : State().time;
}
inline float unscaledTime() {
    return State().unscaled_time;
}
inline double realtimeSinceStartup() {
    return State().realtime_since_startup;
}
inline float timeScale() {
    return State().time_scale;
}
inline void SetTimeScale(float scale) {
    State().time_scale = scale < 0 ? 0 : scale;
}
inline void SetFixedDeltaTime(float step) {
    State().fixed_delta_time = step;
}
inline int64_t frameCount() {
    return State().frame_count;
}
inline float fixedStepAlpha() {
    return State().fixed_step_alpha;
}
}  // namespace Time

}  // namespace engine
