#pragma once
// A free orbit camera round a target: dragging turns it (the further the pointer is from where the
// press began, the faster), a two-finger pinch or the mouse wheel zooms by narrowing or widening
// the field of view, within its limits. A press that begins on a UI control does not turn it; one
// on the driving HUD's free area does (HUDClickManager). Its target is the follow component's
// target when it has one.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace railmoor {

class NuvMouseOrbitVort : public engine::Component {
  public:
    float distance = 25;
    bool FirstClick = true;
    engine::Vector3 MouseStart;
    float CameraAngleX = 0;   // yaw, degrees
    float CameraAngleY = 20;  // pitch, degrees (positive looks down)
    engine::Transform* myTarget = nullptr;
    float speedOfRotationX = 1;
    float speedOfRotationY = 0.5f;
    int32_t ctdReset = 0;
    float minYAngle = -10, maxYAngle = 75;
    // Degrees of field of view per pixel the fingers close.
    float perspectiveZoomSpeed = 0.5f;
    // Degrees of field of view per wheel notch (rolled away: narrower).
    float wheelZoomStep = 4;
    // Narrower magnifies past what the picture can hold; wider bends the view out of shape.
    float minFieldOfView = 10, maxFieldOfView = 100;
    engine::Camera* cameraOrbit = nullptr;

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // The orbit angles and distance that put the camera at `eye` looking at the target, so
    // handing the camera over from a fixed viewpoint does not jump. Needs the target.
    void OrbitFrom(const engine::Vector3& eye);

  private:
    // Whether a press that counts for the orbit is held this frame; the pointer goes to `at`.
    bool Dragging(engine::Vector3& at);
    void Zoom(float degrees);
    void Place();

    bool pressCounts_ = false;
};

}  // namespace railmoor
