/*
 * Answers Bullet's broadphase when it asks whether two objects may pair. Each object is reduced to
 * a Side, and ShouldPair tests the two sides against body ownership, the layer matrix and whether
 * either one is dynamic or a trigger.
 */
#include "engine/physics/pair_filter.h"

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Writes both rows so that Ignored can look at just one: ignoring 3 and 7 sets bit 7 in row 3 and
// bit 3 in row 7.
void LayerMatrix::SetIgnored(int a, int b, bool ignore) {
    a = ValidLayer(a);
    b = ValidLayer(b);
    auto set = [ignore](uint32_t& row, int bit) {
        row = ignore ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(ignored_[static_cast<size_t>(a)], b);
    set(ignored_[static_cast<size_t>(b)], a);
}

bool LayerMatrix::Ignored(int a, int b) const {
    return (ignored_[static_cast<size_t>(ValidLayer(a))] >> ValidLayer(b)) & 1u;
}

namespace {

// What the filter needs to know of one side.
struct Side {
    int layer;
    const Rigidbody* body;
    bool dynamic;
    bool trigger;
};

Side Describe(const btCollisionObject& object) {
    // The user index tells which type the user pointer holds, so it must be checked before the
    // cast. A collider with its own object counts as not dynamic, even when attached to a body.
    if (object.getUserIndex() == bullet::kBodyObject) {
        const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
        return {body->gameObject().layer(), body, !body->isKinematic(), false};
    }
    const auto* collider = static_cast<const Collider*>(object.getUserPointer());
    return {collider->gameObject().layer(), collider->attachedRigidbody(), false,
            (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0};
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return ShouldPair(*static_cast<const btCollisionObject*>(a->m_clientObject),
                      *static_cast<const btCollisionObject*>(b->m_clientObject));
}

bool PairFilter::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    Side x = Describe(a), y = Describe(b);
    if (!x.body && !y.body)
        return false;  // static geometry never meets static geometry
    // Two null bodies were ruled out above, so equality here means one shared body.
    if (x.body == y.body)
        return false;  // parts of one body
    if (layers_->Ignored(x.layer, y.layer))
        return false;
    return x.dynamic || y.dynamic || x.trigger || y.trigger;
}

}  // namespace engine
