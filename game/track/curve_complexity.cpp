/*
 * Turns raw track samples into a closed loop of measured segments, marks the platform zones on it
 * and answers position queries; two planar geometry helpers stand apart and touch no path.
 * SmoothPath has to run before DefineStations, because zones and snapping read the distance and
 * rotation it writes into each sample. No state is kept between calls: results live in the path
 * the caller passes or receives.
 */
#include "game/track/curve_complexity.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/debug_draw.h"

namespace railmoor {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Finishes sample i of a smoothed path towards its successor j and returns the segment's heading
// in radians.
double FinishSegment(TrainPathItem& item, const TrainPathItem& next, double previousHeading) {
    Vector3 step = next.position - item.position;
    double heading = std::atan2(step.x, step.z);
    item.distance = step.Magnitude();
    item.rotation = Quaternion::LookRotation(step.Normalized());
    Vector3 euler = item.rotation.EulerAngles();
    float pitch = euler.x * (engine::Mathf::kPi / 180.0f);
    item.inclination = std::sin(pitch);
    item.horizont = std::cos(pitch);
    // Only the yaw counts, so a change of slope adds no curvature. In SmoothPath's loop the next
    // sample still has the rotation it came in with; only the closing call meets one already
    // rewritten. A turn of 3 degrees over 6 m gives 0.5.
    float turn = Quaternion::Angle(Quaternion::Euler(0, euler.y, 0),
                                   Quaternion::Euler(0, next.rotation.EulerAngles().y, 0));
    item.curveIntensity = turn / item.distance;
    item.normalDir = heading < previousHeading ? -1 : 1;
    return heading;
}

// Exact length of t -> |alpha t + beta| over [0, 1]: the speed of a Bezier curve whose points all
// lie on one line, where it may stop and turn back.
double StraightSpeedIntegral(double alpha, double beta) {
    if (alpha == 0.0)
        return std::fabs(beta);
    // The speed changes sign at the root, so the stretches on either side are integrated apart and
    // their sizes added. With alpha 4 and beta -1 the root is 0.25 and the parts are -0.125 and
    // 1.125: 1.25 in all, where a single integral would give 1.
    double root = -beta / alpha;
    if (root <= 0.0 || root >= 1.0)
        return std::fabs(beta + alpha / 2.0);
    double before = beta * root + alpha * root * root / 2.0;
    double after = beta * (1.0 - root) + alpha * (1.0 - root * root) / 2.0;
    return std::fabs(before) + std::fabs(after);
}

void MarkZone(TrainPath& path, int32_t k, const Vector3& a, const Vector3& b) {
    Vector3 pointA = a, pointB = b;
    float sA = 0, sB = 0;
    int32_t iA = CurveComplexity::SnapToPath(path, pointA, sA);
    int32_t iB = CurveComplexity::SnapToPath(path, pointB, sB);
    // A gap of a thousand samples or more means the zone straddles the wrap to sample 0, where
    // the larger index is the start.
    bool bFirst =
        (iA > iB && iA - iB < 1000) || (iA == iB && sA > sB) || (iB > iA && iB - iA >= 1001);
    int32_t iS = bFirst ? iB : iA, iE = bFirst ? iA : iB;
    float sS = bFirst ? sB : sA, sE = bFirst ? sA : sB;
    // Segments after the start are marked whole, the end one included, and its cityTo is cut back
    // below. A zone from 12 m into segment 4 to 7 m into segment 6 covers the rest of 4, all of 5
    // and the first 7 m of 6.
    if (iS != iE) {
        for (int32_t m = NextSample(path, iS);; m = NextSample(path, m)) {
            TrainPathItem& item = ItemAt(path, m);
            item.onStation = true;
            item.cityFrom = 0;
            item.cityTo = item.distance;
            item.cityIndex = k;
            if (m == iE)
                break;
        }
    }
    TrainPathItem& start = ItemAt(path, iS);
    start.onStation = true;
    start.cityFrom = sS;
    start.cityTo = start.distance;
    start.cityIndex = k;
    // Must follow the start's writes: when both ends fall in one segment, this is the same item
    // and sE has to replace the full distance.
    TrainPathItem& end = ItemAt(path, iE);
    end.onStation = true;
    end.cityTo = sE;
}

}  // namespace

TrainPath CurveComplexity::SmoothPath(const TrainPath& path, float angularTolerance) {
    if (path.size() < 3)
        return path;
    TrainPath kept{path.front()};
    // Each sample is compared with the last one kept, not with its neighbour, so a slow bend adds
    // up: at a tolerance of 1 degree, headings of 0, 0.6 and 1.2 keep the first and third.
    for (std::size_t k = 1; k < path.size(); ++k)
        if (Quaternion::Angle(path[k].rotation, kept.back().rotation) > angularTolerance)
            kept.push_back(path[k]);
    double heading = 0;
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        heading = FinishSegment(kept[i], kept[i + 1], heading);
    FinishSegment(kept.back(), kept.front(), heading);
    return kept;
}

