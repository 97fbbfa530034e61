#pragma once
// The layout protocol. Elements report a minimum, preferred and flexible size per axis (axis 0
// horizontal, 1 vertical; a negative value means "no opinion"); controllers (layout groups, size
// fitters) then size and place rectangles. Widths are settled before heights, since a wrapped
// text's height depends on its width.
#include "engine/core/component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called children first, so a group can sum up what its children ask for.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinSize(int axis) const = 0;
    virtual float GetPreferredSize(int axis) const = 0;
    virtual float GetFlexibleSize(int axis) const = 0;
    // Among an object's elements the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    // Called parents first.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rectangle; it runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};

// Overrides of the sizes the other components of an object report, and the switch to keep an
// object out of its parent's layout.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float GetMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float GetPreferredSize(int axis) const override {
        return axis == 0 ? preferredWidth : preferredHeight;
    }
    float GetFlexibleSize(int axis) const override {
        return axis == 0 ? flexibleWidth : flexibleHeight;
    }
    int LayoutPriority() const override { return layoutPriority; }
    bool WantsFixedUpdate() const override { return false; }
};

namespace LayoutUtility {
// What the layout sees of an element, combining its enabled layout components (0 when none has
// an opinion). The preferred size is never below the minimum.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// True when the object is kept out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
