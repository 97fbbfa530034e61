#include "tools/sound_synth/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/sound_synth/dsp.h"

namespace sound_synth {
namespace {

engine::AudioClip ToClip(const std::string& name, Signal s) {
    engine::AudioClip clip;
    clip.name = name;
    clip.sample_rate = kRate;
    clip.channels = 1;
    clip.samples.reserve(s.size());
    for (double v : s) {
        double scaled = std::clamp(v, -1.0, 1.0) * 32767.0;
        clip.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
    }
    return clip;
}

// Three-chime air horn: a chord of reedy tones with a slow shared vibrato. The pitches and the
// vibrato repeat a whole number of times per second, so one second loops seamlessly.
engine::AudioClip Horn() {
    const double pitches[] = {277, 349, 415};
    Signal raw(Samples(1.0));
    for (size_t i = 0; i < raw.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        for (double f : pitches)
            raw[i] += Reed(kTau * f * t + 0.004 * f * std::sin(kTau * 5 * t), 12);
    }
    // The filter runs over the loop twice and keeps the second pass, so its state where the loop
    // ends matches where it begins.
    OnePoleLowPass body(2400);
    for (double v : raw)
        body(v);
    Signal s(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        s[i] = body(raw[i]);
    Normalize(s, 0.8);
    return ToClip("horn", s);
}

// Locomotive bell: two strikes of an inharmonic bronze spectrum per loop.
engine::AudioClip Bell() {
    const double base = 880;
    const double partials[][3] = {{0.5, 1.0, 1.2},   {1.0, 0.8, 0.9},  {1.19, 0.5, 0.7},
                                  {1.56, 0.35, 0.5}, {2.0, 0.3, 0.45}, {2.51, 0.2, 0.3},
                                  {2.66, 0.15, 0.25}};
    const double period = 0.62;
    Signal s(Samples(2 * period));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        // Earlier loops' strikes still ring, so the sum runs over them as well.
        for (int strike = -8; strike < 2; ++strike) {
            double ts = t - strike * period;
            if (ts < 0)
                continue;
            for (const auto& p : partials)
                v += p[1] * std::sin(kTau * base * p[0] * ts) * Strike(ts, 0.002, p[2]);
        }
        s[i] = v;
    }
    Normalize(s, 0.8);
    return ToClip("bell", s);
}

// Diesel prime mover at notch: firing pulses of a V12 turning at 720 rpm (12 Hz firing groups),
// a gear whine and exhaust roar.
engine::AudioClip DieselLoop() {
    Noise noise(11);
    OnePoleLowPass roar(500), thump(140);
    Signal s(Samples(2.3));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double firing = std::fmod(t * 36, 1.0);  // 36 pulses per second
        double pulse = std::exp(-firing * 9);
        double v = 0.9 * thump(pulse * (0.6 + 0.4 * noise.Next()));
        v += 0.35 * roar(noise.Next()) * (0.5 + 0.5 * pulse);
        v += 0.12 * std::sin(kTau * 72 * t) + 0.05 * std::sin(kTau * 468 * t);
        s[i] = v;
    }
    Signal loop = CrossfadeLoop(s, 0.3);
    Normalize(loop, 0.75);
    return ToClip("engine_diesel", loop);
}

// Electric traction: transformer hum, the rising whine of the motors and fan noise.
engine::AudioClip ElectricLoop() {
    Noise noise(23);
    OnePoleLowPass fan(900);
    Signal s(Samples(2.3));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hum = 0.3 * std::sin(kTau * 100 * t) + 0.15 * std::sin(kTau * 200 * t);
        double wobble = 1 + 0.003 * std::sin(kTau * 0.9 * t);
        double whine =
            0.18 * std::sin(kTau * 740 * wobble * t) + 0.08 * std::sin(kTau * 1110 * wobble * t);
        s[i] = hum + whine + 0.25 * fan(noise.Next());
    }
    Signal loop = CrossfadeLoop(s, 0.3);
    Normalize(loop, 0.7);
    return ToClip("engine_electric", loop);
}

// One steam exhaust beat: a burst of steam through the chimney, with the blast's low thud.
engine::AudioClip SteamChuff(uint64_t seed, double centre) {
    Noise noise(seed);
    BandPass chimney(centre, 1.2);
    OnePoleLowPass thud(120);
    Signal s(Samples(0.42));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = Strike(t, 0.006, 0.075);
        s[i] = chimney(noise.Next()) * env * 2.2 + thud(noise.Next()) * Strike(t, 0.004, 0.05) * 3;
    }
    FadeEdges(s, 0.003);
    Normalize(s, 0.9);
    return ToClip("steam_chuff", s);
}

engine::AudioClip SteamChuffA() {
    return SteamChuff(31, 420);
}
engine::AudioClip SteamChuffB() {
    return SteamChuff(37, 360);
}

