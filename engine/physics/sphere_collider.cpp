/*
 * Builds a Bullet sphere and records the centre and radius it was built from, so that a later edit
 * shows up as a change.
 */
#include "engine/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
    built_center_ = center;
    built_radius_ = radius;
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::fabs(radius) * largest);
}

}  // namespace engine
