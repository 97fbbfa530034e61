#pragma once
// The input blocker of the menu animations: a panel in front of the menus, hidden when it wakes.
// The carousel shows and hides it directly while its buttons move.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class AnimationBlock : public engine::Component {
  public:
    // The object that carries the component.
    static inline engine::GameObject* blockPanel = nullptr;
    // Kept for a timed unblock that nothing performs: the panel stays until hidden.
    static inline float _timeToUnlock = 0;
    static inline float _elapsedTime = 0;
    static inline float _lastTimeFrameUpdate = 0;

    static void BlockScreen(float time);
    // Shows or hides the panel when one exists.
    static void SetBlocked(bool blocked);

    void Awake() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
