/*
 * Turns zoom steps, pinches and wheel turns into a scale and a position for the map content. The
 * step methods change _zoom and leave the position to OnScroll, while ZoomAbout works out its own;
 * both end in Apply, which sets the scale and the detail display. _lastValue holds the scale
 * applied last, and OnScroll compares against it to tell zooming in from zooming out.
 */
#include "game/menus/slider_zoom_controller_behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/mini_map_city_button_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

void SetInteractable(engine::Button* button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

}  // namespace

SliderZoomControllerBehaviour::SliderZoomControllerBehaviour() {
    RegisterMethod(messages::kZoomIn, [this] { ZoomIn(); });
    RegisterMethod(messages::kZoomOut, [this] { ZoomOut(); });
}

void SliderZoomControllerBehaviour::ZoomIn() {
    _zoom += 1;
    // A pinch can leave _zoom between steps, so a step may overshoot: 3.5 goes to 4.5 and is cut
    // back to 4.
    if (_zoom >= kMaxZoom) {
        _zoom = kMaxZoom;
        SetInteractable(buttonZoomIn, false);
    }
    SetInteractable(buttonZoomOut, true);
    OnScroll();
}

void SliderZoomControllerBehaviour::ZoomOut() {
    _zoom -= 1;
    if (_zoom <= kMinZoom) {
        _zoom = kMinZoom;
        SetInteractable(buttonZoomOut, false);
    }
    SetInteractable(buttonZoomIn, true);
    OnScroll();
}

void SliderZoomControllerBehaviour::ZoomToTrain() {
    _zoom = kMaxZoom;
    SetInteractable(buttonZoomIn, false);
    SetInteractable(buttonZoomOut, true);
    OnScroll();
}

void SliderZoomControllerBehaviour::OnScroll() {
    const float s = _zoom * kScalePerStep;
    if (content) {
        // Must be compared before Apply overwrites _lastValue. Going out from step 4 to 3 gives s
        // = 5.1, and a lerp of 1 / 5.1 takes about a fifth off the offset; the lowest step drops
        // it entirely. An unchanged scale counts as zooming in and centres on the marker again.
        if (s < _lastValue) {
            content->SetAnchoredPosition(
                _zoom > kMinZoom ? engine::Vector2::LerpUnclamped(content->anchoredPosition(),
                                                                  engine::Vector2::zero, 1 / s)
                                 : engine::Vector2::zero);
        } else if (trainIcon) {
            content->SetAnchoredPosition(trainIcon->anchoredPosition() * -s);
        }
    }
    Apply(s);
}

void SliderZoomControllerBehaviour::ZoomAbout(float factor, engine::Vector2 screen) {
    const float zoom = std::clamp(_zoom * factor, kMinZoom, kMaxZoom);
    if (!content || zoom == _zoom)
        return;
    const float s = content->transform().localScale().x;
    const float next = zoom * kScalePerStep;
    engine::RectTransform* parent = content->parentRectTransform();
    engine::Vector2 point;
    if (parent && s > 0 && parent->ScreenPointToLocal(screen, point)) {
        // The content's pivot moves so that the point under the fingers stays under them.
        const engine::Vector2 pivot = content->localPlacement();
        // With the pivot at 20, the point at 100 and the scale doubling, the pivot moves to 100 -
        // 80 * 2 = -60; the point, now 160 from it, is at 100 again.
        const engine::Vector2 moved = point - (point - pivot) * (next / s);
        content->SetAnchoredPosition(content->anchoredPosition() + (moved - pivot));
    }
    // Set before Apply, which reads it to decide whether the details show.
    _zoom = zoom;
    SetInteractable(buttonZoomIn, _zoom < kMaxZoom);
    SetInteractable(buttonZoomOut, _zoom > kMinZoom);
    Apply(next);
}

void SliderZoomControllerBehaviour::Apply(float s) {
    if (content) {
        content->transform().SetLocalScale({s, s, s});
        // The city buttons keep their size on screen, so they stay easy to press at every step.
        for (CityButtonBehaviour* button :
             content->gameObject().GetComponentsInChildren<CityButtonBehaviour>(true)) {
            // Cancels the content's scale down to that of the first step: at 6.8 this is 0.25, and
            // 6.8 * 0.25 = 1.7.
            const float keep = kScalePerStep / s;
            button->transform().SetLocalScale({keep, keep, keep});
        }
    }
    _lastValue = s;
    if (imageManager) {
        imageManager->showDetail = _zoom >= kMaxZoom;
        imageManager->ShowMiniMapDetails();
    }
}

}  // namespace railmoor
