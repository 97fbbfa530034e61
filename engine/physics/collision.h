#pragma once
// What OnCollisionEnter receives: the other collider, the velocity of the other body relative to
// this one just before they met, and up to four contact points.
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;         // on the other collider's surface
    Vector3 normal;        // unit, pointing from the other collider towards this one
    float separation = 0;  // negative while the two overlap
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null for static geometry
    // Other body's velocity minus this body's, both taken before the step that made the contact.
    Vector3 relativeVelocity;
    int contactCount = 0;
    ContactPoint contacts[kMaxContacts];

    const ContactPoint& GetContact(int index) const { return contacts[index]; }
};

}  // namespace engine
