#pragma once
// The physics world of the current runtime: gravity, which layers collide, ray casts.
// The world is made on first use and lives as long as the runtime. It steps once per fixed step
// (after FixedUpdate) with exactly the runtime's fixed dt.
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, facing the ray's origin
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, null for static geometry
};

// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

namespace Physics {

// Rays longer than this (an infinite maxDistance included) are cut to it.
inline constexpr float kMaxRayDistance = 100000.0f;

PhysicsWorld& World();

Vector3 gravity();
void SetGravity(const Vector3& gravity);

// Bodies and triggers on layers a and b stop (or start again) meeting each other.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

// The nearest collider on a layer of `layerMask` along the ray, within maxDistance. Ray casts see
// colliders where the last physics step (or SyncTransforms) left them, plus any enabled since.
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kAllLayers);

// Moves static colliders and kinematic bodies to their transforms now instead of at the next
// step, for code that moves them and casts rays before the world steps again.
void SyncTransforms();

}  // namespace Physics
}  // namespace engine
