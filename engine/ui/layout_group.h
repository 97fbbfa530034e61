#pragma once
// Base of the layout groups: a component that places (and optionally sizes) the active children
// of its object inside its rectangle less the padding, and reports the size it needs to its own
// parent's layout.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Gathers the children; groups extend this to add up their sizes.
    void CalculateLayoutInputHorizontal() override;
    float GetMinSize(int axis) const override { return total_min_[static_cast<size_t>(axis)]; }
    float GetPreferredSize(int axis) const override {
        return total_preferred_[static_cast<size_t>(axis)];
    }
    float GetFlexibleSize(int axis) const override {
        return total_flexible_[static_cast<size_t>(axis)];
    }

    RectTransform& rectTransform() const;
    // The children the group lays out, as gathered by the last horizontal input pass.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

    bool WantsFixedUpdate() const override { return false; }

  protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float PaddingAlong(int axis) const {
        return axis == 0 ? padding.horizontal() : padding.vertical();
    }
    // Offset from the leading edge (left, or top) of content needing this much space, by alignment.
    float GetStartOffset(int axis, float required_space_without_padding) const;
    // Places a child at `pos` from the leading edge, keeping or setting its size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  private:
    OwnRectTransform rect_;
    std::vector<RectTransform*> children_;
    std::array<float, 2> total_min_{};
    std::array<float, 2> total_preferred_{};
    std::array<float, 2> total_flexible_{};
};

// Children in a row (horizontal) or a column (vertical), separated by `spacing`.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // Grow children to share out free space (as a flexible size of at least 1).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    // Set the children's sizes from their layout sizes; otherwise keep their own.
    bool childControlWidth = true;
    bool childControlHeight = true;

  protected:
    void CalcAlongAxis(int axis, bool is_vertical);
    void SetChildrenAlongAxis(int axis, bool is_vertical);

  private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
