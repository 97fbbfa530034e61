/*
 * Turns a camera's placement, lens settings and screen rect into matrices, and maps points from
 * world to screen pixels and back. Enabling and disabling a camera adds it to and removes it from
 * Registry<Camera>, which main and allCameras read. Nothing is cached: each call works from the
 * current transform, fields and Screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/registry.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : Registry<Camera>::All())
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = Registry<Camera>::All();
    // Sorts a copy, so the registry keeps its enabling order; the stable sort carries that order
    // over to equal depths.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An area without height gets a square aspect instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's placement; its scale does not stretch the view.
    const Transform& t = transform();
    // The right-hand factor acts first: the point is moved relative to the camera, then turned
    // into its axes.
    return Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) *
           Matrix4x4::Translate(-t.position());
}

Matrix4x4 Camera::projectionMatrix() const {
    return projectionMatrix(farClipPlane);
}

Matrix4x4 Camera::projectionMatrix(float far) const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, far);
}

Frustum Camera::frustum() const {
    return Frustum::FromMatrix(projectionMatrix() * worldToCameraMatrix());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1, so an ndc.x of 0.5 gives 0.75. The depth comes from view space, as ndc.z
    // is not a distance.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

void Camera::ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const {
    Rect r = pixelRect();
    // Pixels to -1..1: with r.x 0 and width 800, pixel 600 gives 0.5. An empty area uses the
    // centre, 0.
    float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
    float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    Matrix4x4 from_clip = projectionMatrix().Inverse();
    Matrix4x4 to_world = worldToCameraMatrix().Inverse();
    // In clip space z is -1 on the near plane and 1 on the far plane; the ray joins the two
    // unprojected points.
    origin = to_world.MultiplyPoint3x4(from_clip.MultiplyPoint({nx, ny, -1}));
    Vector3 far = to_world.MultiplyPoint3x4(from_clip.MultiplyPoint({nx, ny, 1}));
    direction = (far - origin).Normalized();
}

void Camera::OnEnable() {
    Registry<Camera>::Add(this);
}
void Camera::OnDisable() {
    Registry<Camera>::Remove(this);
}

}  // namespace engine
