#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; stops early
// when the visitor returns false. Allocates nothing: controls ask this every frame.
template <typename Visit>
void ForEachGroup(const GameObject& object, const Visit& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* group = ComponentCast<CanvasGroup>(component.get());
            if (!group || group->destroyed() || !group->IsEnabled())
                continue;
            if (!visit(*group))
                return;
            if (group->ignoreParentGroups)
                return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

}  // namespace engine
