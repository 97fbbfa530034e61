/*
 * Registers the object templates and then the five scenes, each under its name and index with the
 * list of steps that builds it. Every list first passes through WithFullScreenKey, which folds one
 * more object into the scene's first step.
 */
#include "content/start/game_scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "content/free_play/free_play_scene.h"
#include "content/free_play/scene_items.h"
#include "content/loading/loading_scene.h"
#include "content/mission_menu/mission_menu_scene.h"
#include "content/missions/mission_scene.h"
#include "content/register_content.h"
#include "content/start/start_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/menus/full_screen_key.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {
namespace {

// Every game scene answers the full-screen keys; the first step makes their object, so a scene
// loads in as many steps as before.
std::vector<engine::SceneStep> WithFullScreenKey(std::vector<engine::SceneStep> steps) {
    // The old first step is moved into the lambda before the lambda takes its place, so it still
    // runs, right after the key object is made. The list must not be empty, because front() on an
    // empty vector is undefined.
    steps.front() = [first = std::move(steps.front())](engine::Scene& scene) {
        scene.CreateObject("FullScreenKey")->AddComponent<FullScreenKey>();
        first(scene);
    };
    return steps;
}

}  // namespace

void RegisterGameScenes() {
    RegisterNuvToolsTemplate();
    RegisterContent();
    RegisterFreePlayTemplates();
    // The start and loading scenes are built in a single step; the other three supply their own
    // lists of steps.
    engine::SceneManager::Register(std::string(kStartSceneName), kStartSceneIndex,
                                   WithFullScreenKey({BuildStartScene}));
    engine::SceneManager::Register(std::string(kLoadingSceneName), kLoadingSceneIndex,
                                   WithFullScreenKey({BuildLoadingScene}));
    engine::SceneManager::Register(std::string(kFreePlaySceneName), kFreePlaySceneIndex,
                                   WithFullScreenKey(FreePlaySceneSteps()));
    engine::SceneManager::Register(std::string(kMissionSceneName), kMissionSceneIndex,
                                   WithFullScreenKey(MissionSceneSteps()));
    engine::SceneManager::Register(std::string(kMissionMenuSceneName), kMissionMenuSceneIndex,
                                   WithFullScreenKey(MissionMenuSceneSteps()));
}

}  // namespace railmoor
