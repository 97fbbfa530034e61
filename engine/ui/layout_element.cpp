#include "engine/ui/layout_element.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::LayoutUtility {
namespace {

template <typename Property>
float Combine(const RectTransform& rect, Property property) {
    float result = 0;
    int best_priority = INT_MIN;
    for (const auto& component : rect.gameObject().components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled())
            continue;
        int priority = element->LayoutPriority();
        if (priority < best_priority)
            continue;
        float value = property(*element);
        if (value < 0)
            continue;
        if (priority > best_priority) {
            result = value;
            best_priority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Combine(rect, [axis](const ILayoutElement& e) { return e.GetMinSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred =
        Combine(rect, [axis](const ILayoutElement& e) { return e.GetPreferredSize(axis); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Combine(rect, [axis](const ILayoutElement& e) { return e.GetFlexibleSize(axis); });
}

bool IgnoresLayout(const RectTransform& rect) {
    const auto* element = rect.gameObject().GetComponent<LayoutElement>();
    return element && element->IsActiveAndEnabled() && element->ignoreLayout;
}

}  // namespace engine::LayoutUtility
