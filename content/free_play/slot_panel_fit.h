#pragma once
// Sizes the wagon slot panel to the selected train: a two-slot train gets a short bar, a
// twenty-slot one the full width with the rest scrolling, so no dark empty run is left over.
#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

namespace railmoor {

class SlotPanelFit : public engine::Component {
  public:
    // The slots' holder, sized by its layout.
    engine::RectTransform* content = nullptr;
    // The panel's width beyond the holder's: the scroll view's insets.
    float margin = 32;
    float minWidth = 360;
    float maxWidth = 1180;

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
