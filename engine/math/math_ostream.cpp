/*
 * Formats math values through the caller's stream, so the precision and float format set there
 * apply to the numbers. No operator ends with a line break; the caller adds it.
 */
#include "engine/math/math_ostream.h"

#include <ostream>

namespace engine {

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << '(' << v.x << ", " << v.y << ')';
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
              << ')';
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    // Both parts go through the Vector3 operator above, so a change to its format shows here too.
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

// One row per line, as the matrix is read on paper.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r) {
        os << (r == 0 ? "[" : " ");
        // Indexing by row and column hides the column-major storage; in a TRS matrix the
        // translation ends the first three rows.
        for (int c = 0; c < 4; ++c)
            os << m(r, c) << (c < 3 ? ", " : "");
        os << (r < 3 ? "\n" : "]");
    }
    return os;
}

}  // namespace engine
