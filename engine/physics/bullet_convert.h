#pragma once
// Engine values to Bullet values and back. Both libraries use the same vector and quaternion
// formulas (cross product, Hamilton product), so the numbers carry over unchanged: being
// left-handed is only how the engine reads its axes.
#include <btBulletDynamicsCommon.h>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace engine::bullet {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(const Quaternion& rotation, const Vector3& position) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Where a collider's shape sits in the world, its origin at `local_origin` in the object's frame.
inline btTransform ShapeTransform(const Transform& t, const Vector3& local_origin) {
    return ToBt(t.rotation(), t.TransformPoint(local_origin));
}

// What a Bullet collision object stands for, kept in its user index; its user pointer is the
// Collider or the Rigidbody.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// The collider behind a collision object; `child` picks the part of a body made of several (Bullet
// reports it as the compound child index of a contact or ray hit).
inline Collider* ColliderOf(const btCollisionObject* object, int child) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject)
        return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound())
        return static_cast<Collider*>(shape->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes())
        return nullptr;
    return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
}

}  // namespace engine::bullet
