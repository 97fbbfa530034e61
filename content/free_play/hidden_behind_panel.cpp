/*
 * Checks late in each frame whether the panel is showing and sets the control's canvas group to
 * match.
 */
#include "content/free_play/hidden_behind_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace railmoor {

void HiddenBehindPanel::Awake() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_)
        group_ = gameObject().AddComponent<engine::CanvasGroup>();
}

bool HiddenBehindPanel::Covered() const {
    if (!panel || !panel->activeInHierarchy())
        return false;
    const auto* canvas = panel->GetComponentInParent<engine::Canvas>();
    // A panel with no canvas above it counts as covering.
    return !canvas || canvas->IsEnabled();
}

void HiddenBehindPanel::LateUpdate() {
    const bool covered = Covered();
    // This overwrites the alpha every frame, so other code cannot fade this group.
    group_->alpha = covered ? 0.0f : 1.0f;
    group_->interactable = group_->blocksRaycasts = !covered;
}

}  // namespace railmoor
