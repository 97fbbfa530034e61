#pragma once
// Build constants the toolkit reads.
#include <cstdint>
#include <string_view>

namespace railmoor {

enum class NuvPlatformTarget : int32_t {
    Android_GooglePlay = 0,
    Android_Amazon = 1,
    Android_BlackBerry = 2,
    Apple_iOS = 3,
    Apple_MacOSX = 4,
    HTML5_WebGL = 5,
    Windows_Store = 6,
};

// How an Android package is produced; not read by the running game.
enum class NuvAndroidTexture : int32_t {
    Android_DONT = 0,
    Android_ETC2 = 1,
    Android_ETC1 = 2,
    Android_DXT = 3,
    Android_PVRTC = 4,
    Android_ATC = 5,
    Android_ASTC = 6,
};
enum class NuvAndroidProcessor : int32_t { FAT = 0, ARMv7 = 1, ARM64 = 2 };

struct NuvBuildConfig {
    static constexpr std::string_view BUILD_VERSION = "1.0.3";
    static constexpr std::string_view BUILD_CODE_VERSION = "10326";
    static constexpr NuvPlatformTarget BUILD_PLATFORM = NuvPlatformTarget::Android_GooglePlay;
    static constexpr bool SPLIT_ANDROID_BINARY = false;
    static constexpr std::string_view COMPANY_NAME = "Railmoor Studio";
    static constexpr std::string_view PACKAGE_IDENTIFIER = "com.railmoorstudio.railmoor";
    static constexpr std::string_view GOOGLE_PLAY_PRODUCT_ID = "com.railmoorstudio.railmoor";
    static constexpr std::string_view AMAZON_PRODUCT_ID = "com.railmoorstudio.railmoor";
    static constexpr std::string_view APPLE_APP_ID = "0000000000";
    static constexpr std::string_view WINDOWS_STORE_APP_ID = "railmoor";
    static constexpr std::string_view ANDROID_LEADERBOARD_ID = "railmoor_leaderboard";
    // Advertising: the ad network's game identifier of the Android app.
    static constexpr std::string_view ANDROID_AD_GAME_ID = "3500216";
    static constexpr std::string_view MAC_APP_ID = "0000000000";
    // Where players send feedback.
    static constexpr std::string_view FEEDBACK_MAIL = "feedback@railmoor.example";
    // The app the backfill banner promotes, per store.
    static constexpr std::string_view PROMOTED_ANDROID_ID = "com.railmoorstudio.railmoor";
    static constexpr std::string_view PROMOTED_APPLE_ID = "0000000000";
    // The publisher's developer pages, per store account: "Corvane" and the studio's own.
    static constexpr std::string_view CORVANE_ANDROID_DEVELOPER = "Corvane";
    static constexpr std::string_view CORVANE_APPLE_DEVELOPER = "0000000001";
    static constexpr std::string_view STUDIO_ANDROID_DEVELOPER = "Railmoor+Studio";
    static constexpr std::string_view STUDIO_APPLE_DEVELOPER = "0000000002";
};

}  // namespace railmoor
