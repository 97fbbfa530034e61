#pragma once
// Sizes its own rectangle to what its layout components ask for (a layout group's total, an
// image's or text's natural size), axis by axis.
#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Fit(int axis);
};

}  // namespace engine
