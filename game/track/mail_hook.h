#pragma once
// The mail hook on the locomotive's side: an arm that swings out and back, and a trigger volume
// on it that catches a mail bag (tagged "Post") while the arm is out. A caught bag pays 1000 cash
// once the arm is fully back in.
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class MailHook : public engine::Component {
  public:
    static constexpr float kSwingSpeed = 70;  // degrees per second
    static constexpr float kReward = 1000;
    static constexpr const char* kBagTag = "Post";
    static constexpr const char* kFirstMailMessage =
        "Congratulations, you got your first mail with the hook";

    // The hook is out (or swinging out).
    bool active = false;
    engine::Transform* trainPostHook = nullptr;
    float trainPostHookOffRotation = -90;
    float trainPostHookOnRotation = 0;
    // Current swing angle, degrees.
    float time = -90;
    bool caught = false;
    engine::GameObject* auxMailBag = nullptr;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void DeliverBag();
};

}  // namespace railmoor
