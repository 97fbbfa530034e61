/*
 * Applies the pose to the camera every frame and then saves it, so changes to pos and rot made
 * while running are kept; until both locomotive and camera are found, nothing is applied or saved.
 */
#include "game/world/camera_screen_shoot.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

void CameraScreenShoot::Start() {
    pose_.Load("", pos, rot);
}

void CameraScreenShoot::Update() {
    auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
    auto* camera = GetComponent<engine::Camera>();
    if (!locomotive || !camera)
        return;
    camera->fieldOfView = fd;
    if (transform().parent() != &locomotive->transform())
        transform().SetParent(&locomotive->transform(), false);
    transform().SetLocalPosition(pos);
    transform().SetLocalEulerAngles(rot);
    pose_.Save(pos, rot);
    // Runs in both states: clearing prepareForScreen activates the listed objects again.
    for (const std::string& name : lst)
        if (engine::GameObject* object = gameObject().scene().Find(name, true))
            object->SetActive(!prepareForScreen);
}

}  // namespace railmoor
