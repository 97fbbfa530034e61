// The builder's walk along the corridor (GetPathVertexes): ray casts against the ground and the
// boundary surfaces of the scene.
#include <string>

#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "game/track/curve_complexity.h"

namespace railmoor {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kGroundRayLength = 20;
constexpr float kGroundRayLift = 10;
constexpr float kStartSideRayLength = 5;
constexpr float kSideRayLength = 20;

const Quaternion kTurnRight = Quaternion::Euler(0, 90, 0);
const Quaternion kTurnLeft = Quaternion::Euler(0, -90, 0);

Vector3 Mid(const Vector3& a, const Vector3& b) {
    return Vector3::LerpUnclamped(a, b, 0.5f);
}

// The centre between the two boundary surfaces beside `from`, and the direction along the track
// that their normals give.
struct Section {
    Vector3 centre;
    Vector3 tangent;
};

class Walker {
  public:
    Walker(int32_t groundLayer, int32_t pathLayer)
        : ground_(engine::LayerMask::GetMask(groundLayer)),
          path_(engine::LayerMask::GetMask(pathLayer)) {}

    bool Ground(const Vector3& from, Vector3& point) const {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, Vector3::down, kGroundRayLength, ground_, hit))
            return false;
        point = hit.point;
        return true;
    }

    // A boundary normal points into the corridor, so both normals turned a quarter point along
    // the track.
    bool Across(const Vector3& from, const Vector3& along, float length, Section& out) const {
        engine::RaycastHit right, left;
        if (!engine::Physics::Raycast(from, kTurnRight * along, length, path_, right) ||
            !engine::Physics::Raycast(from, kTurnLeft * along, length, path_, left))
            return false;
        out.centre = Mid(right.point, left.point);
        out.tangent = Mid(kTurnRight * right.normal, kTurnLeft * left.normal);
        return true;
    }

  private:
    int ground_;
    int path_;
};

}  // namespace

void CurveComplexity::GetPathVertexes(const Vector3& position, const Vector3& forward) {
    waypoints.clear();
    Walker walker(groundLayer, pathLayer);
    auto finish = [this] {
        maxIterations = static_cast<int32_t>(waypoints.size());
        for (std::size_t i = 0; i + 1 < waypoints.size(); ++i)
            waypoints[i].distance =
                Vector3::Distance(waypoints[i].position, waypoints[i + 1].position);
    };

    Vector3 start;
    Section here;
    if (!walker.Ground(position, start) ||
        !walker.Across(start, forward, kStartSideRayLength, here)) {
        engine::log::Error("CurveComplexity: no corridor found at the start point");
        finish();
        return;
    }

    // One step of offsetX along the corridor; false when the scene has no ground or no boundary
    // there.
    auto step = [&](TrainPathItem& sample, Section& next) {
        Vector3 ahead = here.centre + here.tangent * offsetX;
        Vector3 ground;
        if (!walker.Ground(ahead + Vector3::up * kGroundRayLift, ground) ||
            !walker.Across(ground, here.tangent, kSideRayLength, next)) {
            engine::log::Error("CurveComplexity: the corridor ends after sample " +
                               std::to_string(waypoints.size()));
            return false;
        }
        sample = TrainPathItem{};
        sample.position = next.centre + Vector3::up * offsetY;
        sample.rotation = Quaternion::LookRotation((next.centre - here.centre).Normalized());
        return true;
    };

    TrainPathItem sample;
    Section next;
    if (!step(sample, next)) {
        finish();
        return;
    }
    waypoints.push_back(sample);
    here = next;
    if (maxIterations < 2) {
        maxIterations = 1;
        return;
    }
    for (int32_t i = 1; i < maxIterations; ++i) {
        if (!step(sample, next))
            break;
        if (i > 1 && Vector3::Distance(sample.position, waypoints.front().position) < offsetX)
            break;
        waypoints.push_back(sample);
        here = next;
    }
    finish();
}

}  // namespace railmoor
