#pragma once
// The game's sound set, each made from a recipe in code.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace sound_synth {

struct SoundRecipe {
    std::string name;  // resource "sounds/<name>"
    bool loops;        // made to repeat without a click
    engine::AudioClip (*make)();
};

const std::vector<SoundRecipe>& SoundSet();

}  // namespace sound_synth
