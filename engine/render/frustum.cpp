#include "engine/render/frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    // A clip coordinate c lies inside when -w <= c <= w, so each plane is row 3 plus or minus
    // one of the other rows of the matrix.
    auto row = [&m](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    auto w = row(3);
    Frustum f;
    size_t i = 0;
    for (int axis = 0; axis < 3; ++axis) {
        auto a = row(axis);
        for (float sign : {1.0f, -1.0f}) {
            Vector3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            float d = w[3] + sign * a[3];
            float length = n.Magnitude();
            f.planes_[i++] = length > 0 ? Plane{n / length, d / length} : Plane{n, d};
        }
    }
    return f;
}

bool Frustum::Contains(const Vector3& point) const {
    for (const Plane& p : planes_)
        if (p.SignedDistance(point) < 0)
            return false;
    return true;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Plane& p : planes_) {
        // How far the box reaches towards the plane's inner side from its centre.
        float reach = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                      std::fabs(p.normal.z) * b.extents.z;
        if (p.SignedDistance(b.center) < -reach)
            return false;
    }
    return true;
}

}  // namespace engine
