#pragma once
// The orbit camera of the road: while the player drags the HUD's free area the camera turns round
// the locomotive; three seconds after the last touch it swings back by itself to its resting
// angles, two degrees a frame, and hands over to the follow camera. It sits on the main camera
// beside the follow component and is off until a drag starts (HUDClickManager).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class SmoothFollow3D;

class NuvOrbitCamera : public engine::Component {
  public:
    static constexpr float kReturnAfter = 3;
    static constexpr float kReturnStep = 2;  // degrees a frame
    static constexpr const char* kLookAtName = "toLookAt";

    float distance = 25;
    bool FirstClick = false;
    engine::Vector3 MouseStart;
    float CameraAngleX = 300;
    float cameraAngleYInitial = -15;
    float CameraAngleY = 0;
    engine::Transform* target = nullptr;
    float speedOfRotationX = 1;
    float speedOfRotationY = 0.5f;
    int32_t ctdReset = 0;
    engine::Vector3 firstPosition, resetQuaternion;
    float minYAngle = -40, maxYAngle = 60;
    engine::Vector3 rotationPositions;
    int32_t ctdRotateAlone = 0;
    // The point looked at, a child of the target; made once and moved to each new target.
    engine::Transform* toLookAt = nullptr;
    float firstLookAtY = 0;
    SmoothFollow3D* smoothFollow3D = nullptr;
    bool canCenterView = false;
    float timecenter = 0;
    float posStopX = 300, posStopY = 300;

    NuvOrbitCamera();
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // true: orbit the scene's locomotive from now; false: the camera leaves any parent.
    void UpdateCameraStats(bool action);
    // Back to the follow camera: this component goes off.
    void StopCamera();
    // The orbit's target and its look-at point go (the convoy is about to be destroyed).
    void ForgetTarget();

  private:
    // Makes `toLookAt` a child of the target at its origin, creating it the first time.
    void AttachLookAt();
    bool Touched();
};

}  // namespace railmoor
