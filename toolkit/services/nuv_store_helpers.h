#pragma once
// Store and device helpers bound to buttons: rate the game, send feedback by mail, the
// publisher's other games. Every address comes from the build configuration and is opened by the
// platform's page opener, never through a shell.
#include <string>
#include <string_view>

#include "toolkit/nuv_build_config.h"

namespace railmoor {

struct NuvRateApp {
    static constexpr const char* kProductName = "Railmoor";
    // Opens the store's review page for the build's target; nothing on other targets.
    static void StartRateApp(NuvPlatformTarget target = NuvBuildConfig::BUILD_PLATFORM);
    static void SendEmail(NuvPlatformTarget target = NuvBuildConfig::BUILD_PLATFORM);
    // "[REVIEW] Railmoor - Android GooglePlay - 1.0.3(10326)"
    static std::string FeedbackSubject(NuvPlatformTarget target);
    static std::string MyEscapeURL(std::string_view url);
};

struct NuvMoreGames {
    static void ShowMoreGames(NuvPlatformTarget target = NuvBuildConfig::BUILD_PLATFORM);
};

std::string_view ToString(NuvPlatformTarget target);

}  // namespace railmoor
