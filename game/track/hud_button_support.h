#pragma once
// What the driving HUD's buttons share. The convoy is rebuilt whenever the player changes train
// or station while the HUD stays, so the buttons look up the convoy's sound controller and
// locomotive at each press instead of keeping them.
#include <cstddef>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/track/sound_controller.h"
#include "game/track/vort_train_engine.h"

namespace railmoor::hud {

inline SoundController* CurrentSoundController() {
    return engine::FindObjectOfType<SoundController>();
}

inline VortTrainEngine* CurrentLocomotive() {
    return engine::FindObjectOfType<VortTrainEngine>();
}

// Shows icons[index] on the button's icon, when both exist.
inline void ShowIcon(engine::Image* icon, const std::vector<engine::SpritePtr>& icons,
                     size_t index) {
    if (icon && index < icons.size())
        icon->sprite = icons[index];
}

}  // namespace railmoor::hud
