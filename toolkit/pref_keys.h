#pragma once
// Every key of the preferences store. The saved game of earlier builds uses these spellings, so
// they are written here once and nowhere else; computed keys take the member names of the
// catalogue's enumerations as text.
#include <cstdint>
#include <string>
#include <string_view>

namespace railmoor::keys {

// Economy holder: owned cities and their productions.
inline constexpr std::string_view kCityCount = "Corvane_Railmoor_2016-CityCount";
// First-run marker of the economy holder, and the value it holds once the first start is done.
inline constexpr std::string_view kEconomyFirstRun = "Railmoor2016-Corvane";
inline constexpr std::string_view kEconomyFirstRunDone = "Corvane";

// The City.Cities value of the owned city at position i of the holder's list.
inline std::string CityIdKey(int32_t i) {
    return "Corvane_Railmoor_2016-City-" + std::to_string(i);
}
// Its level; this key has no dash before i.
inline std::string CityLevelKey(int32_t i) {
    return "Corvane_Railmoor_2016-City-Level" + std::to_string(i);
}
// Stock of production slot 0, 1 or 2 of the city at position i.
inline std::string CityStockKey(int32_t slot, int32_t i) {
    return "Corvane_Railmoor_2016-City-lvl" + std::to_string(slot) + "-" + std::to_string(i);
}
// Last update time of a city's production of a cargo type, by member names ("New_York", "Coal").
inline std::string ProductionTimeKey(std::string_view city_name, std::string_view cargo_name) {
    return "Corvane-Railmoor2016-" + std::string(city_name) + "-" + std::string(cargo_name);
}

// The player's convoys as JSON, and the cached track path as JSON.
inline constexpr std::string_view kConvoyManager = "Railmoor2016-ConvoyManager";
inline constexpr std::string_view kWaypoints = "Railmoor2016-Waypoints";

// Wallet amount of a currency, by its member name ("CASH", "FUEL").
inline std::string WalletKey(std::string_view currency_name) {
    return "INAPP_PURCHASED_" + std::string(currency_name);
}
// Present once the start amounts were credited for this build version.
inline std::string StartAmountsKey(std::string_view build_version) {
    return "INAPP_CONSUMABLE_STARTED" + std::string(build_version);
}

// Free play: last locomotive (short name), last station (City.Cities name), movement direction,
// and the first start of the station scene.
inline constexpr std::string_view kLastConvoy = "LASTCONVOY";
inline constexpr std::string_view kLastStation = "LASTSTATION";
inline constexpr std::string_view kLastDirection = "LASTDIRECTION";
inline constexpr std::string_view kFirstTime = "FIRSTTIME";

// Mission mode.
inline constexpr std::string_view kLastSelectedTrain = "LAST_SELECTED_TRAIN";
inline constexpr std::string_view kActualTrainName = "ACTUAL_TRAIN_NAME";
inline constexpr std::string_view kActualMissionNumber = "ACTUAL_MISSION_NUMBER";
// The route currently shown for a train key ("LS08", "LK06A").
inline std::string MissionCurrentKey(std::string_view train_key) {
    return "MISSION_" + std::string(train_key) + "_actual_mission_number";
}
// 1 once route n of a train key is unlocked.
inline std::string MissionUnlockedKey(std::string_view train_key, int32_t n) {
    return "MISSION_" + std::string(train_key) + "_" + std::to_string(n);
}
inline constexpr std::string_view kCurrentConvoy = "KEY_CURRENT_CONVOY";
inline constexpr std::string_view kCurrentStation = "KEY_CURRENT_STATION";
inline constexpr std::string_view kCurrentDirection = "KEY_CURRENT_DIRECTION";

// First-time achievement flags: AchievementKey(kAchievementToStation) and so on.
inline constexpr std::string_view kAchievementToStation = "ToStation";
inline constexpr std::string_view kAchievementLoadCargo = "LoadCargo";
inline constexpr std::string_view kAchievementUnloadCargo = "UnloadCargo";
inline constexpr std::string_view kAchievementBuyStation = "BuyStation";
inline constexpr std::string_view kAchievementUpgrade = "Upgrade";
inline constexpr std::string_view kAchievementBuyWagon = "BuyWagon";
inline constexpr std::string_view kAchievementMail = "Mail";
inline std::string AchievementKey(std::string_view name) {
    return "Rollstock-achievements-" + std::string(name);
}

// Capture cameras: the screenshot camera uses these keys as they stand, the video camera and
// the position keeper put their object's name in front (PoseKey("Cam1", kPosX) is "Cam1posX").
inline constexpr std::string_view kPosX = "posX";
inline constexpr std::string_view kPosY = "posY";
inline constexpr std::string_view kPosZ = "posZ";
inline constexpr std::string_view kRotX = "rotX";
inline constexpr std::string_view kRotY = "rotY";
inline constexpr std::string_view kRotZ = "rotZ";
inline std::string PoseKey(std::string_view object_name, std::string_view pose_key) {
    return std::string(object_name) + std::string(pose_key);
}

// The settings screen's choices, each an integer: quality level (0..5, 6 automatic), master,
// effects and engine volumes and UI scale in percent, full screen and vsync 0 or 1, frame rate
// cap (0 none).
inline constexpr std::string_view kSettingQuality = "SETTINGS_QUALITY";
inline constexpr std::string_view kSettingMasterVolume = "SETTINGS_MASTER_VOLUME";
inline constexpr std::string_view kSettingEffectsVolume = "SETTINGS_EFFECTS_VOLUME";
inline constexpr std::string_view kSettingEngineVolume = "SETTINGS_ENGINE_VOLUME";
inline constexpr std::string_view kSettingFullScreen = "SETTINGS_FULL_SCREEN";
inline constexpr std::string_view kSettingVSync = "SETTINGS_VSYNC";
inline constexpr std::string_view kSettingFrameRateCap = "SETTINGS_FRAME_RATE_CAP";
inline constexpr std::string_view kSettingUiScale = "SETTINGS_UI_SCALE";
// 1 once the player dismissed the first-start hint.
inline constexpr std::string_view kFirstStartHintDone = "FIRST_START_HINT_DONE";

// Leaderboard service switches. The spend flag holds the player's "departure films off" choice;
// the other is written by no part of the game.
inline constexpr std::string_view kNuvSocialSpendProbability = "NUVSOCIAL_SPEND_PROBABILITY";
inline constexpr std::string_view kNuvSocialStopAskAutoLogin = "NUVSOCIAL_STOP_ASK_AUTO_LOGIN";

// A capture tool's kept pose: field 0..5 = position x, y, z and rotation (Euler degrees) x, y, z.
// The screenshot camera uses the bare field names; the video camera and SaveMyLastPosition put
// their scene object's name in front ("Cam1posX").
inline constexpr std::string_view kPoseFields[6] = {"posX", "posY", "posZ", "rotX", "rotY", "rotZ"};
inline std::string PoseKey(std::string_view owner_name, int field) {
    return std::string(owner_name) + std::string(kPoseFields[field]);
}

}  // namespace railmoor::keys
