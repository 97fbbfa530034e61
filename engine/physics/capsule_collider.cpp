/*
 * Builds a Bullet capsule along the chosen axis and records the settings used, which
 * ShapeSettingsChanged compares with the current ones.
 */
#include "engine/physics/capsule_collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
    built_center_ = center;
    built_radius_ = radius;
    built_height_ = height;
    built_direction_ = direction;
    // A direction outside 0..2 counts as y.
    int axis = direction >= 0 && direction <= 2 ? direction : 1;
    float along = std::fabs(scale[axis]);
    float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    // Radius 0.5 and height 2 at scale 1 leave a straight part of 2 - 1 = 1; a height below 2r
    // leaves 0, a sphere.
    float r = std::fabs(radius) * across;
    // Bullet measures only the straight part between the two caps.
    float straight = std::max(0.0f, std::fabs(height) * along - 2.0f * r);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace engine
