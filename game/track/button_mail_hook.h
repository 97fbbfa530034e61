#pragma once
// The mail-hook button: each press swings the locomotive's hook out or back in, and a hook left
// out for 5 seconds comes back in by itself.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace railmoor {

class MailHook;

class ButtonMailHook : public engine::Component {
  public:
    static constexpr float kHookOutSeconds = 5;

    engine::Image* iconButton = nullptr;
    // 0 retracted, 1 out.
    std::vector<engine::SpritePtr> imgsHook;
    MailHook* mo = nullptr;

    // Also reached by the HUD button "ButtonMailHook" ("OnButtonMailHookDown").
    ButtonMailHook();

    void OnPushMailHook();
    // Seconds the hook has been out.
    float count() const { return count_; }

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The hook goes with its convoy when the convoy is rebuilt.
    bool HookAlive() const;

    float count_ = 0;
    engine::GameObject* hookObject_ = nullptr;
};

}  // namespace railmoor
