#pragma once
// The railway's centre line seen from above: a closed polygon whose corners are rounded by
// circular arcs of given radii, so the line is made of straights and arcs that meet tangentially.
// Positions are x (east) and z (north) in metres; headings are compass headings in radians
// (0 along +z, growing towards +x); curvature is positive where the line turns right.
#include <cstddef>
#include <vector>

namespace railmoor::routegen {

struct PlanCorner {
    double x = 0, z = 0;
    double radius = 0;
};

struct PlanPose {
    double x = 0, z = 0;
    double heading = 0;
    double curvature = 0;
};

class LineDesign {
  public:
    // Throws std::invalid_argument when two roundings overlap on an edge.
    explicit LineDesign(const std::vector<PlanCorner>& corners);

    // The line starts (distance 0) where edge 0's straight part begins.
    double length() const { return length_; }
    // The pose at a distance along the line, taken round the loop.
    PlanPose At(double distance) const;

    struct Span {
        double start = 0, length = 0;
    };
    // The straight part of edge i, from corner i to corner i + 1.
    Span Straight(std::size_t edge) const { return straights_[edge]; }
    // The arc round corner i and its radius.
    Span Arc(std::size_t corner) const { return arcs_[corner]; }
    double Radius(std::size_t corner) const { return corners_[corner].radius; }
    std::size_t cornerCount() const { return corners_.size(); }

  private:
    struct Element {
        double start = 0, length = 0;
        double x = 0, z = 0, heading = 0;
        double curvature = 0;  // 0 on a straight
    };
    std::vector<PlanCorner> corners_;
    std::vector<Element> elements_;
    std::vector<Span> straights_, arcs_;
    double length_ = 0;
};

// A distance taken round a loop of the given length into [0, length).
double WrapDistance(double distance, double length);

}  // namespace railmoor::routegen