// A standing steam locomotive: safety-valve hiss and the pump's soft beat.
engine::AudioClip SteamIdle() {
    Noise noise(41);
    OnePoleHighPass hiss(2500);
    OnePoleLowPass soften(7000), pump(200);
    Signal s(Samples(3.0));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double flutter = 0.8 + 0.2 * std::sin(kTau * 0.7 * t) * std::sin(kTau * 3.1 * t);
        double beat = std::exp(-std::fmod(t, 1.5) * 6);
        s[i] = soften(hiss(noise.Next())) * flutter + 0.5 * pump(noise.Next()) * beat;
    }
    Signal loop = CrossfadeLoop(s, 0.4);
    Normalize(loop, 0.6);
    return ToClip("steam_idle", loop);
}

// Brake blocks on steel wheels: a wavering high squeal over grinding noise.
engine::AudioClip BrakeSqueal() {
    Noise noise(53);
    BandPass grind(1800, 0.8);
    Signal s(Samples(1.6));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = 2850 + 60 * std::sin(kTau * 6.5 * t) + 25 * std::sin(kTau * 1.3 * t);
        double tone = std::sin(kTau * f * t) + 0.3 * std::sin(kTau * 2 * f * t);
        double swell = std::min(1.0, t / 0.12) * (0.7 + 0.3 * std::sin(kTau * 2.2 * t));
        s[i] = 0.5 * tone * swell + 0.6 * grind(noise.Next());
    }
    FadeEdges(s, 0.05);
    Normalize(s, 0.6);
    return ToClip("brake_squeal", s);
}

// Air released from the brake pipe.
engine::AudioClip BrakeRelease() {
    Noise noise(59);
    OnePoleHighPass air(1500);
    OnePoleLowPass soften(8000);
    Signal s(Samples(1.3));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        s[i] = soften(air(noise.Next())) * Strike(t, 0.02, 0.35);
    }
    FadeEdges(s, 0.01);
    Normalize(s, 0.8);
    return ToClip("brake_release", s);
}

// Wheels over a rail joint: clack, clack - the front and rear axle of a bogie.
engine::AudioClip WheelClicks() {
    Noise noise(61);
    BandPass ring1(1250, 14), ring2(3100, 18);
    OnePoleLowPass thump(180);
    Signal s(Samples(0.6));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hit = Strike(t, 0.001, 0.012) + 0.8 * Strike(t - 0.16, 0.001, 0.012);
        double n = noise.Next() * hit;
        s[i] = 2.5 * ring1(n) + 1.8 * ring2(n) + 2.0 * thump(n);
    }
    FadeEdges(s, 0.003);
    Normalize(s, 0.85);
    return ToClip("wheel_clicks", s);
}

// Till drawer rattle followed by the bell's ding.
engine::AudioClip CashRegister() {
    Noise noise(67);
    BandPass rattle(2600, 3);
    Signal s(Samples(1.1));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double shake = t < 0.14 ? (0.5 + 0.5 * std::sin(kTau * 38 * t)) : 0;
        double v = rattle(noise.Next()) * shake * 1.5;
        double td = t - 0.16;
        if (td > 0) {
            v += std::sin(kTau * 2093 * td) * Strike(td, 0.002, 0.35);
            v += 0.5 * std::sin(kTau * 2637 * td) * Strike(td, 0.002, 0.25);
            v += 0.25 * std::sin(kTau * 4186 * td) * Strike(td, 0.002, 0.15);
        }
        s[i] = v;
    }
    FadeEdges(s, 0.003);
    Normalize(s, 0.85);
    return ToClip("cash_register", s);
}

// Cars leaving the rails: the first impact, tearing metal, and debris settling.
engine::AudioClip Crash() {
    Noise noise(71);
    OnePoleLowPass boom(90), crunch(1400);
    BandPass metal1(730, 9), metal2(1660, 11), metal3(2950, 13);
    Signal s(Samples(2.6));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double impacts = Strike(t, 0.003, 0.35) + 0.7 * Strike(t - 0.45, 0.003, 0.25) +
                         0.5 * Strike(t - 0.9, 0.003, 0.3) + 0.3 * Strike(t - 1.5, 0.005, 0.4);
        double n = noise.Next();
        double v = 3.0 * boom(n) * Strike(t, 0.002, 0.5);
        v += crunch(n) * impacts;
        double m = n * impacts;
        v += 1.6 * metal1(m) + 1.2 * metal2(m) + 0.9 * metal3(m);
        s[i] = v;
    }
    FadeEdges(s, 0.005);
    Normalize(s, 0.95);
    return ToClip("crash", s);
}

}  // namespace

const std::vector<SoundRecipe>& SoundSet() {
    static const std::vector<SoundRecipe> set = {
        {"horn", true, Horn},
        {"bell", true, Bell},
        {"engine_diesel", true, DieselLoop},
        {"engine_electric", true, ElectricLoop},
        {"steam_chuff_a", false, SteamChuffA},
        {"steam_chuff_b", false, SteamChuffB},
        {"steam_idle", true, SteamIdle},
        {"brake_squeal", false, BrakeSqueal},
        {"brake_release", false, BrakeRelease},
        {"wheel_clicks", false, WheelClicks},
        {"cash_register", false, CashRegister},
        {"crash", false, Crash},
    };
    return set;
}

}  // namespace sound_synth
