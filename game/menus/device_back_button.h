#pragma once
// The device's back key (Escape, a controller's back button): runs its action once per press,
// on the press itself; holding the key does not repeat it.
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class DeviceBackButton : public engine::Component {
  public:
    // The named axis the back keys are bound to.
    static constexpr const char* kBackAxis = "Back";

    enum class Action : int32_t { exit = 0, custom = 1 };

    Action action = Action::custom;
    engine::GameObject* targetObject = nullptr;
    // The method sent to targetObject.
    std::string functionTarget;
    bool blocked = false;

    void performAcition();

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
