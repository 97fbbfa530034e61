#include "game/world/fall_around_camera.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace railmoor {

void FallAroundCamera::Place() {
    // Looked up each frame: the camera may change or go while the weather stays.
    if (const engine::Camera* camera = engine::Camera::main())
        transform().SetPositionAndRotation(
            camera->transform().position() + engine::Vector3{0, height, 0},
            engine::Quaternion::identity);
}

}  // namespace railmoor
