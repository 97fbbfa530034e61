#include "game/track/contact_points_tracer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/debug_draw.h"

namespace railmoor {

void ContactPointsTracer::OnCollisionEnter(const engine::Collision& collision) {
    // A collision may carry no collider; the log then shows "?" for the other side.
    const std::string other = collision.collider ? collision.collider->gameObject().name() : "?";
    for (int i = 0; i < collision.contactCount; ++i) {
        const engine::ContactPoint& contact = collision.GetContact(i);
        engine::log::Info(gameObject().name() + " hit " + other);
        engine::Debug::DrawRay(contact.point, contact.normal, engine::Color::white);
    }
}

}  // namespace railmoor
