/*
 * Zooms the camera or pans the object, one or the other in a frame.
 */
#include "game/world/test_zoom.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace railmoor {

void TestZoom::Update() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera)
        return;
    float& fov = camera->fieldOfView;
    float scroll = engine::Input::mouseScrollDelta();
    // Close views pan more slowly: 6 units a frame at 60 degrees, 1 at 10.
    float pan = fov / 10;
    if (scroll > 0) {
        // The limit is tested before the step, so 7.5 still goes to 5; a scroll refused here still
        // keeps the arrow keys from acting.
        if (fov >= kNarrowest)
            fov -= kStep;
    } else if (scroll < 0) {
        if (fov <= kWidest)
            fov += kStep;
    } else if (engine::Input::GetKey("right")) {
        transform().Translate({pan, 0, 0});
    } else if (engine::Input::GetKey("left")) {
        transform().Translate({-pan, 0, 0});
    } else if (engine::Input::GetKey("up")) {
        transform().Translate({0, pan, 0});
    } else if (engine::Input::GetKey("down")) {
        transform().Translate({0, -pan, 0});
    }
}

}  // namespace railmoor
