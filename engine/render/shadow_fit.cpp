#include "engine/render/shadow_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

SunShadowView FitSunShadow(const Camera& camera, float distance, const Vector3& sunDirection,
                           int resolution, float reach) {
    // The slice of the view from the near plane to `distance`, as eight world corners.
    float far = std::max(distance, camera.nearClipPlane + 0.01f);
    Matrix4x4 to_world = (camera.projectionMatrix(far) * camera.worldToCameraMatrix()).Inverse();
    Vector3 corners[8];
    Vector3 centre;
    for (int i = 0; i < 8; ++i) {
        Vector3 ndc{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[i] = to_world.MultiplyPoint(ndc);
        centre += corners[i];
    }
    centre /= 8.0f;
    float radius = 0;
    for (const Vector3& c : corners)
        radius = std::max(radius, Vector3::Distance(c, centre));
    radius = std::ceil(radius);

    Vector3 dir = sunDirection.Normalized();
    if (dir == Vector3::zero)
        dir = Vector3::down;
    Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward : Vector3::up;
    Matrix4x4 view = Matrix4x4::LookAt(centre - dir * (radius + reach), centre, up);
    Matrix4x4 projection =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, 0, 2 * radius + reach);
    Matrix4x4 vp = projection * view;

    // Moves the map by less than a texel so that the world origin lands on a texel corner.
    float half = static_cast<float>(resolution) * 0.5f;
    Vector3 origin = vp.MultiplyPoint({0, 0, 0});
    float dx = (std::round(origin.x * half) - origin.x * half) / half;
    float dy = (std::round(origin.y * half) - origin.y * half) / half;
    return {Matrix4x4::Translate({dx, dy, 0}) * vp, 2 * radius / static_cast<float>(resolution)};
}

}  // namespace engine
