/*
 * Turns a closed polygon into a loop of alternating straights and arcs, and gives the pose at a
 * distance along it. The constructor first works out each corner's turn and how much of the edges
 * its rounding takes, then walks the edges once, adding up the distance at which each element
 * starts. At searches those starts, so elements_ must stay in order of distance.
 */
#include "tools/route_generator/line_design.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace railmoor::routegen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Heading(double dx, double dz) {
    return std::atan2(dx, dz);
}

double WrapAngle(double a) {
    while (a > kPi)
        a -= 2 * kPi;
    while (a <= -kPi)
        a += 2 * kPi;
    return a;
}

}  // namespace

double WrapDistance(double distance, double length) {
    double wrapped = std::fmod(distance, length);
    if (wrapped < 0)
        wrapped += length;
    // Adding the length to a tiny negative remainder can round to the length itself, which must
    // become 0 to stay inside the half-open range.
    return wrapped >= length ? 0.0 : wrapped;
}

LineDesign::LineDesign(const std::vector<PlanCorner>& corners) : corners_(corners) {
    const std::size_t n = corners.size();
    if (n < 3)
        throw std::invalid_argument("a closed line needs at least three corners");
    auto edgeHeading = [&](std::size_t i) {
        const PlanCorner &a = corners[i], &b = corners[(i + 1) % n];
        return Heading(b.x - a.x, b.z - a.z);
    };
    std::vector<double> turn(n), tangent(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Going from 350 to 10 degrees gives a raw difference of -340, which wraps to a right turn
        // of 20.
        turn[i] = WrapAngle(edgeHeading(i) - edgeHeading((i + n - 1) % n));
        // A rounding takes this length from both edges at its corner: with a radius of 200 m, a 90
        // degree turn takes 200 m from each.
        tangent[i] = corners[i].radius * std::tan(std::fabs(turn[i]) / 2);
    }
    straights_.resize(n);
    arcs_.resize(n);
    double s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PlanCorner &a = corners[i], &b = corners[(i + 1) % n];
        double heading = edgeHeading(i);
        double dx = std::sin(heading), dz = std::cos(heading);
        double straight = std::hypot(b.x - a.x, b.z - a.z) - tangent[i] - tangent[(i + 1) % n];
        if (straight < 0)
            throw std::invalid_argument("the roundings of corners " + std::to_string(i) + " and " +
                                        std::to_string((i + 1) % n) + " overlap");
        elements_.push_back(
            {s, straight, a.x + dx * tangent[i], a.z + dz * tangent[i], heading, 0});
        straights_[i] = {s, straight};
        s += straight;
        // The last edge fills in corner 0's arc, so that arc ends the loop.
        std::size_t next = (i + 1) % n;
        double arc = corners[next].radius * std::fabs(turn[next]);
        double curvature = (turn[next] > 0 ? 1.0 : -1.0) / corners[next].radius;
        elements_.push_back({s, arc, b.x - dx * tangent[next], b.z - dz * tangent[next], heading,
                             turn[next] == 0 ? 0.0 : curvature});
        arcs_[next] = {s, arc};
        s += arc;
    }
    length_ = s;
}

PlanPose LineDesign::At(double distance) const {
    double s = WrapDistance(distance, length_);
    // Finds the first element starting after s; the one before it holds s. The first element
    // starts at 0 and s is never negative, so there is one before it.
    auto it = std::upper_bound(elements_.begin(), elements_.end(), s,
                               [](double value, const Element& e) { return value < e.start; });
    const Element& e = *(it - 1);
    double u = s - e.start;
    if (e.curvature == 0)
        return {e.x + std::sin(e.heading) * u, e.z + std::cos(e.heading) * u, e.heading, 0};
    // Round the centre of the arc: right of the heading for a right turn, left otherwise.
    double radius = 1 / e.curvature;  // signed
    // The signed radius serves both turns: heading 0 with curvature 0.01 puts the centre 100 m
    // towards +x, with -0.01 100 m towards -x.
    double cx = e.x + std::cos(e.heading) * radius, cz = e.z - std::sin(e.heading) * radius;
    double heading = e.heading + e.curvature * u;
    return {cx - std::cos(heading) * radius, cz + std::sin(heading) * radius, heading, e.curvature};
}

}  // namespace railmoor::routegen
