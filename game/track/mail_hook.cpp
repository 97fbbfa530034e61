/*
 * Swings the arm towards its out or in angle each frame and pays for a bag when the arm is back
 * in. A trigger contact records the catch in `caught` and `auxMailBag`; a later Update finds the
 * arm at its off angle and calls DeliverBag, which clears both.
 */
#include "game/track/mail_hook.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/prefs/preferences.h"
#include "game/menus/mini_map_menu_manager.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

void MailHook::Update() {
    time += engine::Time::deltaTime() * (active ? kSwingSpeed : -kSwingSpeed);
    // Without the clamp the angle would run on while the arm rests, and the next swing would first
    // have to work that off. From -90 to 0 at 70 degrees per second takes about 1.3 s.
    time = std::min(std::max(time, trainPostHookOffRotation), trainPostHookOnRotation);
    if (trainPostHook && time >= trainPostHookOffRotation && time <= trainPostHookOnRotation)
        trainPostHook->SetLocalRotation(engine::Quaternion::Euler(time, -90, 0));
    if (caught && time <= trainPostHookOffRotation)
        DeliverBag();
}

void MailHook::DeliverBag() {
    engine::Destroy(auxMailBag);
    auxMailBag = nullptr;
    caught = false;
    if (NuvBilling* wallet = NuvTools::Billing())
        wallet->AddCurrencyAmount(NuvInAppsCurrencyName::CASH, kReward);
    auto* hub = engine::FindObjectOfType<MiniMapMenuManager>(true);
    const std::string achievement = keys::AchievementKey(keys::kAchievementMail);
    // The stored 1 makes the message a one-time event.
    if (engine::prefs::GetInt(achievement) != 1) {
        engine::prefs::SetInt(achievement, 1);
        if (hub)
            hub->OnNoMoneyMessage(kFirstMailMessage);
    }
    if (hub)
        hub->OnUpdadeStatusToUI();
}

void MailHook::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& bag = other.gameObject();
    if (!active || !bag.CompareTag(kBagTag))
        return;
    // The bag rides in the hook now and meets nothing else.
    other.SetEnabled(false);
    bag.transform().SetParent(&transform());
    caught = true;
    auxMailBag = &bag;
}

}  // namespace railmoor
