/*
 * Aims afresh at the main camera in each LateUpdate before adding the extra turn, so the turn does
 * not build up.
 */
#include "game/cameras/face_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace railmoor {

void FaceCamera::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    transform().LookAt(camera->transform().position());
    transform().Rotate({x, y, z});
}

}  // namespace railmoor
