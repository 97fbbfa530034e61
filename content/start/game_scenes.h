#pragma once
// The game's scenes in build order, and the one call that makes them and every object template
// ready: the start scene (0) with the permission gate, "LoadingScene" (1) and the free-play
// scene (2), which the loading scene loads when no other scene is named.
#include <string_view>

namespace railmoor {

inline constexpr std::string_view kStartSceneName = "StartScene";
inline constexpr std::string_view kLoadingSceneName = "LoadingScene";
inline constexpr std::string_view kFreePlaySceneName = "FreePlay";
inline constexpr int kStartSceneIndex = 0;
inline constexpr int kLoadingSceneIndex = 1;
inline constexpr int kFreePlaySceneIndex = 2;
// The mission mode: its menu (trains, travel planner, depart-now) and the scene that plays the
// route stored by depart-now ("ACTUAL_TRAIN_NAME", "ACTUAL_MISSION_NUMBER") and returns to the
// menu when the route is won or lost.
inline constexpr std::string_view kMissionMenuSceneName = "MissionMenu";
inline constexpr std::string_view kMissionSceneName = "Mission";
inline constexpr int kMissionMenuSceneIndex = 3;
inline constexpr int kMissionSceneIndex = 4;

// Registers the toolkit hub's template, the game's 3D content and scene items, and the scenes.
void RegisterGameScenes();

}  // namespace railmoor
