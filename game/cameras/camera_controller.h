#pragma once
// The main camera's manager. At a station it runs the showcase: the camera jumps between the
// four viewpoints "PivotCamera0" to "PivotCamera3" that stand round the locomotive and dollies
// forward from each for `fowardMovingTime` seconds; the departure ends it by setting the follow
// component's in-game flag. It also holds the cab interiors, one per traction kind, that the cab
// view switches on.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class SmoothFollow3D;

class CameraController : public engine::Component {
  public:
    static constexpr int kShowcasePivots = 4;
    static constexpr float kChangeDelay = 0.05f;

    // Metres a second of the dolly.
    float fowardSpeed = 2.5f;
    float fowardMovingTime = 3;
    int32_t cameraIndexMenu = -1;
    float totalMovingTime = 0;
    std::vector<engine::Transform*> listOfCameraPivots;
    SmoothFollow3D* smoothFollow3d = nullptr;
    // Indexed by Train::TrainType.
    std::vector<engine::GameObject*> cabs;
    engine::Camera* cameraOrbit = nullptr;

    static CameraController* instance;

    CameraController();
    ~CameraController() override;
    void Start() override;
    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

    // A new convoy stands at the station: the showcase starts over shortly.
    static void ChangeToNewTrain();
    // The departure: the showcase ends and the follow camera takes over.
    static void EndShowcase();
    // The convoy turned round where it stands: the showcase starts over at once from the turned
    // viewpoints, or the driving view is set up again round the turned locomotive.
    static void ConvoyTurned();
    void PerformChanging();
    // The next viewpoint, round to the first.
    void ChangeCamera();
    void MoveFoward();
    // Every cab interior off.
    void HideCabs();
    // The showcase stops using the viewpoints (they go with the convoy).
    void ForgetPivots();
};

}  // namespace railmoor
