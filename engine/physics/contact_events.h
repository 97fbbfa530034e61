#pragma once
// Which collider pairs touch after each step, and the calls that follow from it: OnTriggerEnter
// and OnTriggerExit once per trigger pair as it starts and stops overlapping, OnCollisionEnter
// once per solid pair as it starts touching. Every component of both colliders' objects (and of
// their bodies' objects) is called, each given the other side. A collider that leaves the world
// (disabled or destroyed) drops its pairs silently: no exit call follows.
#include <vector>

#include "engine/physics/collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class GameObject;

class ContactEvents {
  public:
    ContactEvents();

    // Reads Bullet's contact manifolds after a step and queues the calls.
    void Collect(btDispatcher& dispatcher);
    // Makes the queued calls. Callees may enable, disable or destroy anything.
    void Deliver();
    void Forget(const Collider& collider);

  private:
    struct Pair {
        Collider* a;  // the lower address of the two
        Collider* b;
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& o) const;
    };
    struct Touch {
        Pair pair;
        const btPersistentManifold* manifold;
        bool a_is_body0;
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind;
        Collider* self;  // null once either side left the world
        Collider* other;
        Collision collision;
    };

    void Compare(std::vector<Touch>& now, std::vector<Pair>& before, Kind enter, bool report_exit);
    void QueueEnter(const Touch& touch, Kind kind);
    Collision Describe(const Touch& touch, bool self_is_a) const;
    static Vector3 VelocityOf(const Collider& collider);
    void Send(Event& event);
    bool Call(GameObject& target, Event& event);

    std::vector<Touch> triggers_now_, contacts_now_;
    std::vector<Pair> triggers_, contacts_;  // touching after the previous step, sorted
    std::vector<Event> events_;
};

}  // namespace engine
