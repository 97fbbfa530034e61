/*
 * Fills the start scene with a camera that clears to a dark colour and an object carrying the
 * permission component, which is given three hidden placeholder objects as its dialogs.
 */
#include "content/start/start_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "toolkit/nuv_android_permissions.h"

namespace railmoor {

void BuildStartScene(engine::Scene& scene) {
    auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.04f, 0.06f, 0.1f, 1};
    auto* gate = scene.CreateObject("Permissions")->AddComponent<NuvAndroidPermissions>();
    // The dialogs of a split game; this one never shows them.
    auto dialog = [&scene](const char* name) {
        engine::GameObject* object = scene.CreateObject(name);
        object->SetActive(false);
        return object;
    };
    // The component's three dialog fields get real but inactive objects, so they are never left
    // unset.
    gate->askPermissionDialog = dialog("AskPermissionDialog");
    gate->openSettingsDialog = dialog("OpenSettingsDialog");
    gate->warning = dialog("Warning");
}

}  // namespace railmoor
