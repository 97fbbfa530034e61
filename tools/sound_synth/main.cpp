// Writes the game's sound set into assets/sounds/ (or the folder given).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sound_synth/sounds.h"

int main(int argc, char** argv) {
    // The macro must be a string literal, as it is joined to "/sounds" at compile time.
    std::filesystem::path out = argc > 1 ? argv[1] : RAILMOOR_ASSETS_DIR "/sounds";
    std::filesystem::create_directories(out);
    for (const auto& recipe : sound_synth::SoundSet()) {
        engine::AudioClip clip = recipe.make();
        // Binary mode keeps the WAV bytes from newline translation; the temporary stream closes
        // its file when the statement ends.
        std::ofstream(out / (recipe.name + ".wav"), std::ios::binary) << engine::EncodeWav(clip);
        std::cout << recipe.name << ": " << clip.length() << " s" << (recipe.loops ? ", loops" : "")
                  << "\n";
    }
    return 0;
}
