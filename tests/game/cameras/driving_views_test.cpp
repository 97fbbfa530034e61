/*
 * Checks how a view index chosen on the locomotive turns into camera state: clip plane, field of
 * view, parent, overlay and which behaviour is enabled. A table drives the views one after another
 * on the same scene, so each view must also undo what the one before it set. Further tests cover
 * the order in which the button steps through the views, and the temporary close view that a
 * tunnel trigger imposes and then takes back.
 */
#include "game/cameras/driving_views.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/cameras/tunel_trigger.h"
#include "tests/game/cameras/camera_fixture.h"

namespace railmoor::camera_testing {
namespace {

struct ViewCase {
    int32_t view;
    float nearPlane, fieldOfView;
    bool followOn, viewPortOn, childOfPivot, overlayShown;
    float followDistance, followHeight;  // when the follow is on
};

// In row 4, for example, the near plane is 5, the field of view 40, and the follow keeps 125 away
// and 100 up. Zeros in the last two columns are not compared, because followOn is false there.
const ViewCase kViews[] = {
    {0, 1, 60, true, false, false, false, 24, 8},    {1, 1, 60, false, false, true, false, 0, 0},
    {2, 2, 60, false, true, false, false, 0, 0},     {3, 1, 60, false, false, true, true, 0, 0},
    {4, 5, 40, true, false, false, false, 125, 100}, {5, 1, 60, true, false, false, false, -20, 8},
    {6, 1, 60, true, false, false, false, 20, 8},
};

class DrivingViewsTest : public CameraTest {};

TEST_F(DrivingViewsTest, EachViewSetsUpTheCameraItsOwnWay) {
    // View 6 follows the last wagon, so the convoy must not be empty before the loop reaches that
    // row.
    AddWagon();
    engine::GameObject* overlay = engine::CreateGameObject("Overlay");
    overlays->listOfCabs = {overlay};
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.view);
        e->SetCamera(c.view);
        EXPECT_EQ(e->cameraIndex, c.view);
        EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearPlane);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView);
        EXPECT_EQ(follow->IsEnabled(), c.followOn);
        EXPECT_EQ(viewPort->IsEnabled(), c.viewPortOn);
        EXPECT_EQ(camera->transform().parent() == &pivot->transform(), c.childOfPivot);
        EXPECT_EQ(overlay->activeSelf(), c.overlayShown);
        for (engine::GameObject* cab : controller->cabs) {
            // For the cab view this test makes no claim about which interior is shown.
            if (c.view != 3) {
                EXPECT_FALSE(cab->activeSelf()) << "only the cab view shows a cab";
            }
        }
        if (c.followOn) {
            EXPECT_FLOAT_EQ(follow->distance, c.followDistance);
            EXPECT_FLOAT_EQ(follow->height, c.followHeight);
            // back() is the tail of the convoy; the other following views aim at the locomotive's
            // pivot.
            const engine::Transform* target =
                c.view == 6 ? &e->convoy.back()->transform() : &pivot->transform();
            EXPECT_EQ(follow->target, target);
        }
        // The fixed views sit exactly 2 above the pivot, with no offset left over from the view
        // before.
        if (c.childOfPivot) {
            EXPECT_EQ(camera->transform().localPosition(), (engine::Vector3{0, 2, 0}));
        }
    }
    // The frontal view rides rigidly in front; the last-wagon view starts following at once.
    e->SetCamera(5);
    // View 5 switches smooth rotation off, which is what gives the last check of this test
    // something to detect.
    EXPECT_FALSE(follow->smoothRotation);
    e->SetCamera(6);
    EXPECT_TRUE(follow->inGame);
    // The view-port view keeps the offset it was placed at: 7.5 up and 15 behind the pivot.
    e->SetCamera(2);
    EXPECT_EQ(viewPort->target, &pivot->transform());
    EXPECT_LT((viewPort->positionVariation - engine::Vector3{0, 7.5f, -15}).Magnitude(), 1e-3f);
    EXPECT_TRUE(follow->smoothRotation) << "the start-up message turned smooth rotation back on";
}

