/*
 * Turns Bullet's contact manifolds into enter and exit calls by comparing the pairs that touch now
 * with those that touched after the previous step. Collect splits the manifolds into trigger and
 * solid touches, Compare merges each list against its remembered one and queues events, and
 * Deliver sends them to the components. The queue joins the two halves, so Collect has to finish
 * before Deliver starts. Forget edits both the remembered pairs and the queue when a collider
 * leaves, even in the middle of a delivery.
 */
#include "engine/physics/contact_events.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Pairs and events seen at once in a busy scene; beyond this the vectors grow once and stay.
constexpr size_t kReserved = 256;

// A manifold can hold points whose surfaces are still apart: a distance of 0.01 does not count
// here, while 0 or -0.01 does.
bool Overlapping(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0)
            return true;
    return false;
}

}  // namespace

// std::less orders unrelated pointers consistently, which the built-in < does not promise. The
// sort and the merge in Compare both rely on this one order.
bool ContactEvents::Pair::operator<(const Pair& o) const {
    std::less<const Collider*> less;
    if (a != o.a)
        return less(a, o.a);
    return less(b, o.b);
}

ContactEvents::ContactEvents() {
    for (auto* v : {&triggers_now_, &contacts_now_})
        v->reserve(kReserved);
    for (auto* v : {&triggers_, &contacts_})
        v->reserve(kReserved);
    events_.reserve(kReserved);
}

void ContactEvents::Collect(btDispatcher& dispatcher) {
    triggers_now_.clear();
    contacts_now_.clear();
    std::less<const Collider*> less;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // A manifold may exist with no points yet, and the code below reads point 0.
        if (m->getNumContacts() == 0)
            continue;
        // Bullet keeps one manifold per pair of parts, so the first point names both colliders.
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* c0 = bullet::ColliderOf(m->getBody0(), first.m_index0);
        Collider* c1 = bullet::ColliderOf(m->getBody1(), first.m_index1);
        if (!c0 || !c1 || c0 == c1)
            continue;
        bool trigger = c0->built_trigger_ || c1->built_trigger_;
        // Solid contacts count from Bullet's contact distance on, so that resting bodies do not
        // flicker; trigger volumes count only while they really overlap.
        if (trigger && !Overlapping(*m))
            continue;
        // Sorting by address gives a pair the same key whichever body Bullet lists first. If c1
        // has the lower address, the pair becomes {c1, c0} and a_is_body0 is false, which lets
        // Describe pick the right side of each point later.
        bool in_order = less(c0, c1);
        Touch touch{in_order ? Pair{c0, c1} : Pair{c1, c0}, m, in_order};
        (trigger ? triggers_now_ : contacts_now_).push_back(touch);
    }
    Compare(triggers_now_, triggers_, Kind::TriggerEnter, true);
    Compare(contacts_now_, contacts_, Kind::CollisionEnter, false);
}

void ContactEvents::Compare(std::vector<Touch>& now, std::vector<Pair>& before, Kind enter,
                            bool report_exit) {
    auto by_pair = [](const Touch& x, const Touch& y) { return x.pair < y.pair; };
    std::sort(now.begin(), now.end(), by_pair);
    // Should several manifolds name the same two colliders, one touch survives, so the pair enters
    // once and its Collision holds the points of that manifold alone.
    now.erase(std::unique(now.begin(), now.end(),
                          [](const Touch& x, const Touch& y) { return x.pair == y.pair; }),
              now.end());
    // Both lists are sorted and free of duplicates, so one pass finds the differences. With P < Q
    // < R, before {P, Q} and now {Q, R}: P is gone, Q advances both indexes without an event, and
    // R enters.
    size_t i = 0, j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i].pair < before[j])) {
            QueueEnter(now[i++], enter);
        } else if (i == now.size() || before[j] < now[i].pair) {
            const Pair& gone = before[j++];
            if (report_exit) {
                events_.push_back({Kind::TriggerExit, gone.a, gone.b, {}});
                events_.push_back({Kind::TriggerExit, gone.b, gone.a, {}});
            }
        } else {
            ++i;
            ++j;
        }
    }
    // The list stays sorted and unique because it is copied from `now`, as the next merge needs.
    // Manifold pointers are left behind, since they serve this step only.
    before.clear();
    for (const Touch& t : now)
        before.push_back(t.pair);
}

