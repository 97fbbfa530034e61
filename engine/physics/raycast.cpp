/*
 * Casts a ray through the Bullet world and reports the nearest collider that a layer mask and a
 * trigger setting accept. Raycast makes pending objects, clamps the ray and hands Bullet a
 * RayFilter. The filter first turns away whole objects, then judges each reported hit and keeps
 * the closest accepted one, from which Raycast fills the result.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Keeps the nearest hit on a collider that the layer mask and trigger setting accept. A body is
// let through whole at first; its parts are judged one by one, since they may sit on other
// layers.
class RayFilter final : public btCollisionWorld::RayResultCallback {
  public:
    RayFilter(int mask, bool hit_triggers) : mask_(mask), hit_triggers_(hit_triggers) {}

    // Runs before the exact shape test, so a refused standalone collider costs no more than its
    // box.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() != bullet::kColliderObject)
            return true;
        return Accepts(*static_cast<const Collider*>(object->getUserPointer()));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normal_in_world) override {
        int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = bullet::ColliderOf(result.m_collisionObject, part);
        // Returning the unchanged fraction leaves the ray at its length, so colliders behind a
        // refused one can still be hit: with a refused hit at 0.3, one at 0.6 is still found.
        if (!collider || !Accepts(*collider))
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider_ = collider;
        // Some shapes report the normal in the object's own frame, which has to be turned into
        // world space.
        normal_ = normal_in_world
                      ? result.m_hitNormalLocal
                      : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    Collider* collider() const { return collider_; }
    Vector3 normal() const { return bullet::FromBt(normal_).Normalized(); }

  private:
    bool Accepts(const Collider& c) const {
        // Uses the trigger state the Bullet object was built with, which a later change of
        // isTrigger does not affect until the next sync.
        if (c.built_trigger_ && !hit_triggers_)
            return false;
        return MaskHasLayer(mask_, c.gameObject().layer());
    }

    int mask_;
    bool hit_triggers_;
    Collider* collider_ = nullptr;
    btVector3 normal_{0, 0, 0};
};

// Makes pending objects but does not sync moved transforms, so existing objects are hit where
// Bullet last had them. On false, hit is left untouched.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    Refresh();
    Vector3 unit = direction.Normalized();
    float length = std::min(maxDistance, Physics::kMaxRayDistance);
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (unit == Vector3::zero || !(length > 0))
        return false;
    RayFilter filter(layerMask, triggers == QueryTriggerInteraction::Collide);
    world_.rayTest(bullet::ToBt(origin), bullet::ToBt(origin + unit * length), filter);
    if (!filter.hasHit())
        return false;
    // The fraction runs along the clamped ray: 0.2 of a length of 50 is a distance of 10.
    hit.distance = filter.m_closestHitFraction * length;
    hit.point = origin + unit * hit.distance;
    hit.normal = filter.normal();
    // Not null here, because the filter stores the collider together with the object that hasHit
    // checks.
    hit.collider = filter.collider();
    hit.rigidbody = hit.collider->attachedRigidbody();
    return true;
}

}  // namespace engine
