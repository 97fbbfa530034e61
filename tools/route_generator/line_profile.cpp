#include "tools/route_generator/line_profile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>

namespace railmoor::routegen {
namespace {

constexpr double kProfileStep = 2;
// Steepest gradient anywhere on the line.
constexpr double kRulingGradient = 0.03;
// The land is followed after averaging it over this length, so the line ignores small bumps.
constexpr double kLandWindow = 400;
// Changes of gradient are spread over this length.
constexpr double kVerticalCurve = 120;
// More land than this above the rails makes a tunnel, more air below them a bridge; shorter
// stretches than kShortest stay cuttings and embankments, and gaps shorter than kJoin are closed.
constexpr double kTunnelCover = 9;
constexpr double kBridgeHeight = 6;
constexpr double kShortest = 30;
constexpr double kJoin = 40;

constexpr double kHigh = 1e9;
// Stations are levelled so that the line between two of them needs at most this share of the
// ruling gradient, over as many passes round the loop as it takes to settle.
constexpr double kLevelReach = 0.7;
constexpr int kLevelPasses = 50;

// The largest function below `values` whose slope stays within `rise` per sample, round the loop.
void LowerEnvelope(std::vector<double>& v, double rise) {
    const std::size_t n = v.size();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < n; ++i)
            v[i] = std::min(v[i], v[(i + n - 1) % n] + rise);
        for (std::size_t i = n; i-- > 0;)
            v[i] = std::min(v[i], v[(i + 1) % n] + rise);
    }
}

void UpperEnvelope(std::vector<double>& v, double rise) {
    for (double& x : v)
        x = -x;
    LowerEnvelope(v, rise);
    for (double& x : v)
        x = -x;
}

// The average over `window` samples centred on each one, round the loop.
std::vector<double> MovingAverage(const std::vector<double>& v, std::size_t window) {
    const std::size_t n = v.size();
    const std::size_t half = window / 2;
    std::vector<double> prefix(n * 3 + 1, 0.0);
    for (std::size_t i = 0; i < 3 * n; ++i)
        prefix[i + 1] = prefix[i] + v[i % n];
    std::vector<double> out(n);
    const auto width = static_cast<double>(2 * half + 1);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = (prefix[n + i + half + 1] - prefix[n + i - half]) / width;
    return out;
}

// The stretches where `inside` holds for the samples, joined across short gaps and without the
// short ones; a stretch may run across the loop's end.
std::vector<LineStretch> Stretches(std::size_t n, double step,
                                   const std::function<bool(std::size_t)>& inside) {
    // Scan from a sample outside every stretch, so that none is cut in two; positions count from
    // sample 0 without wrapping until the end.
    std::size_t first = 0;
    while (first < n && inside(first))
        ++first;
    std::vector<LineStretch> found;
    if (first == n)
        return found;
    for (std::size_t k = first; k < first + n;) {
        if (!inside(k % n)) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < first + n && inside(end % n))
            ++end;
        LineStretch stretch{static_cast<double>(k) * step, static_cast<double>(end - k) * step};
        if (!found.empty() && stretch.start - (found.back().start + found.back().length) < kJoin)
            found.back().length = stretch.start + stretch.length - found.back().start;
        else
            found.push_back(stretch);
        k = end;
    }
    std::erase_if(found, [](const LineStretch& s) { return s.length < kShortest; });
    for (LineStretch& stretch : found)
        stretch.start = WrapDistance(stretch.start, static_cast<double>(n) * step);
    return found;
}

}  // namespace

bool Covers(const LineStretch& stretch, double distance, double loopLength) {
    double from = WrapDistance(distance - stretch.start, loopLength);
    return from <= stretch.length;
}

double LineProfile::RailAt(double distance) const {
    const std::size_t n = count();
    double u = WrapDistance(distance, loopLength()) / step;
    auto i = static_cast<std::size_t>(u);
    double f = u - static_cast<double>(i);
    return rail[i % n] + (rail[(i + 1) % n] - rail[i % n]) * f;
}

