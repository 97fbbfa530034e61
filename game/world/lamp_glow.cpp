/*
 * Looks up the light and the halo once on waking, then each late update copies the light's enabled
 * state to the halo; lacking either, it does nothing.
 */
#include "game/world/lamp_glow.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "toolkit/scene_names.h"

namespace railmoor {

void LampGlow::Awake() {
    light_ = GetComponent<engine::Light>();
    if (engine::Transform* halo = transform().Find(names::kHalo))
        halo_ = &halo->gameObject();
}

void LampGlow::LateUpdate() {
    if (!light_ || !halo_)
        return;
    const bool on = light_->IsEnabled();
    if (halo_->activeSelf() != on)
        halo_->SetActive(on);
}

}  // namespace railmoor
