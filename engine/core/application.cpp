// Application settings and the quit request.
#include "engine/core/application.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

// The setters store these values as given, without a range check.
struct ApplicationState {
    int target_frame_rate = 60;
    int sleep_timeout = 0;
};
ApplicationState g_application;

}  // namespace

namespace Application {
// Only passes the request to the current runtime, so control returns to the caller.
void Quit() {
    Runtime::Current().RequestQuit();
}
// Settled at compile time. Android needs its own branch, or it would fall through to LinuxPlayer,
// the answer for every target not tested here.
RuntimePlatform platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
int targetFrameRate() {
    return g_application.target_frame_rate;
}
void SetTargetFrameRate(int fps) {
    g_application.target_frame_rate = fps;
}
int sleepTimeout() {
    return g_application.sleep_timeout;
}
void SetSleepTimeout(int seconds) {
    g_application.sleep_timeout = seconds;
}
}  // namespace Application

}  // namespace engine
