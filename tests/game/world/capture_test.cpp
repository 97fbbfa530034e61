/*
 * Tests the helpers for taking pictures and videos: file naming, the delayed screenshot, zoom and
 * pan, stored camera poses, the camera on the locomotive and the flying dummy. A test builds a
 * small scene, steps the runtime in frames of 0.02 s and then reads transforms, preferences or
 * queued capture requests. The fixture gives it in-memory preferences, a data folder of its own
 * and an empty request queue, since these are reached through static calls and not through the
 * scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/data_dir.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/screen_capture.h"
#include "game/track/vort_train_engine.h"
#include "game/world/camera_screen_shoot.h"
#include "game/world/camera_video.h"
#include "game/world/save_my_last_position.h"
#include "game/world/take_screen_shot.h"
#include "game/world/test_zoom.h"
#include "toolkit/pref_keys.h"

using namespace railmoor;
using engine::Vector3;

namespace {

class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        // The test name in the folder name keeps the tests of this fixture out of each other's
        // files.
        folder = std::filesystem::temp_directory_path() /
                 ("railmoor_capture_" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left files here, and a leftover ScreenshotFront.png would
        // turn the expected name into ScreenshotFront-2.png.
        std::filesystem::remove_all(folder);
        engine::SetDataDirectoryOverride(folder);
        // Drops requests still queued from earlier, which would upset the checks on HasRequests
        // and on the number asked for.
        engine::ScreenCapture::TakeRequests();
    }
    void TearDown() override {
        engine::SetDataDirectoryOverride({});
        std::filesystem::remove_all(folder);
        engine::prefs::Close();
    }
    // A locomotive object: the capture cameras only look for its component.
    engine::GameObject* Locomotive(Vector3 at) {
        engine::GameObject* loco = engine::CreateGameObject("Locomotive");
        // The object sleeps while the component is added and disabled, so the engine component is
        // already off when the object wakes. The cameras can find it, and it does not drive the
        // object away from its place.
        loco->SetActive(false);
        loco->AddComponent<VortTrainEngine>()->SetEnabled(false);
        loco->SetActive(true);
        loco->transform().SetPosition(at);
        return loco;
    }
    std::filesystem::path folder;
    engine::Runtime runtime;
};

}  // namespace

TEST_F(CaptureTest, CaptureNamesKeepOnlySafeCharactersAndNeverOverwrite) {
    struct Case {
        const char* name;
        const char* file;
    };
    // Letters, digits, hyphens and underscores stay; dots, slashes, colons, blanks and control
    // characters go. With the separators gone, "../../etc/passwd" cannot lead out of the folder.
    // The folder does not exist yet, so no name is taken and no number is added.
    for (Case c : std::vector<Case>{{"Front", "ScreenshotFront.png"},
                                    {"../../etc/passwd", "Screenshotetcpasswd.png"},
                                    {"C:\\cab view", "ScreenshotCcabview.png"},
                                    {"tab\there\nnew-line_1", "Screenshottabherenew-line_1.png"},
                                    {"", "Screenshot.png"}})
        EXPECT_EQ(CaptureFile(folder, c.name), folder / c.file) << c.name;

    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is on disk before
    // CaptureFile looks for a free name. Numbering starts at 2.
    std::ofstream(folder / "ScreenshotFront.png") << "x";
    EXPECT_EQ(CaptureFile(folder, "Front"), folder / "ScreenshotFront-2.png");
    std::ofstream(folder / "ScreenshotFront-2.png") << "x";
    EXPECT_EQ(CaptureFile(folder, "Front"), folder / "ScreenshotFront-3.png");
}

TEST_F(CaptureTest, TheScreenshotIsAskedForHalfASecondInIntoTheCaptureFolder) {
    auto* shot = engine::CreateGameObject("Shots")->AddComponent<TakeScreenShot>();
    shot->list = {"Back", "Front"};
    shot->pos = 1;
    for (int i = 0; i < 20; ++i)  // 0.4 s
        runtime.Frame(0.02);
    EXPECT_FALSE(engine::ScreenCapture::HasRequests());
    // Ten more frames bring the time to 0.6 s, past the half second.
    for (int i = 0; i < 10; ++i)
        runtime.Frame(0.02);
    // Taking the requests also empties the queue, so the last check of this test sees only what
    // the two bad indices below might add.
    std::vector<std::filesystem::path> asked = engine::ScreenCapture::TakeRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], engine::DataDirectory() / "captures" / "ScreenshotFront.png");
    EXPECT_TRUE(std::filesystem::is_directory(CaptureFolder()));

    // These lie just outside the list of two names at either end: SaveScreen returns an empty path
    // and asks for nothing.
    for (int index : {-1, 2}) {
        shot->pos = index;
        EXPECT_TRUE(shot->SaveScreen().empty()) << index;
    }
    EXPECT_FALSE(engine::ScreenCapture::HasRequests());
}

TEST_F(CaptureTest, TheWheelZoomsWithinItsLimitsAndTheArrowsPan) {
    auto* camera = engine::CreateGameObject("Cam")->AddComponent<engine::Camera>();
    camera->gameObject().AddComponent<TestZoom>();
    struct Case {
        float fov, wheel, after;
    };
    // One notch changes the field of view by 2.5 degrees, and a positive wheel narrows it: 30
    // becomes 27.5. The range runs from 5 to 62.5, and a notch at either limit changes nothing.
    for (Case c : std::vector<Case>{{7.5f, 1, 5},
                                    {5, 1, 5},
                                    {60, -1, 62.5f},
                                    {62.5f, -1, 62.5f},
                                    {30, 1, 27.5f},
                                    {30, -1, 32.5f}}) {
        camera->fieldOfView = c.fov;
        engine::Input::AddMouseScroll(c.wheel);
        runtime.Frame(0.02);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.after) << c.fov << " " << c.wheel;
    }
    camera->fieldOfView = 40;
    engine::Input::SetKey("right", true);
    engine::Input::SetKey("up", true);  // the first matching input only
    runtime.Frame(0.02);
    EXPECT_TRUE(camera->transform().position().ApproxEquals({4, 0, 0}));
    // Key state is not part of the fixture, so held keys are let go here and cannot pan a camera
    // in a later test.
    engine::Input::ReleaseAll();
}

TEST_F(CaptureTest, KeptPosesStartFromTheAuthoredPoseAndComeBackOnTheNextRun) {
    engine::GameObject* object = engine::CreateGameObject("Cam1");
    object->transform().SetLocalPosition({1, 2, 3});
    object->transform().SetLocalEulerAngles({0, 90, 0});
    auto* keeper = object->AddComponent<SaveMyLastPosition>();
    runtime.Frame(0.02);
    // Key indices 0 to 2 hold the position and those from 3 on the Euler angles, so index 4 is the
    // turn of 90 degrees about y.
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::PoseKey("Cam1", 0)), 1) << "authored, stored";
    EXPECT_NEAR(engine::prefs::GetFloat(keys::PoseKey("Cam1", 4)), 90, 1e-3f);
    EXPECT_TRUE(object->transform().localPosition().ApproxEquals({1, 2, 3})) << "not zeroed";
    keeper->pos = {5, 6, 7};  // adjusted while running
    runtime.Frame(0.02);
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::PoseKey("Cam1", 2)), 7);
    // Destroying the first object frees its name, so the next "Cam1" reads the plain keys. The
    // preferences stay open in between, which is how a second run is played out here.
    engine::DestroyImmediate(object);

    // The next run: the kept pose wins over the authored one. A second object of the same
    // name gets its own keys.
    engine::GameObject* again = engine::CreateGameObject("Cam1");
    again->AddComponent<SaveMyLastPosition>();
    engine::GameObject* twin = engine::CreateGameObject("Cam1");
    twin->transform().SetLocalPosition({9, 9, 9});
    twin->AddComponent<SaveMyLastPosition>();
    runtime.Frame(0.02);
    EXPECT_TRUE(again->transform().localPosition().ApproxEquals({5, 6, 7}));
    EXPECT_TRUE(twin->transform().localPosition().ApproxEquals({9, 9, 9}));
    // The plain keys belong to the living first object, so the twin stores under "Cam1#2" and
    // neither overwrites the other.
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::PoseKey("Cam1#2", 0)), 9);
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::PoseKey("Cam1", 0)), 5) << "not overwritten";
}

TEST_F(CaptureTest, TheScreenshotCameraRidesOnTheLocomotiveAndHidesTheListedObjects) {
    engine::GameObject* loco = Locomotive({10, 0, 20});
    engine::GameObject* hud = engine::CreateGameObject("HUD");
    auto* camera = engine::CreateGameObject("ShotCam")->AddComponent<engine::Camera>();
    auto* shooter = camera->gameObject().AddComponent<CameraScreenShoot>();
    shooter->lst = {"HUD"};
    shooter->prepareForScreen = true;
    runtime.Frame(0.02);
    // First run: every key absent, the pose zero: at the locomotive's origin, looking ahead.
    EXPECT_EQ(camera->transform().parent(), &loco->transform());
    EXPECT_TRUE(camera->transform().position().ApproxEquals({10, 0, 20}));
    EXPECT_TRUE(camera->transform().forward().ApproxEquals(loco->transform().forward()));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35);
    EXPECT_TRUE(engine::prefs::HasKey("posX"));
    EXPECT_FALSE(hud->activeSelf());
    shooter->prepareForScreen = false;
    runtime.Frame(0.02);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(CaptureTest, TheVideoDummyFliesToItsTargetAndStartsAgainEvenWhenFast) {
    Locomotive({0, 0, 0});
    engine::GameObject* rig = engine::CreateGameObject("Rig");
    engine::GameObject* dummy = engine::CreateGameObject("Dummy", &rig->transform());
    engine::CreateGameObject("Target")->transform().SetPosition({0, 0, 100});
    auto* camera = engine::CreateGameObject("VideoCam")->AddComponent<engine::Camera>();
    auto* video = camera->gameObject().AddComponent<CameraVideo>();
    video->movingDummie = "Dummy";
    video->targetPosition = "Target";
    video->moveCamera = true;
    // The step per frame is speed times 100 times 0.02 s: 1 unit at 0.5, and 4 units at the speed
    // of 2 set further down.
    video->speed = 0.5f;  // 50 units a second, 1 a frame
    runtime.Frame(0.02);  // finds the locomotive, nothing else
    EXPECT_EQ(camera->transform().parent(), nullptr);
    runtime.Frame(0.02);
    EXPECT_EQ(camera->transform().parent(), &dummy->transform());
    EXPECT_GT(dummy->transform().position().z, 0.5f);

    // 4 units a frame against an arrival sphere of 3: from 98 it would hop to 102 and back.
    video->speed = 2;
    // At 98 the dummy is 2 units from the target and already inside the arrival sphere, so the
    // next frame must send it home instead of moving it on.
    dummy->transform().SetPosition({0, 0, 98});
    runtime.Frame(0.02);
    EXPECT_TRUE(dummy->transform().localPosition().ApproxEquals(Vector3::zero)) << "back home";
    runtime.Frame(0.02);
    EXPECT_NEAR(dummy->transform().position().z, 4, 1e-3f) << "and off again";
}
