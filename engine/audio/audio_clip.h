#pragma once
// Decoded sound: 16-bit PCM, loaded from a packaged WAV resource ("sounds/horn").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sample_rate = 22050;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved

    float length() const {
        return samples.empty() ? 0.0f
                               : static_cast<float>(samples.size()) /
                                     static_cast<float>(channels * sample_rate);
    }

    // A cached clip of the resource, or null with one error line when it is missing or not a
    // 16-bit PCM WAV.
    static std::shared_ptr<AudioClip> Load(std::string_view resource_path);
    // Parses WAV bytes; null when they are not 16-bit PCM.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
};

// Writes 16-bit PCM WAV bytes (used by the sound synthesiser).
std::string EncodeWav(const AudioClip& clip);
// The 44-byte header of a 16-bit PCM WAV holding `samples` samples (all channels counted).
std::string WavHeader(int sample_rate, int channels, uint32_t samples);

}  // namespace engine