void ContactEvents::QueueEnter(const Touch& touch, Kind kind) {
    if (kind == Kind::TriggerEnter) {
        events_.push_back({kind, touch.pair.a, touch.pair.b, {}});
        events_.push_back({kind, touch.pair.b, touch.pair.a, {}});
        return;
    }
    // Contacts are copied out of the manifold here, so delivery does not depend on Bullet's data
    // still being there.
    events_.push_back({kind, touch.pair.a, touch.pair.b, Describe(touch, true)});
    events_.push_back({kind, touch.pair.b, touch.pair.a, Describe(touch, false)});
}

Vector3 ContactEvents::VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    if (!body)
        return Vector3::zero;
    // A dynamic body's velocity before the solver stopped it; a kinematic one's over this step.
    return body->isKinematic() && body->body_ ? bullet::FromBt(body->body_->getLinearVelocity())
                                              : body->pre_step_velocity_;
}

Collision ContactEvents::Describe(const Touch& touch, bool self_is_a) const {
    Collider* self = self_is_a ? touch.pair.a : touch.pair.b;
    Collider* other = self_is_a ? touch.pair.b : touch.pair.a;
    // Equal flags mean self is body 0. If self is b (false) and a is body 1 (false), then b must
    // be body 0.
    bool self_is_body0 = self_is_a == touch.a_is_body0;
    Collision c;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    // With self moving at 10 along x and the other at 4, this gives -6: the other approaches from
    // ahead. The second event of the pair gets +6.
    c.relativeVelocity = VelocityOf(*other) - VelocityOf(*self);
    const btPersistentManifold& m = *touch.manifold;
    c.contactCount = std::min(m.getNumContacts(), Collision::kMaxContacts);
    for (int k = 0; k < c.contactCount; ++k) {
        const btManifoldPoint& p = m.getContactPoint(k);
        // Bullet's normal lies on body 1 and points at body 0.
        c.contacts[k].point =
            bullet::FromBt(self_is_body0 ? p.m_positionWorldOnB : p.m_positionWorldOnA);
        c.contacts[k].normal =
            bullet::FromBt(self_is_body0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
        c.contacts[k].separation = p.getDistance();
    }
    return c;
}

void ContactEvents::Deliver() {
    // Calls may remove colliders (and so null events further on) but never queue new events.
    for (Event& event : events_)
        if (event.self)
            Send(event);
    events_.clear();
}

void ContactEvents::Send(Event& event) {
    GameObject& own = event.self->gameObject();
    Rigidbody* body = event.self->attachedRigidbody();
    // Stays null when the collider sits on the body's own object, so those components are not
    // called twice for one event.
    GameObject* body_object = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    if (Call(own, event) && body_object)
        Call(*body_object, event);
}

bool ContactEvents::Call(GameObject& target, Event& event) {
    const auto& components = target.components();
    // An index, with the size read again on each pass, does not depend on iterators staying valid
    // while a callee changes the list.
    for (size_t k = 0; k < components.size(); ++k) {
        Component& c = *components[k];
        if (c.destroyed() || !c.awoken())
            continue;
        switch (event.kind) {
            case Kind::TriggerEnter:
                c.OnTriggerEnter(*event.other);
                break;
            case Kind::TriggerExit:
                c.OnTriggerExit(*event.other);
                break;
            case Kind::CollisionEnter:
                c.OnCollisionEnter(event.collision);
                break;
        }
        // A side left the world: its object may be gone, so stop here.
        if (!event.self)
            return false;
    }
    return true;
}

void ContactEvents::Forget(const Collider& collider) {
    auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
    std::erase_if(triggers_, involves);
    std::erase_if(contacts_, involves);
    // Events are blanked rather than erased because Deliver may be looping over this vector
    // further up the stack. Deliver skips a null self, and Call checks for it after each callback.
    for (Event& e : events_) {
        if (e.self == &collider || e.other == &collider)
            e.self = e.other = nullptr;
    }
}

}  // namespace engine
