#include "app/save_points.h"

#include <SDL2/SDL_events.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/window_events.h"
#include "engine/prefs/preferences.h"

namespace railmoor::app {

SavePoints::SavePoints(engine::Runtime& runtime)
    : runtime_(runtime), last_save_(engine::Time::realtimeSinceStartup()) {
    hook_ = runtime_.AddFrameHook([this] {
        double now = engine::Time::realtimeSinceStartup();
        if (now - last_save_ < kInterval)
            return;
        last_save_ = now;
        engine::prefs::Save();
    });
    listener_ = engine::WindowEvents::AddListener([](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            engine::prefs::Save();
    });
}

SavePoints::~SavePoints() {
    engine::WindowEvents::RemoveListener(listener_);
    runtime_.RemoveFrameHook(hook_);
}

}  // namespace railmoor::app
