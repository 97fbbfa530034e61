/*
 * Switches the start scene's dialogs and moves on to the loading scene. Start does so at once,
 * while a permission result enters through PermissionRequestCallback, which either takes the same
 * exit or chooses the dialog to show. The dialog pointers may be null, because Show skips those.
 */
#include "toolkit/nuv_android_permissions.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "toolkit/nuv_build_config.h"

namespace railmoor {
namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

NuvAndroidPermissions::NuvAndroidPermissions() {
    // OpenSettings schedules AskPermission by this string, so the two spellings must stay the
    // same.
    RegisterMethod("AskPermission", [this] { AskPermission(); });
}

void NuvAndroidPermissions::Start() {
    CloseDialogAndStartLoading();
}

void NuvAndroidPermissions::CloseDialogAndStartLoading() {
    Show(warning, false);
    Show(askPermissionDialog, false);
    Show(openSettingsDialog, false);
    engine::SceneManager::LoadScene(kLoadingScene);
}

void NuvAndroidPermissions::PermissionRequestCallback(bool status, const std::string& message) {
    engine::log::Info("PermissionRequestCallback: " + message);
    if (status) {
        CloseDialogAndStartLoading();
        return;
    }
    // Only a message exactly equal to kForeverDenied leads to the settings dialog; any other
    // refusal shows the dialog that asks again. The warning goes with both.
    bool forever = message == kForeverDenied;
    Show(askPermissionDialog, !forever);
    Show(openSettingsDialog, forever);
    Show(warning, true);
}

void NuvAndroidPermissions::AskPermission() {
    if (NuvBuildConfig::SPLIT_ANDROID_BINARY)
        Show(warning, true);
}

void NuvAndroidPermissions::OpenSettings() {
    if (!NuvBuildConfig::SPLIT_ANDROID_BINARY)
        return;
    // The desktop and test players have no Android runtime to take the settings intent.
    engine::log::Error("NuvAndroidPermissions: no Android runtime to open the app's settings");
    Invoke("AskPermission", kAskAgainDelay);
}

}  // namespace railmoor
