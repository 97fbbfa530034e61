/*
 * Shows and hides one shared blocking panel through static calls, which do nothing visible until
 * an AnimationBlock has woken.
 */
#include "game/menus/animation_block.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace railmoor {

void AnimationBlock::Awake() {
    blockPanel = &gameObject();
    blockPanel->SetActive(false);
    _lastTimeFrameUpdate = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void AnimationBlock::OnDestroy() {
    // Cleared only by its own object, so destroying an older block leaves a newer one's panel in
    // place.
    if (blockPanel == &gameObject())
        blockPanel = nullptr;
}

void AnimationBlock::BlockScreen(float time) {
    SetBlocked(true);
    _timeToUnlock = time;
    _elapsedTime = 0;
    _lastTimeFrameUpdate = static_cast<float>(engine::Time::realtimeSinceStartup());
}

void AnimationBlock::SetBlocked(bool blocked) {
    if (blockPanel)
        blockPanel->SetActive(blocked);
}

}  // namespace railmoor
