/*
 * Compares the row's position and width with the viewport to find what is hidden at each end;
 * presses and the arrows' visibility both rest on that measure.
 */
#include "content/free_play/carousel_arrows.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace railmoor {
namespace {

// Less than this beyond an end counts as none.
constexpr float kSlack = 1;

}  // namespace

// A row 2000 wide at x -316 in a view of 1280 gives 316 before and 404 after.
CarouselArrows::Overhang CarouselArrows::Measure() const {
    if (!scroll || !scroll->content || !scroll->viewport)
        return {0, 0};
    const float x = scroll->content->anchoredPosition().x;
    const float row = scroll->content->rect().width;
    const float view = scroll->viewport->rect().width;
    return {std::max(-x, 0.0f), std::max(x + row - view, 0.0f)};
}

void CarouselArrows::Scroll(int direction) {
    const Overhang o = Measure();
    // Clamped, so the last press stops at the row's end.
    const float by = direction > 0 ? std::min(step, o.after) : -std::min(step, o.before);
    if (by == 0)
        return;
    // Leftover glide would otherwise carry the row past the new place.
    scroll->StopMovement();
    engine::Vector2 p = scroll->content->anchoredPosition();
    scroll->content->SetAnchoredPosition({p.x - by, p.y});
}

void CarouselArrows::LateUpdate() {
    const bool scrolls = scroll && scroll->horizontal;
    const Overhang o = Measure();
    if (left)
        left->SetActive(scrolls && o.before > kSlack);
    if (right)
        right->SetActive(scrolls && o.after > kSlack);
}

}  // namespace railmoor
