/*
 * Runs the camera flight along a loaded convoy. StartAnimations turns the loaded wagons into
 * matching lists of camera points and look-at points, switches the usual camera drivers off and
 * schedules started after a short delay. From then on LateUpdate moves the camera from the last
 * list entry down to the first, and Finish hands the camera back and calls onFinished. The two
 * lists share one index, waypointIndex, so they must be filled and cleared together.
 */
#include "game/economy/goods_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/economy/citie_manager.h"
#include "game/menus/menu_controller.h"
#include "game/track/convoy_assembly.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

using engine::Vector3;

// The camera passes each wagon this far out on its side and this high, looking at its middle.
constexpr float kPassSide = 15;
constexpr float kPassHeight = 8;
// Never slower than this, metres per second, however short the convoy.
constexpr float kMinWalkingSpeed = 10;
// A squared distance, compared without a square root: the camera counts as arrived within about
// 1.41 metres of the point.
constexpr float kArrivedSqr = 2;

}  // namespace

GoodsController::GoodsController() {
    RegisterMethod("started", [this] { started(); });
}

float GoodsController::PlatformSide(const engine::Transform& car) {
    auto* controller = engine::FindObjectOfType<MenuController>();
    const CitieManager* station = controller ? controller->currentCitie : nullptr;
    // Without a station or its convoy point there is no axis to compare with, so the side falls
    // back to -1, the same default GoodsAnimations uses.
    if (!station || !station->ConvoyPointPos)
        return -1;
    // The platform lies on the station's +x side.
    return Vector3::Dot(car.right(), station->ConvoyPointPos->right()) >= 0 ? 1.0f : -1.0f;
}

void GoodsController::SetCameraDrivers(bool enabled) {
    if (!cameraGame)
        return;
    engine::GameObject& camera = cameraGame->gameObject();
    // The camera leaves its parent before the flight, since a parent that moves or turns would
    // carry it off the path that LateUpdate sets.
    if (!enabled)
        cameraGame->SetParent(nullptr, true);
    if (auto* follow = camera.GetComponent<SmoothFollow3D>())
        follow->SetEnabled(enabled);
    // This driver is only ever switched off here. After the flight SetCamera picks the view, so
    // switching this one back on as well is left out.
    if (auto* viewPort = camera.GetComponent<ViewPortCamera>(); viewPort && !enabled)
        viewPort->SetEnabled(false);
    if (auto* showcase = camera.GetComponent<CameraController>())
        showcase->SetEnabled(enabled);
    // Back from the flight: the driving view the locomotive was in takes the camera again.
    auto* controller = engine::FindObjectOfType<MenuController>();
    if (VortTrainEngine* locomotive = controller ? controller->Locomotive() : nullptr;
        enabled && locomotive)
        locomotive->SetCamera(locomotive->cameraIndex);
}

void GoodsController::StartAnimations() {
    cameraPosition.clear();
    lookAt.clear();
    auto* controller = engine::FindObjectOfType<MenuController>();
    VortTrainEngine* locomotive = controller ? controller->Locomotive() : nullptr;
    if (locomotive)
        for (TrainJoint* car : locomotive->convoy) {
            // Empty slots and cars with a wagonMass of 0 get no camera point, so the lists can be
            // shorter than the convoy and their indexes are not convoy indexes.
            if (!car || car->wagonMass == 0)
                continue;
            std::optional<engine::Bounds> body = BodyBounds(car->gameObject(), false);
            // A car without measurable bounds is still passed, with its own position standing in
            // for the middle.
            const Vector3 middle = body ? body->center : car->transform().position();
            // On the platform side, beyond the scenes, so they stand in front of the wagon.
            const Vector3 side = car->transform().right() * PlatformSide(car->transform());
            lookAt.push_back(middle);
            cameraPosition.push_back(middle + side * kPassSide + Vector3::up * kPassHeight);
        }
    cameraInWagon = false;
    // With nothing to fly over or no camera, Finish runs at once, so onFinished can be called
    // before StartAnimations returns.
    if (cameraPosition.empty() || !cameraGame) {
        Finish();
        return;
    }
    // Set before the delay, so Flying() already reports true while LateUpdate still waits for
    // cameraCanMove.
    flying_ = true;
    MenuController::gameStatus = GameStatus::game_play;
    SetCameraDrivers(false);
    Invoke("started", kStartDelay);
}

void GoodsController::started() {
    // The points are stored in convoy order, so counting down flies from the rear to the front:
    // with 3 wagons the index goes 2, 1, 0 and ends at -1.
    waypointIndex = static_cast<int32_t>(cameraPosition.size()) - 1;
    // Two metres per second for each wagon, but at least 10: 4 wagons give 8 and are raised to 10,
    // 8 wagons give 16.
    walkingSpeed = std::max(2.0f * static_cast<float>(cameraPosition.size()), kMinWalkingSpeed);
    pointTime_ = 0;
    cameraCanMove = true;
    // The flight opens on the last wagon, wherever the station view left the camera.
    if (cameraGame && waypointIndex >= 0) {
        const auto last = static_cast<size_t>(waypointIndex);
        // The camera already stands on the last point, so the first LateUpdate counts it as
        // reached and moves on to the wagon in front.
        cameraGame->SetPosition(cameraPosition[last]);
        cameraGame->SetRotation(
            engine::Quaternion::LookRotation((lookAt[last] - cameraPosition[last]).Normalized()));
    }
}

void GoodsController::LateUpdate() {
    if (!cameraCanMove)
        return;
    // The index drops to -1 when the front point is passed, so the flight ends here on the
    // following frame, before the index is used to read the lists.
    if (waypointIndex < 0 || cameraPosition.empty() || !cameraGame) {
        Finish();
        return;
    }
    const float dt = engine::Time::deltaTime();
    const auto i = static_cast<size_t>(waypointIndex);
    engine::Transform& camera = *cameraGame;
    camera.SetPosition(
        Vector3::MoveTowards(camera.position(), cameraPosition[i], dt * walkingSpeed));
    const Vector3 toward = lookAt[i] - camera.position();
    // A zero vector has no direction to turn to, so the rotation is kept when the camera sits
    // exactly on the look-at point.
    if (toward.SqrMagnitude() > 0)
        camera.SetRotation(engine::Quaternion::Slerp(
            camera.rotation(), engine::Quaternion::LookRotation(toward.Normalized()),
            dt * lookAtSpeed * 0.3f));
    pointTime_ += dt;
    // The time limit is counted per point and starts again with each one, so a flight over 5
    // points takes at most about 15 seconds.
    if ((camera.position() - cameraPosition[i]).SqrMagnitude() < kArrivedSqr ||
        pointTime_ > kPointTimeLimit) {
        --waypointIndex;
        pointTime_ = 0;
    }
}

void GoodsController::Finish() {
    cameraCanMove = false;
    flying_ = false;
    waypointIndex = -1;
    cameraPosition.clear();
    lookAt.clear();
    SetCameraDrivers(true);
    // Called last, when the lists and flags are already reset, so the callback sees Flying() as
    // false and may start a new flight.
    if (onFinished)
        onFinished();
}

}  // namespace railmoor