bool LineProfile::InTunnel(double distance) const {
    double loop = loopLength();
    return std::any_of(tunnels.begin(), tunnels.end(),
                       [&](const LineStretch& s) { return Covers(s, distance, loop); });
}

bool LineProfile::OnBridge(double distance) const {
    double loop = loopLength();
    return std::any_of(bridges.begin(), bridges.end(),
                       [&](const LineStretch& s) { return Covers(s, distance, loop); });
}

LineProfile DesignProfile(const LineDesign& line, const NaturalLand& land,
                          const std::vector<LineStretch>& flats) {
    LineProfile profile;
    const auto n = static_cast<std::size_t>(std::ceil(line.length() / kProfileStep));
    profile.step = line.length() / static_cast<double>(n);
    const double rise = kRulingGradient * profile.step;
    profile.ground.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        PlanPose pose = line.At(profile.DistanceOf(i));
        profile.ground[i] = land.Height(pose.x, pose.z);
    }
    std::vector<double> target =
        MovingAverage(profile.ground, static_cast<std::size_t>(kLandWindow / profile.step) | 1);

    // Each flat stretch sits at the smoothed land level of its middle, unless its neighbours
    // along the line are too far above or below to be reached at the ruling gradient: then the
    // two meet halfway.
    const std::size_t flatCount = flats.size();
    std::vector<double> levels;
    for (const LineStretch& flat : flats) {
        double middle = WrapDistance(flat.start + flat.length / 2, line.length());
        levels.push_back(target[static_cast<std::size_t>(middle / profile.step) % n]);
    }
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        for (std::size_t k = 0; k < flatCount; ++k) {
            const LineStretch &a = flats[k], &b = flats[(k + 1) % flatCount];
            double gap = WrapDistance(b.start - (a.start + a.length), line.length());
            double excess = std::fabs(levels[(k + 1) % flatCount] - levels[k]) -
                            kLevelReach * kRulingGradient * gap;
            if (excess <= 0)
                continue;
            double towards = levels[(k + 1) % flatCount] > levels[k] ? excess / 2 : -excess / 2;
            levels[k] += towards;
            levels[(k + 1) % flatCount] -= towards;
        }
    }
    std::vector<double> high(n, kHigh), low(n, -kHigh);
    // A flat's samples may start before sample 0 or run past the last one.
    const auto samples = static_cast<std::ptrdiff_t>(n);
    for (std::size_t f = 0; f < flatCount; ++f) {
        const LineStretch& flat = flats[f];
        auto from = static_cast<std::ptrdiff_t>(std::floor(flat.start / profile.step));
        auto to = static_cast<std::ptrdiff_t>(std::ceil((flat.start + flat.length) / profile.step));
        for (std::ptrdiff_t i = from; i <= to; ++i) {
            auto k = static_cast<std::size_t>(((i % samples) + samples) % samples);
            high[k] = low[k] = levels[f];
        }
    }
    LowerEnvelope(high, rise);
    UpperEnvelope(low, rise);
    for (std::size_t i = 0; i < n; ++i)
        if (low[i] > high[i] + 1e-9)
            throw std::runtime_error("two stations are too far apart in height to be joined");

    // Halfway between the highest and the lowest line the gradient allows, held to the flats.
    std::vector<double> below = target, above = target;
    LowerEnvelope(below, rise);
    UpperEnvelope(above, rise);
    std::vector<double> rail(n);
    for (std::size_t i = 0; i < n; ++i)
        rail[i] = std::clamp((below[i] + above[i]) / 2, low[i], high[i]);
    profile.rail = MovingAverage(rail, static_cast<std::size_t>(kVerticalCurve / profile.step) | 1);

    profile.tunnels = Stretches(n, profile.step, [&](std::size_t i) {
        return profile.ground[i] - profile.rail[i] > kTunnelCover;
    });
    profile.bridges = Stretches(n, profile.step, [&](std::size_t i) {
        return profile.rail[i] - profile.ground[i] > kBridgeHeight;
    });
    return profile;
}

}  // namespace railmoor::routegen
