#pragma once
// Small building blocks for synthesising the game's sounds: noise, filters, envelopes.
#include <cmath>
#include <cstdint>
#include <vector>

namespace sound_synth {

constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

using Signal = std::vector<double>;

// Deterministic noise so every run writes the same files.
class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
    }

  private:
    uint64_t state_;
};

class OnePoleLowPass {
  public:
    explicit OnePoleLowPass(double cutoff_hz) : a_(1.0 - std::exp(-kTau * cutoff_hz / kRate)) {}
    double operator()(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_, y_ = 0;
};

class OnePoleHighPass {
  public:
    explicit OnePoleHighPass(double cutoff_hz) : low_(cutoff_hz) {}
    double operator()(double x) { return x - low_(x); }

  private:
    OnePoleLowPass low_;
};

// Resonant band-pass (constant peak gain), for bodies that ring at a pitch.
class BandPass {
  public:
    BandPass(double centre_hz, double q) {
        double w = kTau * centre_hz / kRate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// Attack then exponential decay with time constant `tau`.
inline double Strike(double t, double attack, double tau) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

// A waveform rich in harmonics (sawtooth from its first `harmonics` partials) at phase `phase`.
inline double Reed(double phase, int harmonics) {
    double v = 0;
    for (int k = 1; k <= harmonics; ++k)
        v += std::sin(phase * k) / k;
    return v;
}

// Makes a clip loop without a click: its tail is faded into its head.
Signal CrossfadeLoop(const Signal& s, double fade_seconds);
// Scales to a peak of `peak` (0..1).
void Normalize(Signal& s, double peak);
// Short fades at both ends so one-shot sounds start and stop cleanly.
void FadeEdges(Signal& s, double seconds);

}  // namespace sound_synth