TEST_F(DrivingViewsTest, TheButtonCyclesAndWrapsAndTheLastWagonViewNeedsAWagon) {
    struct WrapCase {
        bool withWagon;
        int32_t from, to;
    };
    // Without a wagon, 5 steps to 6, which needs one, and so lands on 0; from -1 the step itself
    // gives 0. Rows with a wagon come first and share one, since AddWagon runs only while the
    // convoy is empty.
    const WrapCase cases[] = {{true, 0, 1},  {true, 5, 6},  {true, 6, 0},
                              {false, 5, 0}, {false, 6, 0}, {false, -1, 0}};
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withWagon << " " << c.from);
        if (c.withWagon && e->convoy.empty())
            AddWagon();
        if (!c.withWagon)
            e->convoy.clear();
        // The index is written directly, so the step starts from a chosen number without setting
        // up that view, even for -1.
        e->cameraIndex = c.from;
        e->OnButtonChangeCameraDown();
        EXPECT_EQ(e->cameraIndex, c.to);
    }
    // Indices outside 0 to 6 fall back to view 0 and are not wrapped: 12 gives 0, not 5.
    for (int32_t index : {0, 7, 12, -3}) {
        e->SetCamera(index);
        EXPECT_EQ(e->cameraIndex, 0) << index;
    }
    e->ActivateGameCameras();
    EXPECT_EQ(e->cameraIndex, 0);
}

TEST_F(DrivingViewsTest, ATunnelSwitchesTheOutsideViewsToTheCloseViewAndBack) {
    // The locomotive's trigger box on its kinematic body, as the templates build it.
    auto* body = locomotive->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* box = locomotive->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {3, 4, 10};
    engine::GameObject* tunnel = engine::CreateGameObject("Tunnel");
    tunnel->transform().SetPosition({0, 0, 200});
    tunnel->AddComponent<engine::BoxCollider>()->isTrigger = true;
    tunnel->GetComponent<engine::BoxCollider>()->size = {10, 10, 60};
    tunnel->AddComponent<TunelTrigger>();

    // switched tells whether entering the tunnel moves the camera to the close view; either way
    // the chosen index has to survive.
    struct TunnelCase {
        int32_t view;
        bool switched;
    };
    for (TunnelCase c : {TunnelCase{0, true}, TunnelCase{1, true}, TunnelCase{2, false},
                         TunnelCase{3, false}, TunnelCase{4, false}, TunnelCase{5, true}}) {
        SCOPED_TRACE(c.view);
        // Positions 100 and 300 are each 100 from the tunnel's centre. The boxes are 60 and 10
        // long, so they stop touching beyond 35, and every case starts and ends outside.
        locomotive->transform().SetPosition({0, 0, 100});
        Frames(2);
        e->SetCamera(c.view);
        // Taken after the view is set and before the tunnel is entered, so these are the values
        // that leaving must restore.
        const float nearOutside = camera->nearClipPlane;
        const bool followOutside = follow->IsEnabled();
        locomotive->transform().SetPosition({0, 0, 200});
        Frames(2);
        // The trigger remembers the view on entry even when it leaves the camera alone.
        EXPECT_EQ(TunelTrigger::lastCameraIndex, c.view);
        EXPECT_EQ(e->cameraIndex, c.view) << "the tunnel view is no view of the cycle";
        if (c.switched) {
            EXPECT_EQ(camera->transform().parent(), &pivot->transform());
            EXPECT_EQ(camera->transform().localPosition(), (engine::Vector3{0, 4, -8.5f}));
            EXPECT_FALSE(follow->IsEnabled());
        } else {
            EXPECT_FLOAT_EQ(camera->nearClipPlane, nearOutside);
        }
        locomotive->transform().SetPosition({0, 0, 300});
        Frames(2);
        EXPECT_EQ(e->cameraIndex, c.view);
        EXPECT_EQ(follow->IsEnabled(), followOutside) << "the view from before is back";
        EXPECT_FLOAT_EQ(camera->nearClipPlane, nearOutside);
    }
}

}  // namespace
}  // namespace railmoor::camera_testing
