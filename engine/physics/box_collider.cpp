/*
 * Builds the Bullet box from the scaled size and records the settings it was built from.
 */
#include "engine/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
    built_center_ = center;
    built_size_ = size;
    Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    // Bullet takes half extents; a mirroring scale would make them negative.
    return std::make_unique<btBoxShape>(
        btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)));
}

}  // namespace engine
