#pragma once
// The start scene's permission gate. Only a game split into an application file and a separate
// data file needs the storage permission; this one is not split, so the gate goes straight on to
// the loading scene. The dialogs and the callback are the receiving end of a permission request
// for builds that are.
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class NuvAndroidPermissions : public engine::Component {
  public:
    static constexpr const char* kForeverDenied = "PERMISSION_FOREVER_DENIED";
    static constexpr const char* kLoadingScene = "LoadingScene";
    // Seconds after the settings page opens before the permission is asked for again.
    static constexpr float kAskAgainDelay = 1;

    engine::GameObject* askPermissionDialog = nullptr;
    engine::GameObject* openSettingsDialog = nullptr;
    engine::GameObject* warning = nullptr;

    NuvAndroidPermissions();
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void CloseDialogAndStartLoading();
    void PermissionRequestCallback(bool status, const std::string& message);
    void AskPermission();
    void OpenSettings();
};

}  // namespace railmoor
