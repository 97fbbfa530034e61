/*
 * Checks the synthesised sounds both as packaged files and as signals. The tests go through the
 * recipes of SoundSet or pick clips by name, and take them from Clip, which makes each sound once
 * and shares it between tests. The packaged files are compared byte for byte with a fresh
 * encoding, while the other tests measure loudness, loop joins, pitch and fades on the samples
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "tests/support/source_dir.h"
#include "tools/sound_synth/dsp.h"
#include "tools/sound_synth/sounds.h"

using namespace sound_synth;

namespace {

// Strength of one frequency in a clip (Goertzel), normalised by length.
double Strength(const engine::AudioClip& clip, double hz, size_t begin, size_t count) {
    // The loop is a resonator tuned to hz that keeps only its last two states. begin + count must
    // not pass the end of the samples, as nothing checks it here.
    double k = 2 * std::cos(kTau * hz / clip.sample_rate), s1 = 0, s2 = 0;
    for (size_t i = begin; i < begin + count; ++i) {
        double s0 = clip.samples[i] / 32768.0 + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Gives the magnitude at hz from the two final states. Divided by the count, a steady sine of
    // amplitude 0.5 at that frequency gives about 0.25 whatever the length of the stretch.
    return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(count);
}

// Makes a sound on first request and keeps it. References stay valid as more sounds are added,
// because std::map does not move its elements. An unknown name makes at() throw.
const engine::AudioClip& Clip(const std::string& name) {
    static std::map<std::string, engine::AudioClip> made;
    if (!made.contains(name))
        for (const auto& r : SoundSet())
            if (r.name == name)
                made[name] = r.make();
    return made.at(name);
}

TEST(SoundSetTest, PackagedFilesAreWhatTheSynthesiserMakes) {
    for (const auto& recipe : SoundSet()) {
        std::ifstream in(railmoor::test::SourceDir() / "assets/sounds" / (recipe.name + ".wav"),
                         std::ios::binary);
        ASSERT_TRUE(in) << recipe.name << " is missing: run the sound_synth tool";
        std::stringstream packaged;
        packaged << in.rdbuf();
        EXPECT_TRUE(packaged.str() == engine::EncodeWav(Clip(recipe.name)))
            << recipe.name << " is stale: run the sound_synth tool";
    }
}

TEST(SoundSetTest, EverySoundIsAudibleWithoutClipping) {
    for (const auto& recipe : SoundSet()) {
        const auto& clip = Clip(recipe.name);
        int peak = 0;
        double energy = 0;
        for (int16_t s : clip.samples) {
            // As an int, -32768 becomes 32768, so a sample at either end of the 16-bit range fails
            // the clipping limit below.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        double rms = std::sqrt(energy / static_cast<double>(clip.samples.size())) / 32768.0;
        EXPECT_LT(peak, 32767) << recipe.name;
        EXPECT_GT(peak, 32767 * 0.5) << recipe.name;
        EXPECT_GT(rms, 0.02) << recipe.name;
        EXPECT_GT(clip.length(), 0.3f) << recipe.name;
    }
}

TEST(SoundSetTest, LoopsJoinWithoutAClick) {
    for (const auto& recipe : SoundSet()) {
        if (!recipe.loops)
            continue;
        const auto& s = Clip(recipe.name).samples;
        // The jump from the last sample to the first is no bigger than a typical step inside.
        double typical = 0;
        // The limit is the largest step between neighbouring samples: steps of 3, 10 and 6 allow a
        // join of up to 10.
        for (size_t i = 1; i < s.size(); ++i)
            typical = std::max(typical, std::fabs(double(s[i]) - s[i - 1]));
        double join = std::fabs(double(s.front()) - s.back());
        EXPECT_LE(join, typical) << recipe.name;
    }
}

TEST(SoundSetTest, HornSoundsItsThreeChimes) {
    const auto& horn = Clip("horn");
    // Only the first half of the horn is measured. The 311 Hz used for comparison lies between the
    // first two chimes, so noise spread over all pitches would not pass.
    size_t n = horn.samples.size() / 2;
    for (double chime : {277.0, 349.0, 415.0})
        EXPECT_GT(Strength(horn, chime, 0, n), 5 * Strength(horn, 311.0, 0, n)) << chime;
}

TEST(SoundSetTest, OneShotsFadeOutAndStartQuietly) {
    for (const char* name : {"steam_chuff_a", "brake_release", "crash", "cash_register"}) {
        const auto& s = Clip(name).samples;
        // 200 is about 0.6 % of full scale, small enough that the sound starts and ends close to
        // silence.
        EXPECT_LT(std::abs(s.front()), 200) << name;
        EXPECT_LT(std::abs(s.back()), 200) << name;
    }
}

TEST(SoundSetTest, WavRoundTrip) {
    const auto& bell = Clip("bell");
    auto back = engine::AudioClip::FromWav("bell", engine::EncodeWav(bell));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->samples, bell.samples);
    EXPECT_EQ(back->sample_rate, kRate);
    // The RIFF and WAVE marks are in place but no valid chunk follows, so the reader must refuse
    // it with null and not return an empty clip.
    EXPECT_EQ(engine::AudioClip::FromWav("x", "RIFF1234WAVEjunk"), nullptr);
}

}  // namespace
