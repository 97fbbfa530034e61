/*
 * Turns 16-bit PCM WAV bytes into clips and writes such bytes back out. Load fetches a resource,
 * hands its bytes to FromWav and caches the result by path, so later callers share one clip
 * object. EncodeWav goes the other way, putting the samples behind the header that WavHeader
 * builds. The small read and write helpers keep the numbers little-endian, as WAV requires.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <map>

#include "engine/resources/resources.h"

namespace engine {
namespace {

uint32_t Read32(std::string_view b, size_t at) {
    // Each char passes through uint8_t first: where char is signed, a byte such as 0xFF would
    // otherwise widen to a negative number and fill the upper bits. The caller must make sure four
    // bytes exist at this offset.
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Read16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    bool format_ok = false, have_data = false;
    size_t at = 12;
    // Chunks may come in either order, and unknown ones are skipped. Fewer than eight bytes left
    // cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        size_t size = Read32(bytes, at + 4);
        size_t body = at + 8;
        // A chunk claiming more bytes than remain rejects the whole clip, which keeps the reads
        // below within the buffer.
        if (body + size > bytes.size())
            return nullptr;
        if (id == "fmt " && size >= 16) {
            uint16_t format = Read16(bytes, body);
            clip->channels = Read16(bytes, body + 2);
            clip->sample_rate = static_cast<int>(Read32(bytes, body + 4));
            uint16_t bits = Read16(bytes, body + 14);
            format_ok = format == 1 && bits == 16 && clip->channels > 0 && clip->sample_rate > 0;
        } else if (id == "data") {
            clip->samples.resize(size / 2);
            // An empty vector may hold no buffer to copy into.
            if (!clip->samples.empty())
                std::memcpy(clip->samples.data(), bytes.data() + body, clip->samples.size() * 2);
            have_data = true;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body of 5
        // bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return format_ok && have_data ? clip : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resource_path) {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    if (auto it = cache.find(resource_path); it != cache.end())
        return it->second;
    // A path already marked as failed returns null without being loaded and reported again.
    if (Resources::HasFailed(resource_path))
        return nullptr;
    auto bytes = Resources::LoadText(resource_path);
    std::shared_ptr<AudioClip> clip;
    if (bytes)
        clip = FromWav(std::string(resource_path), *bytes);
    if (!clip) {
        Resources::ReportFailure(resource_path, "Audio clip \"" + std::string(resource_path) +
                                                    "\" is missing or not 16-bit PCM WAV");
        return nullptr;
    }
    cache.emplace(std::string(resource_path), clip);
    return clip;
}

std::string WavHeader(int sample_rate, int channels, uint32_t samples) {
    std::string out = "RIFF";
    const uint32_t data_size = samples * 2;
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    Put32(out, 36 + data_size);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sample_rate));
    // Bytes per second, then bytes per frame: 22050 Hz stereo gives 88200 and 4.
    Put32(out, static_cast<uint32_t>(sample_rate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, data_size);
    return out;
}

std::string EncodeWav(const AudioClip& clip) {
    std::string out =
        WavHeader(clip.sample_rate, clip.channels, static_cast<uint32_t>(clip.samples.size()));
    for (int16_t s : clip.samples)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
