#pragma once
// The mission menu's showcase camera: whenever the travel planner shows a route the main camera
// visits the viewpoints "PivotCamera0" to "PivotCamera3" in turn, dollying forward from each,
// with the draw distance and fog the device can afford. While it runs, the follow and fixed
// offset behaviours of the main camera stay off; switched off, it leaves the camera alone.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace railmoor {

class CameraMenuController : public engine::Component {
  public:
    static constexpr int kPivots = 4;
    static constexpr float kChangeDelay = 0.05f;
    // Draw distance and fog of a phone or tablet, and of a desktop.
    static constexpr float kMobileFar = 350, kMobileFogStart = 310;
    static constexpr float kDesktopFar = 2000, kDesktopFogStart = 1500;
    static constexpr float kNearPlane = 1, kWideViewNearPlane = 4.5f;

    // Metres a second of the dolly.
    float fowardSpeed = 6;
    // The clock runs twice as fast while dollying, so each viewpoint shows for half of this.
    float fowardMovingTime = 3;
    float totalMovingTime = 0;
    // Where the viewpoints are looked for; the whole scene when unset.
    engine::Transform* cameraPivotsParent = nullptr;
    std::vector<engine::Transform*> listOfCameraPivots;
    // Set when the component wakes from the running player; a test may change it.
    bool mobile = false;

    // The current viewpoint, -1 before the first route is shown.
    static inline int32_t cameraIndex = -1;
    static inline CameraMenuController* instance = nullptr;

    CameraMenuController();
    ~CameraMenuController() override;
    void Awake() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // A route is shown: the tour starts over shortly.
    static void ChangeToNewTrain();
    static void EnableCameraMenuController();
    // The route starts: the tour stops and the locomotive's first driving view takes the
    // camera, when there is a locomotive.
    static void DisableCameraMenuController();
    void PerformChanging();
    void ChangeCamera();
    void MoveFoward();
};

}  // namespace railmoor
