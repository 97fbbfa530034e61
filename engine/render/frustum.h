#pragma once
// The six planes of a camera's view volume, for throwing away what cannot be seen.
#include <array>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance >= 0 are on the inner side.
struct Plane {
    Vector3 normal;
    float distance = 0;

    float SignedDistance(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
};

class Frustum {
  public:
    // From a world-to-clip matrix (projection * view) with OpenGL's -w..w clip volume.
    // Order: left, right, bottom, top, near, far.
    static Frustum FromMatrix(const Matrix4x4& worldToClip);

    const std::array<Plane, 6>& planes() const { return planes_; }
    bool Contains(const Vector3& point) const;
    // Conservative: a box near a corner may pass without being visible, never the reverse.
    bool Intersects(const Bounds& bounds) const;

  private:
    std::array<Plane, 6> planes_;
};

}  // namespace engine