void CurveComplexity::DefineStations(TrainPath& path, const engine::GameObject& stationPoints) {
    const engine::Transform& markers = stationPoints.transform();
    if (path.empty()) {
        if (markers.childCount() > 0)
            engine::log::Error(stationPoints.name() + ": no track path to mark the platforms on");
        return;
    }
    for (int32_t k = 0; 2 * k < markers.childCount(); ++k) {
        // Pairs are marked as they are reached, so with five markers zones 0 and 1 are already in
        // place when child 4 is reported.
        if (2 * k + 1 >= markers.childCount()) {
            engine::log::Error(stationPoints.name() + ": platform marker " + std::to_string(2 * k) +
                               " has no partner");
            return;
        }
        MarkZone(path, k, markers.GetChild(2 * k)->position(),
                 markers.GetChild(2 * k + 1)->position());
    }
}

int32_t CurveComplexity::SnapToPath(const TrainPath& path, Vector3& point, float& distance) {
    int32_t i = ClosestTo(point, path);
    if (i < 0)
        return i;
    float d = Vector3::Distance(point, ItemAt(path, i).position);
    int32_t p = PreviousSample(path, i);
    // The nearest sample may be the far end of the segment the point lies on. The index then steps
    // back and the offset is counted from the other end: 3 m short of sample i on a 10 m segment
    // becomes 7 m on segment p.
    if (d < Vector3::Distance(ItemAt(path, i).position, ItemAt(path, p).position) &&
        Vector3::Distance(ItemAt(path, p).position, point) < ItemAt(path, p).distance) {
        i = p;
        d = ItemAt(path, p).distance - d;
    }
    distance = d;
    point = ItemAt(path, i).position + ItemAt(path, i).rotation * Vector3::forward * d;
    return i;
}

int32_t CurveComplexity::ClosestTo(const Vector3& point, const TrainPath& path) {
    int32_t best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        float d = Vector3::Distance(point, path[i].position);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = d;
        }
    }
    return best;
}

float CurveComplexity::GetCurveLength(const Vector2& p0, const Vector2& p1, const Vector2& c) {
    // B'(t) = 2 a t + b; the length is the integral of sqrt(A t^2 + B t + C) over [0, 1].
    double ax = double(p0.x) - 2.0 * c.x + p1.x, ay = double(p0.y) - 2.0 * c.y + p1.y;
    double bx = 2.0 * (double(c.x) - p0.x), by = 2.0 * (double(c.y) - p0.y);
    double A = 4.0 * (ax * ax + ay * ay);
    double B = 4.0 * (ax * bx + ay * by);
    double C = bx * bx + by * by;
    double cross = ax * by - ay * bx;
    // Points on one line can make the logarithm's divisor below zero, and A = 0 would divide by
    // zero as well, so these cases take the straight integral. The bound is relative: it catches
    // an angle between a and b whose sine is at most 1e-6.
    if (cross * cross <= 1e-12 * (ax * ax + ay * ay) * C || A == 0.0 || C == 0.0) {
        double ux = C > 0.0 ? bx : ax, uy = C > 0.0 ? by : ay;
        double length = std::hypot(ux, uy);
        if (length == 0.0)
            return 0.0f;
        ux /= length;
        uy /= length;
        return static_cast<float>(
            StraightSpeedIntegral(2.0 * (ax * ux + ay * uy), bx * ux + by * uy));
    }
    double sabc = 2.0 * std::sqrt(A + B + C);
    double a2 = std::sqrt(A);
    double a32 = 2.0 * A * a2;
    double c2 = 2.0 * std::sqrt(C);
    double ba = B / a2;
    double length = (a32 * sabc + a2 * B * (sabc - c2) +
                     (4.0 * C * A - B * B) * std::log((2.0 * a2 + ba + sabc) / (ba + c2))) /
                    (4.0 * a32);
    return static_cast<float>(length);
}

Vector2 CurveComplexity::LineIntersectionPoint(const Vector2& ps1, const Vector2& pe1,
                                               const Vector2& ps2, const Vector2& pe2) {
    // Each line becomes a x + b y = c and the pair is solved by Cramer's rule. (0, 0)-(2, 2) and
    // (0, 2)-(2, 0) give determinant -8 and the point (1, 1). Two equal points on one line also
    // give 0 and throw.
    float a1 = pe1.y - ps1.y, b1 = ps1.x - pe1.x;
    float c1 = a1 * ps1.x + b1 * ps1.y;
    float a2 = pe2.y - ps2.y, b2 = ps2.x - pe2.x;
    float c2 = a2 * ps2.x + b2 * ps2.y;
    float determinant = a1 * b2 - a2 * b1;
    if (determinant == 0.0f)
        throw std::domain_error("Lines are parallel");
    return {(b2 * c1 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant};
}

void CurveComplexity::DebugPath(const TrainPath& path, const engine::Color& color, float duration) {
    engine::log::Info("Point Count: " + std::to_string(path.size()));
    auto draw = engine::Debug::DrawLine;
    for (const TrainPathItem& item : path) {
        Vector3 at = item.position;
        Vector3 forward = item.rotation * Vector3::forward;
        draw(at, at + Vector3::up * 10.0f, color, duration);
        if (item.onStation) {
            draw(at, at + forward * item.cityFrom, color, duration);
            draw(at + forward * item.cityFrom, at + forward * item.cityTo, engine::Color::blue,
                 duration);
            draw(at + forward * item.cityTo, at + forward * item.distance, color, duration);
        } else {
            draw(at, at + forward * item.distance, color, duration);
        }
    }
}

}  // namespace railmoor
