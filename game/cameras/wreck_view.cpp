#include "game/cameras/wreck_view.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/cameras/camera_rig.h"
#include "game/cameras/driving_views.h"
#include "game/cameras/dummy_follow.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/track/vort_train_engine.h"

namespace railmoor::WreckView {

namespace {

// Turns its object about the world's up axis, so a follow camera behind it circles.
class WreckSpin : public engine::Component {
  public:
    void Update() override {
        transform().SetRotation(engine::Quaternion::AngleAxis(kTurnRate * engine::Time::deltaTime(),
                                                              engine::Vector3::up) *
                                transform().rotation());
    }
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace

engine::Transform* Show(VortTrainEngine& locomotive) {
    // The far view first: it puts the body back on show and the cab away.
    DrivingViews::Set(locomotive, static_cast<int32_t>(CameraView::camera_smooth_follow_far));
    CameraRig rig = CameraRig::Main();
    if (!rig.camera)
        return nullptr;
    engine::Transform* convoy = locomotive.transform().parent();
    engine::GameObject* centre =
        engine::CreateGameObject(kCentreName, convoy ? convoy : &locomotive.transform());
    centre->transform().SetPosition(locomotive.transform().position());
    // Circling starts from where the camera looks now, so the cut keeps its bearing.
    centre->transform().SetRotation(
        engine::Quaternion::Euler(0, rig.transform().eulerAngles().y, 0));
    centre->AddComponent<DummyFollow>()->target = &locomotive.transform();
    centre->AddComponent<WreckSpin>();

    rig.camera->fieldOfView = kFieldOfView;
    rig.camera->nearClipPlane = 0.3f;
    if (rig.follow) {
        rig.follow->target = &centre->transform();
        rig.follow->distance = kDistance;
        rig.follow->height = kHeight;
        rig.follow->heightDamping = 2;
        rig.follow->rotationDamping = 3;
        rig.follow->smoothRotation = true;
        rig.follow->inGame = true;
    }
    return &centre->transform();
}

}  // namespace railmoor::WreckView
