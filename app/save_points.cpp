/*
 * Flushes the preferences from two callbacks, a timed frame hook and a focus listener, registered
 * for this object's lifetime.
 */
#include "app/save_points.h"

#include "engine/core/application_focus.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"

namespace railmoor::app {

SavePoints::SavePoints(engine::Runtime& runtime)
    : runtime_(runtime), last_save_(engine::Time::realtimeSinceStartup()) {
    hook_ = runtime_.AddFrameHook([this] {
        double now = engine::Time::realtimeSinceStartup();
        // A focus-loss flush leaves the timer alone: one at 29 s is followed by another at 30 s.
        if (now - last_save_ < kInterval)
            return;
        last_save_ = now;
        engine::prefs::Save();
    });
    listener_ = engine::Application::AddFocusListener([](bool hasFocus) {
        if (!hasFocus)
            engine::prefs::Save();
    });
}

SavePoints::~SavePoints() {
    // The hook captures this, so it must be gone before the members are; the runtime must outlive
    // this object.
    engine::Application::RemoveFocusListener(listener_);
    runtime_.RemoveFrameHook(hook_);
}

}  // namespace railmoor::app
