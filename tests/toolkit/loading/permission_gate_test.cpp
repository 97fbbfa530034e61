/*
 * Tests the gate in the start scene that leads on to the loading scene. Left alone, it moves on
 * one frame after the start scene is up; the tests also call its dialog and reply methods
 * directly, in place of a real permission request. The gate and its dialogs belong to the start
 * scene, so a test has to read them before it runs the frame that switches scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "toolkit/nuv_android_permissions.h"

namespace railmoor {
namespace {

class PermissionGateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder runs when the scene is loaded, not here, so `gate` stays null until the
        // frame at the end of SetUp.
        engine::SceneManager::Register("Start", 0, [this](engine::Scene& scene) {
            gate = scene.CreateObject("Gate")->AddComponent<NuvAndroidPermissions>();
            gate->askPermissionDialog = scene.CreateObject("Ask");
            gate->openSettingsDialog = scene.CreateObject("Settings");
            gate->warning = scene.CreateObject("Warning");
            for (engine::GameObject* dialog :
                 {gate->askPermissionDialog, gate->openSettingsDialog, gate->warning})
                dialog->SetActive(false);
        });
        engine::SceneManager::Register("LoadingScene", 1, [](engine::Scene&) {});
        engine::SceneManager::LoadScene(0);
        // Exactly one frame: it makes "Start" active and fills in `gate`, while a second one would
        // already switch to the loading scene.
        runtime.Frame(0.02);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    engine::Runtime runtime;
    NuvAndroidPermissions* gate = nullptr;
};

TEST_F(PermissionGateTest, TheStartSceneGoesStraightToTheLoadingScene) {
    ASSERT_EQ(Active(), "Start");
    runtime.Frame(0.02);
    EXPECT_EQ(Active(), "LoadingScene");
}

TEST_F(PermissionGateTest, ClosingHidesEveryDialogAndLoads) {
    // The fixture leaves the dialogs hidden, so they are opened first; otherwise the checks below
    // would pass without any closing.
    for (engine::GameObject* dialog :
         {gate->askPermissionDialog, gate->openSettingsDialog, gate->warning})
        dialog->SetActive(true);
    gate->CloseDialogAndStartLoading();
    EXPECT_FALSE(gate->askPermissionDialog->activeSelf());
    EXPECT_FALSE(gate->openSettingsDialog->activeSelf());
    EXPECT_FALSE(gate->warning->activeSelf());
    runtime.Frame(0.02);
    EXPECT_EQ(Active(), "LoadingScene");
}

// Pairs a reply with the dialog it should open. The two flags exclude each other: a plain denial
// can be asked again, a permanent one has to be changed in the settings.
struct Denial {
    const char* message;
    bool ask;
    bool settings;
};

TEST_F(PermissionGateTest, ADenialShowsTheWarningWithTheDialogThatFits) {
    // Both rows run on the same gate with no reset between them, so the second also proves that
    // the settings dialog opened by the first is closed again.
    for (Denial d : {Denial{"PERMISSION_FOREVER_DENIED", false, true},
                     Denial{"PERMISSION_DENIED", true, false}}) {
        // A new capture per row ties the logged message to its own call.
        engine::LogCapture log;
        gate->PermissionRequestCallback(false, d.message);
        EXPECT_EQ(gate->askPermissionDialog->activeSelf(), d.ask) << d.message;
        EXPECT_EQ(gate->openSettingsDialog->activeSelf(), d.settings) << d.message;
        EXPECT_TRUE(gate->warning->activeSelf()) << d.message;
        EXPECT_TRUE(log.Contains(std::string("PermissionRequestCallback: ") + d.message));
    }
}

TEST_F(PermissionGateTest, AGrantClosesTheDialogsAndLoads) {
    // The denial opens the warning and the ask dialog, which gives the grant something to close.
    gate->PermissionRequestCallback(false, "PERMISSION_DENIED");
    gate->PermissionRequestCallback(true, "PERMISSION_GRANTED");
    EXPECT_FALSE(gate->warning->activeSelf());
    EXPECT_FALSE(gate->askPermissionDialog->activeSelf());
    runtime.Frame(0.02);
    EXPECT_EQ(Active(), "LoadingScene");
}

TEST_F(PermissionGateTest, AskingAndOpeningSettingsDoNothingInAnUnsplitGame) {
    gate->AskPermission();
    gate->OpenSettings();
    EXPECT_FALSE(gate->warning->activeSelf());
    // No delayed call may be left waiting either, since it would act some frames after
    // AskPermission had returned.
    EXPECT_FALSE(gate->IsInvoking("AskPermission"));
}

}  // namespace
}  // namespace railmoor
