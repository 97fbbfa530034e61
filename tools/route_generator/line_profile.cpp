#include "tools/route_generator/line_profile.h"

#include <algorithm>
#include <cmath>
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
    const int n = static_cast<int>(v.size());
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < n; ++i)
            v[i] = std::min(v[i], v[(i + n - 1) % n] + rise);
        for (int i = n - 1; i >= 0; --i)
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
std::vector<double> MovingAverage(const std::vector<double>& v, int window) {
    const int n = static_cast<int>(v.size());
    int half = window / 2;
    std::vector<double> prefix(static_cast<std::size_t>(n) * 3 + 1, 0.0);
    for (int i = 0; i < 3 * n; ++i)
        prefix[i + 1] = prefix[i] + v[i % n];
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = (prefix[n + i + half + 1] - prefix[n + i - half]) / (2 * half + 1);
    return out;
}

// The stretches where `inside` holds for the samples, joined across short gaps and without the
// short ones; a stretch may run across the loop's end.
std::vector<LineStretch> Stretches(int n, double step, const std::function<bool(int)>& inside) {
    // Scan from a sample outside every stretch, so that none is cut in two; positions count from
    // sample 0 without wrapping until the end.
    int first = 0;
    while (first < n && inside(first))
        ++first;
    std::vector<LineStretch> found;
    if (first == n)
        return found;
    for (int k = first; k < first + n;) {
        if (!inside(k % n)) {
            ++k;
            continue;
        }
        int end = k;
        while (end < first + n && inside(end % n))
            ++end;
        LineStretch stretch{k * step, (end - k) * step};
        if (!found.empty() && stretch.start - (found.back().start + found.back().length) < kJoin)
            found.back().length = stretch.start + stretch.length - found.back().start;
        else
            found.push_back(stretch);
        k = end;
    }
    std::erase_if(found, [](const LineStretch& s) { return s.length < kShortest; });
    for (LineStretch& stretch : found)
        stretch.start = WrapDistance(stretch.start, n * step);
    return found;
}

}  // namespace

bool Covers(const LineStretch& stretch, double distance, double loopLength) {
    double from = WrapDistance(distance - stretch.start, loopLength);
    return from <= stretch.length;
}

double LineProfile::RailAt(double distance) const {
    const int n = count();
    double loop = n * step;
    double u = WrapDistance(distance, loop) / step;
    int i = static_cast<int>(u);
    double f = u - i;
    return rail[i % n] + (rail[(i + 1) % n] - rail[i % n]) * f;
}

bool LineProfile::InTunnel(double distance) const {
    double loop = count() * step;
    return std::any_of(tunnels.begin(), tunnels.end(),
                       [&](const LineStretch& s) { return Covers(s, distance, loop); });
}

bool LineProfile::OnBridge(double distance) const {
    double loop = count() * step;
    return std::any_of(bridges.begin(), bridges.end(),
                       [&](const LineStretch& s) { return Covers(s, distance, loop); });
}

LineProfile DesignProfile(const LineDesign& line, const NaturalLand& land,
                          const std::vector<LineStretch>& flats) {
    LineProfile profile;
    const int n = static_cast<int>(std::ceil(line.length() / kProfileStep));
    profile.step = line.length() / n;
    const double rise = kRulingGradient * profile.step;
    profile.ground.resize(n);
    for (int i = 0; i < n; ++i) {
        PlanPose pose = line.At(i * profile.step);
        profile.ground[i] = land.Height(pose.x, pose.z);
    }
    std::vector<double> target =
        MovingAverage(profile.ground, static_cast<int>(kLandWindow / profile.step) | 1);

    // Each flat stretch sits at the smoothed land level of its middle, unless its neighbours
    // along the line are too far above or below to be reached at the ruling gradient: then the
    // two meet halfway.
    const int flatCount = static_cast<int>(flats.size());
    std::vector<double> levels;
    for (const LineStretch& flat : flats) {
        double middle = WrapDistance(flat.start + flat.length / 2, line.length());
        levels.push_back(target[static_cast<int>(middle / profile.step) % n]);
    }
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        for (int k = 0; k < flatCount; ++k) {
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
    for (int f = 0; f < flatCount; ++f) {
        const LineStretch& flat = flats[f];
        int from = static_cast<int>(std::floor(flat.start / profile.step));
        int to = static_cast<int>(std::ceil((flat.start + flat.length) / profile.step));
        for (int i = from; i <= to; ++i) {
            int k = ((i % n) + n) % n;
            high[k] = low[k] = levels[f];
        }
    }
    LowerEnvelope(high, rise);
    UpperEnvelope(low, rise);
    for (int i = 0; i < n; ++i)
        if (low[i] > high[i] + 1e-9)
            throw std::runtime_error("two stations are too far apart in height to be joined");

    // Halfway between the highest and the lowest line the gradient allows, held to the flats.
    std::vector<double> below = target, above = target;
    LowerEnvelope(below, rise);
    UpperEnvelope(above, rise);
    std::vector<double> rail(n);
    for (int i = 0; i < n; ++i)
        rail[i] = std::clamp((below[i] + above[i]) / 2, low[i], high[i]);
    profile.rail = MovingAverage(rail, static_cast<int>(kVerticalCurve / profile.step) | 1);

    profile.tunnels = Stretches(
        n, profile.step, [&](int i) { return profile.ground[i] - profile.rail[i] > kTunnelCover; });
    profile.bridges = Stretches(n, profile.step, [&](int i) {
        return profile.rail[i] - profile.ground[i] > kBridgeHeight;
    });
    return profile;
}

}  // namespace railmoor::routegen
