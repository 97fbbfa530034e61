/*
 * Fills the list of steps with the single greeting on waking.
 */
#include "game/missions/tutorial_manager.h"

namespace railmoor {

void TutorialManager::Awake() {
    _steps.push_back({kGreeting, kGreetingDelay});
}

}  // namespace railmoor
