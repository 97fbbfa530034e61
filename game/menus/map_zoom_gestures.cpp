/*
 * Polls once a frame for a pinch or wheel gesture and passes its factor and centre on to the zoom
 * controller.
 */
#include "game/menus/map_zoom_gestures.h"

#include "engine/core/game_object.h"
#include "engine/input/pinch_gesture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/slider_zoom_controller_behaviour.h"

namespace railmoor {

void MapZoomGestures::Update() {
    if (!zoom || !viewport || !viewport->gameObject().activeInHierarchy())
        return;
    const auto* canvas = viewport->gameObject().GetComponentInParent<engine::Canvas>();
    // A disabled canvas hides the map while its objects stay active, so the check above would miss
    // it.
    if (canvas && !canvas->IsEnabled())
        return;
    const std::optional<engine::Input::Zoom> gesture = engine::Input::CurrentZoom(kWheelStepFactor);
    if (!gesture || !viewport->ContainsScreenPoint(gesture->centre))
        return;
    zoom->ZoomAbout(gesture->factor, gesture->centre);
}

}  // namespace railmoor
