/*
 * Stacks children in a row or column, and holds the steps that layout groups share. The horizontal
 * input step collects the children, so it must run before the others, which only read that list.
 * CalcAlongAxis turns the children's sizes into the group's totals, and SetChildrenAlongAxis later
 * divides the size the group really got. Along the stacking direction sizes add up; across it each
 * child is fitted on its own.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() const {
    return rect_.Get(gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    bool in_pass = LayoutRebuilder::Running();
    for (Transform* t : transform().children()) {
        GameObject& child = t->gameObject();
        if (in_pass) {
            // The pass lists exactly the active objects of the tree.
            const auto* node = LayoutRebuilder::Find(child);
            if (node && node->rect && !node->ignoresLayout)
                children_.push_back(node->rect);
            continue;
        }
        // Outside a pass the selection is made here: inactive or dying objects, those without a
        // RectTransform and those that opt out are skipped.
        if (!child.activeInHierarchy() || child.IsPendingDestroy())
            continue;
        auto* rt = child.GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt))
            children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    const auto at = static_cast<size_t>(axis);
    total_min_[at] = min;
    total_preferred_[at] = preferred;
    total_flexible_[at] = flexible;
}

// Finds where the content starts, measured from the left or top edge. With 300 available, 180 of
// content and 10 of padding on both sides, the surplus is 100, so an alignment of 0.5 starts it at
// 10 + 50 = 60. Content that is too large makes the surplus negative, and the start can then move
// before the padding.
float LayoutGroup::GetStartOffset(int axis, float required_space_without_padding) const {
    float required = required_space_without_padding + PaddingAlong(axis);
    float available = rectTransform().rect().size()[axis];
    float surplus = available - required;
    float leading = axis == 0 ? padding.left : padding.top;
    return leading + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Vertical positions are insets from the top, so a growing pos places later children lower.
    child.SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts with the size it has.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    }
    if (expand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool is_vertical) {
    float padding_along = PaddingAlong(axis);
    float total_min = padding_along;
    float total_preferred = padding_along;
    float total_flexible = 0;
    // Across the stacking direction the group needs its largest child; along it, the sum.
    bool across = is_vertical ^ (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (across) {
            total_min = std::max(s.min + padding_along, total_min);
            total_preferred = std::max(s.preferred + padding_along, total_preferred);
            total_flexible = std::max(s.flexible, total_flexible);
        } else {
            total_min += s.min + spacing;
            total_preferred += s.preferred + spacing;
            total_flexible += s.flexible;
        }
    }
    if (!across && !rectChildren().empty()) {
        // The loop adds a spacing after the last child too: 3 children of 50 spaced by 10 come to
        // 180, cut back here to 170.
        total_min -= spacing;
        total_preferred -= spacing;
    }
    total_preferred = std::max(total_min, total_preferred);
    SetLayoutInputForAxis(total_min, total_preferred, total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool is_vertical) {
    float size = rectTransform().rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    // True for the widths of a column and the heights of a row.
    bool across = is_vertical ^ (axis == 1);
    float inner = size - PaddingAlong(axis);

    if (across) {
        for (RectTransform* child : rectChildren()) {
            ChildSizes s = GetChildSizes(*child, axis);
            // With 200 inside, a child preferring 120 gets 120, but any flexible size lets it fill
            // the 200. A minimum above the inner space is kept, at the cost of the padding.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned in the space meant for it:
                // 40 in a space of 100 at 0.5 moves in by 30.
                float offset_in_cell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offset_in_cell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexible_share = 0;
    float total_preferred = GetPreferredSize(axis);
    float total_min = GetMinSize(axis);
    float total_flexible = GetFlexibleSize(axis);
    float surplus = size - total_preferred;
    if (surplus > 0) {
        // Without flexible children the whole stack is aligned. GetStartOffset adds the padding
        // itself, so it is taken off the total first. Otherwise the surplus goes by weight: 90
        // left over with weights 1 and 2 gives a share of 30, so the children gain 30 and 60.
        if (total_flexible == 0)
            pos = GetStartOffset(axis, total_preferred - PaddingAlong(axis));
        else
            flexible_share = surplus / total_flexible;
    }
    // Short of the preferred total, children shrink from preferred towards minimum together.
    float min_to_preferred = 0;
    // Totals of 100 and 200 in a size of 150 give 0.5. Equal totals would divide by zero, and
    // there 0 serves as well, minimum and preferred being the same.
    if (total_min != total_preferred)
        min_to_preferred = Mathf::Clamp01((size - total_min) / (total_preferred - total_min));

    for (RectTransform* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        // Flexible growth begins only above the preferred total, where the interpolation has
        // already reached the preferred size.
        float child_size =
            Mathf::Lerp(s.min, s.preferred, min_to_preferred) + s.flexible * flexible_share;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, child_size);
        } else {
            float offset_in_cell = (child_size - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset_in_cell);
        }
        // Moves on by the space given, not by an uncontrolled child's own size, so later children
        // keep their places.
        pos += child_size + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Collects the children, which has to happen before their sizes are added up.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    // Works on the children found by the horizontal step, so that one must have run first.
    CalcAlongAxis(1, true);
}

}  // namespace engine
