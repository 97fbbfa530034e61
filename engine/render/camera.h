#pragma once
// A view into the scene, drawn into its part of the screen (a normalised rect) in depth order.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/frustum.h"

namespace engine {

class Camera : public Component {
  public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // part of the screen, 0..1 from the bottom left
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;  // cameras draw from the lowest depth up

    // The first enabled camera on an object tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();

    // The pixel area of the screen this camera draws (Screen's size times rect).
    Rect pixelRect() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // With a far plane other than farClipPlane (the quality level's draw distance).
    Matrix4x4 projectionMatrix(float far) const;
    Frustum frustum() const;

    // x, y in 0..1 across the camera's rect, z the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // x, y in pixels from the bottom left of the screen, z the distance in front.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The ray from the near plane through a screen point (pixels from the bottom left).
    void ScreenPointToRay(const Vector2& screen, Vector3& origin, Vector3& direction) const;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace engine
