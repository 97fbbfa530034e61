#include "content/start/game_scenes.h"

#include <string>

#include "content/free_play/free_play_scene.h"
#include "content/free_play/scene_items.h"
#include "content/loading/loading_scene.h"
#include "content/mission_menu/mission_menu_scene.h"
#include "content/missions/mission_scene.h"
#include "content/register_content.h"
#include "content/start/start_scene.h"
#include "engine/core/scene_manager.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

void RegisterGameScenes() {
    RegisterNuvToolsTemplate();
    RegisterContent();
    RegisterFreePlayTemplates();
    engine::SceneManager::Register(std::string(kStartSceneName), kStartSceneIndex, BuildStartScene);
    engine::SceneManager::Register(std::string(kLoadingSceneName), kLoadingSceneIndex,
                                   BuildLoadingScene);
    engine::SceneManager::Register(std::string(kFreePlaySceneName), kFreePlaySceneIndex,
                                   FreePlaySceneSteps());
    engine::SceneManager::Register(std::string(kMissionSceneName), kMissionSceneIndex,
                                   MissionSceneSteps());
    engine::SceneManager::Register(std::string(kMissionMenuSceneName), kMissionMenuSceneIndex,
                                   MissionMenuSceneSteps());
}

}  // namespace railmoor
