/*
 * A push finds the scene's hook, flips its active flag and sets the icon to match. Update times an
 * active hook and retracts it through that same push, so icon and flag change together.
 */
#include "game/track/button_mail_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/object_liveness.h"
#include "game/track/hud_button_support.h"
#include "game/track/mail_hook.h"

namespace railmoor {

ButtonMailHook::ButtonMailHook() {
    for (const char* name : {"OnPushMailHook", "OnButtonMailHookDown"})
        RegisterMethod(name, [this] { OnPushMailHook(); });
}

bool ButtonMailHook::HookAlive() const {
    // The liveness test must come first, because hookObject_ may point to an object that is
    // already gone.
    return mo && engine::IsLiveObject(hookObject_) && !hookObject_->IsPendingDestroy();
}

void ButtonMailHook::OnPushMailHook() {
    mo = engine::FindObjectOfType<MailHook>();
    hookObject_ = mo ? &mo->gameObject() : nullptr;
    if (!mo)
        return;
    mo->active = !mo->active;
    hud::ShowIcon(iconButton, imgsHook, mo->active ? 1 : 0);
}

void ButtonMailHook::Update() {
    if (!HookAlive())
        return;
    if (!mo->active) {
        count_ = 0;
        return;
    }
    count_ += engine::Time::deltaTime();
    if (count_ >= kHookOutSeconds)
        OnPushMailHook();
}

}  // namespace railmoor
