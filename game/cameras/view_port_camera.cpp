/*
 * Holds its object at the world offset measured in Start, which needs the target set beforehand;
 * the offset does not turn with the target.
 */
#include "game/cameras/view_port_camera.h"

#include "engine/core/game_object.h"

namespace railmoor {

ViewPortCamera::ViewPortCamera() {
    RegisterMethod("Start", [this] { Start(); });
}

void ViewPortCamera::Start() {
    if (target)
        positionVariation = transform().position() - target->position();
}

void ViewPortCamera::Update() {
    if (!target)
        return;
    transform().SetPosition(target->position() + positionVariation);
    transform().LookAt(target->position());
}

}  // namespace railmoor
