/*
 * Turns the sky's hour into a fade value, that into a glow, and the glow into the emission of the
 * glass renderers, searching the children only when the glow has moved far enough from the last
 * one written.
 */
#include "game/world/textures_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sky/sky.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// Windows are written again only when their glow has moved this much: a few times a game hour.
constexpr float kGlowStep = 1.0f / 128;

}  // namespace

float TexturesController::WindowGlowAt(float fade) {
    // Eases in from fade 0.45 to 0.8, in the evening from 17:24 to 21:36; halfway, 0.625 gives t =
    // 0.5 and a glow of 0.5.
    float t = engine::Mathf::Clamp01((fade - 0.45f) / 0.35f);
    return t * t * (3 - 2 * t);
}

void TexturesController::Update() {
    const auto* sky = engine::FindObjectOfType<engine::Sky>();
    if (!sky)
        return;
    fadeValue = FadeValueAt(sky->Hour());
    const float glow = WindowGlowAt(fadeValue);
    // The starting -1 lets the first write through whatever the glow is.
    if (shown_ >= 0 && std::fabs(glow - shown_) < kGlowStep)
        return;
    shown_ = glow;
    const engine::Color lit{windowGlow.r * glow, windowGlow.g * glow, windowGlow.b * glow, 1};
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->gameObject().name() == names::kGlass)
            r->material.emission = lit;
}

}  // namespace railmoor
