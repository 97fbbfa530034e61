#pragma once
#include "engine/core/runtime.h"

namespace railmoor {

// Tells whether the player that actually runs is a phone or tablet (unlike the build target).
struct DevicePlatform {
    static bool IsMobile() {
        using engine::Application::RuntimePlatform;
        RuntimePlatform p = engine::Application::platform();
        return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
    }
};

}  // namespace railmoor
