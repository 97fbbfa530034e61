#pragma once
// Whether the player that actually runs is a phone or tablet one. The build target's own test is
// `NuvTools::isMobilePlatform`; this one decides what the running device can afford (draw
// distance, a quit button).
#include "engine/core/runtime.h"

namespace railmoor::DevicePlatform {

constexpr bool IsMobile(engine::Application::RuntimePlatform platform) {
    using engine::Application::RuntimePlatform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

inline bool IsMobile() {
    return IsMobile(engine::Application::platform());
}

}  // namespace railmoor::DevicePlatform
