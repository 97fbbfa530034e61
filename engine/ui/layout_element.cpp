/*
 * Answers what size an element wants by merging the opinions of its layout components. The size
 * queries pass a getter to Combine, which feeds the components to a Combiner. They come from the
 * rebuilder's node when it has one for the object, and otherwise from a search of the object's
 * components.
 */
#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine::LayoutUtility {
namespace {

// The highest-priority opinion; among equal priorities the largest.
class Combiner {
  public:
    template <typename Property>
    void Add(const ILayoutElement& element, const Property& property) {
        int priority = element.LayoutPriority();
        if (priority < best_priority_)
            return;
        float value = property(element);
        // Leaves best_priority_ alone, so an element without an opinion doesn't shut out lower
        // ones: -1 at priority 1 and 40 at priority 0 give 40.
        if (value < 0)
            return;
        // A higher priority wins even with a smaller value: 50 at priority 1 replaces 80 at
        // priority 0.
        if (priority > best_priority_) {
            result_ = value;
            best_priority_ = priority;
        } else if (value > result_) {
            result_ = value;
        }
    }
    float result() const { return result_; }

  private:
    float result_ = 0;
    int best_priority_ = INT_MIN;
};

template <typename Property>
float Combine(const RectTransform& rect, Property property) {
    Combiner combiner;
    if (const auto* node = LayoutRebuilder::Find(rect.gameObject())) {
        for (size_t i = 0; i < node->elementCount; ++i)
            combiner.Add(*node->elements[i], property);
        return combiner.result();
    }
    for (const auto& component : rect.gameObject().components()) {
        const auto* element = ComponentCast<ILayoutElement>(component.get());
        if (element && component->IsActiveAndEnabled())
            combiner.Add(*element, property);
    }
    return combiner.result();
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Combine(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred =
        Combine(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); });
    // The two sizes can come from different components, so the preferred one may be smaller:
    // minimum 80 and preferred 50 give 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Combine(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rect) {
    if (const auto* node = LayoutRebuilder::Find(rect.gameObject()))
        return node->ignoresLayout;
    const auto* element = rect.gameObject().GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->ignoreLayout;
}

}  // namespace engine::LayoutUtility
