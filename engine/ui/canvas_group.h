#pragma once
// Settings for a whole subtree: its alpha multiplies every graphic's, and it can make the
// controls below non-interactable or let the pointer pass through them.
#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh here instead of combining with the groups above.
    bool ignoreParentGroups = false;

    bool WantsFixedUpdate() const override { return false; }

    // Combined over the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
