/*
 * Fits the panel's width to its content late in each frame; minWidth must not exceed maxWidth, as
 * std::clamp requires.
 */
#include "content/free_play/slot_panel_fit.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace railmoor {

void SlotPanelFit::LateUpdate() {
    if (!content)
        return;
    engine::RectTransform& panel = engine::RectTransform::Of(gameObject());
    // With the default limits, a content 100 wide gives 132, raised to 360.
    const float width = std::clamp(content->rect().width + margin, minWidth, maxWidth);
    engine::Vector2 size = panel.sizeDelta();
    if (size.x != width) {
        size.x = width;
        panel.SetSizeDelta(size);
    }
}

}  // namespace railmoor
