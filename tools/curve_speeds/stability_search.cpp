#include "tools/curve_speeds/stability_search.h"

#include <cmath>
#include <cstdio>

namespace curve_speeds {
namespace {

constexpr float kTarget = 0.95f;  // of top speed, for the least tight of the tight curves
constexpr float kResolution = 0.02f;

float RoundSignificant(float value, int digits) {
    float scale = std::pow(10.0f, static_cast<float>(digits) - std::ceil(std::log10(value)));
    return std::round(value * scale) / scale;
}

struct Binding {
    const Curve* curve = nullptr;
    int32_t direction = 1;
    float safe = 0;
};

// The tight curve and direction taken at the highest speed.
Binding Loosest(railmoor::CurveTrial& trial, const std::vector<const Curve*>& tight) {
    Binding best;
    for (const Curve* curve : tight) {
        for (int32_t direction : {1, -1}) {
            float safe = SafeSpeed(trial, curve->stretch, direction);
            if (!best.curve || safe > best.safe)
                best = {curve, direction, safe};
        }
    }
    return best;
}

}  // namespace

float SafeSpeed(railmoor::CurveTrial& trial, const railmoor::TrackStretch& stretch,
                int32_t direction) {
    float top = trial.settings().TopSpeed();
    return trial.SafeSpeed(stretch, direction, 0.2f * top, 2.0f * top, kResolution);
}

float TuneStability(railmoor::CurveTrial& trial, const std::vector<const Curve*>& tight) {
    if (tight.empty())
        return trial.settings().stability;
    const float target = kTarget * trial.settings().TopSpeed();
    float stability = trial.settings().stability;
    // The binding curve can change with the stability; three rounds settle it.
    for (int round = 0; round < 3; ++round) {
        Binding binding = Loosest(trial, tight);
        if (std::fabs(binding.safe - target) <= 2 * kResolution)
            break;
        // The stability acts through stability - 1 (the roll impulse's decay): search its log.
        float low = std::log(0.01f), high = std::log(5000.0f);
        for (int step = 0; step < 30; ++step) {
            float middle = 0.5f * (low + high);
            trial.SetStability(1 + std::exp(middle));
            (trial.Tips(binding.curve->stretch, target, binding.direction) ? low : high) = middle;
        }
        stability = RoundSignificant(1 + std::exp(high), 3);
        trial.SetStability(stability);
        std::printf("  tuning round %d: binding curve at %.0f m direction %d, stability %.3f\n",
                    round + 1, binding.curve->stretch.from, binding.direction, stability);
    }
    return stability;
}

}  // namespace curve_speeds
