/*
 * Finishes whole clips by joining loop ends, scaling peaks and ramping edges.
 */
#include "tools/sound_synth/dsp.h"

#include <algorithm>

namespace sound_synth {

Signal CrossfadeLoop(const Signal& s, double fade_seconds) {
    size_t fade = std::min(Samples(fade_seconds), s.size() / 2);
    // Dropping the tail turns 2.3 s with a 0.3 s fade into about 2.0 s; out[0] is then the sample
    // that followed the new last one.
    Signal out(s.begin(), s.end() - static_cast<std::ptrdiff_t>(fade));
    for (size_t i = 0; i < fade; ++i) {
        double t = static_cast<double>(i) / static_cast<double>(fade);
        out[i] = out[i] * t + s[s.size() - fade + i] * (1 - t);
    }
    return out;
}

void Normalize(Signal& s, double peak) {
    double max = 0;
    for (double v : s)
        max = std::max(max, std::fabs(v));
    // Silence is left alone, avoiding a division by zero.
    if (max <= 0)
        return;
    for (double& v : s)
        v *= peak / max;
}

void FadeEdges(Signal& s, double seconds) {
    // Half the clip at most, so the two ramps never overlap.
    size_t n = std::min(Samples(seconds), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / static_cast<double>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

}  // namespace sound_synth
