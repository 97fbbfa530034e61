// Making and unmaking the Bullet objects of colliders, bodies and joints.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::ShapeTransform;
using bullet::ToBt;

// Building a body can queue colliders, and building a collider can mark its body dirty, so the
// passes run bodies, colliders, dirty bodies. Several changes to one body's parts thus end in a
// single Rebuild. With nothing pending and nothing dirty it returns before doing any work.
void PhysicsWorld::Refresh() {
    if (pending_bodies_.empty() && pending_colliders_.empty() &&
        std::none_of(bodies_.begin(), bodies_.end(), [](Rigidbody* b) { return b->dirty_; }))
        return;
    // Bodies first, so that the colliders below them find them.
    for (Rigidbody* body : pending_bodies_)
        Build(*body);
    pending_bodies_.clear();
    for (Collider* collider : pending_colliders_)
        Build(*collider);
    pending_colliders_.clear();
    for (Rigidbody* body : bodies_)
        if (body->dirty_)
            Rebuild(*body);
}

// Joints are made last, once the bodies stand where their transforms say.
void PhysicsWorld::BuildPendingJoints() {
    // A joint whose bodies are not ready stays in the list and is tried again at the next call.
    std::erase_if(pending_joints_, [this](HingeJoint* joint) { return TryBuild(*joint); });
}

// Walks from the collider's own object up through its parents. Bodies whose world_ is not this
// world are passed over, so a collider under an unregistered body attaches to the next registered
// one above, or to none.
Rigidbody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->world_ == this)
                return body;
        }
    }
    return nullptr;
}

// The built_ values record what the shape was made from; SyncColliders compares them with the live
// settings to decide on a remake.
void PhysicsWorld::Build(Collider& c) {
    Transform& t = c.transform();
    c.built_scale_ = t.lossyScale();
    c.built_trigger_ = c.isTrigger;
    c.built_layer_ = c.gameObject().layer();
    c.shape_ = c.CreateShape(c.built_scale_);
    c.shape_->setUserPointer(&c);
    // A solid collider that cannot move with a body gets no body even below one, and so ends up as
    // a static object of its own. A trigger always looks for a body to ride.
    Rigidbody* body = c.isTrigger || c.CanMoveWithBody() ? FindBodyFor(c) : nullptr;
    c.body_ = body;
    if (body)
        body->parts_.push_back(&c);
    // A solid part gets no collision object. From here on, a null object_ on a collider with a
    // shape means that it is part of a body's shape.
    if (body && !c.isTrigger) {
        body->dirty_ = true;  // becomes part of the body's shape
        return;
    }
    AddStandalone(c);
}

// Gives the collider a Bullet object of its own. Only triggers arrive here with body_ set, since
// Build returns early for solid parts; they become kinematic so that they can follow the body, and
// the rest are static.
void PhysicsWorld::AddStandalone(Collider& c) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setUserPointer(&c);
    object->setUserIndex(bullet::kColliderObject);
    int flags =
        c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    Transform& t = c.transform();
    // Recording the pose here keeps SyncColliders from taking the new object for a moved one.
    c.synced_position_ = t.position();
    c.synced_rotation_ = t.rotation();
    object->setWorldTransform(ShapeTransform(t, c.ShapeOrigin()));
    world_.addCollisionObject(object.get());
    // A trigger riding a body is tested every step; static geometry sleeps until moved, so that
    // bodies resting on it can sleep too.
    object->forceActivationState(c.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The world holds only a raw pointer, so the collider must keep the object alive until Unbuild
    // has removed it from the world.
    c.object_ = std::move(object);
}

// Undoes Build for both kinds of collider, and does nothing harmful to one that has no shape yet.
// The caller queues the collider again if it is to come back.
void PhysicsWorld::Unbuild(Collider& c) {
    Rigidbody* body = c.body_;
    // Has to be worked out before object_ is reset below, because a null object_ is what tells a
    // body part from a standalone collider.
    bool in_body_shape = body && body->body_ && c.shape_ && !c.object_;
    if (c.object_) {
        world_.removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (body)
        std::erase(body->parts_, &c);
    if (in_body_shape) {
        // The body may be using this very shape; it is made again before Bullet looks at it.
        body->body_->setCollisionShape(body->compound_.get());
        // The compound must let go of the shape while it still exists; shape_ is freed only at the
        // end.
        body->compound_->removeChildShape(c.shape_.get());
        body->dirty_ = true;
    }
    c.body_ = nullptr;
    c.shape_.reset();
}

// Makes an empty, massless body that is not yet in the world. The dirty mark makes Refresh call
// Rebuild, which gives it shape, mass and pose and adds it.
void PhysicsWorld::Build(Rigidbody& body) {
    body.compound_ = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.compound_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(bullet::kBodyObject);
    body.dirty_ = true;
    // Colliders already in the world that should now move with this body.
    for (Collider* c : colliders_) {
        // A collider without a shape is still waiting to be built and will find this body by
        // itself; queueing it here would build it twice.
        if (!c->shape_ || c->body_ == &body)
            continue;
        bool can_join = c->built_trigger_ || c->CanMoveWithBody();
        // Takes over static colliders and those of a body higher up, if this body is now the
        // nearest. Unbuild marks the former owner of a solid part dirty, so that it loses the part
        // in the same Refresh.
        if (can_join && FindBodyFor(*c) == &body) {
            Unbuild(*c);
            pending_colliders_.push_back(c);
        }
    }
}

// Remakes shape, centre of mass, mass and flags in place, with the body out of the world
// meanwhile. The velocities read first are written back at the end, so a dynamic body keeps its
// motion, and one that was kinematic carries on with its measured velocity.
void PhysicsWorld::Rebuild(Rigidbody& rb) {
    if (!rb.body_)
        return;  // not made yet: it will be, with the settings of that moment
    btRigidBody& body = *rb.body_;
    btVector3 velocity = body.getLinearVelocity();
    btVector3 angular_velocity = body.getAngularVelocity();
    if (body.isInWorld())
        world_.removeRigidBody(&body);
    // Constraints store their anchors relative to the centre of mass, which may shift below. Their
    // joints are queued to be made again from the new frame.
    UnbuildJointsOf(rb);
    rb.dirty_ = false;

    Transform& t = rb.transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    Vector3 centre;
    if (rb.explicit_center_of_mass_) {
        centre = t.TransformPoint(rb.center_of_mass_);
    } else {
        // Centres of the parts weighted by the volume of their bounds.
        Vector3 sum;
        float total = 0;
        // Parts with bounds of volume 1 at x = 0 and volume 2 at x = 3 give (0 * 1 + 3 * 2) / 3 =
        // 2. Triggers, which have an object_, carry no weight. The lower limit on the weight lets
        // a flat part of zero volume still count and keeps total above zero.
        for (Collider* c : rb.parts_) {
            if (c->object_)
                continue;
            btVector3 low, high;
            c->shape_->getAabb(btTransform::getIdentity(), low, high);
            btVector3 extent = high - low;
            float weight = std::max(extent.x() * extent.y() * extent.z(), 1e-9f);
            sum += c->transform().TransformPoint(c->ShapeOrigin()) * weight;
            total += weight;
        }
        centre = total > 0 ? sum / total : position;
        // Stored in local space so that centerOfMass() reports the computed value too.
        rb.center_of_mass_ = t.InverseTransformPoint(centre);
    }
    // Only the rotation is undone, not the scale, so position + rotation * com_offset_ gives the
    // centre back. For an object at the origin turned 180 degrees about y, with its centre at (2,
    // 0, 0), the offset is (-2, 0, 0).
    rb.com_offset_ = Quaternion::Inverse(rotation) * (centre - position);

    // Bullet takes a body's origin as its centre of mass, so the frame sits at the centre with the
    // object's rotation, and the parts are placed relative to it. With the centre at x = 2 and no
    // rotation, a part at x = 3 becomes a child at x = 1.
    btTransform frame = ToBt(rotation, centre);
    btTransform to_body = frame.inverse();
    btCompoundShape& compound = *rb.compound_;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (Collider* c : rb.parts_) {
        if (c->object_)
            continue;
        compound.addChildShape(to_body * ShapeTransform(c->transform(), c->ShapeOrigin()),
                               c->shape_.get());
    }
    // A body of one collider centred on its centre of mass takes that shape as it is: Bullet
    // allocates for every new pair that involves a compound.
    bool single = false;
    if (compound.getNumChildShapes() == 1) {
        const btTransform& child = compound.getChildTransform(0);
        btQuaternion turn = child.getRotation();
        // The limits are on squared lengths: an offset under 1e-5 and a turn under about 2e-4
        // radians count as none. The vector part of the quaternion is sin(angle / 2) long, hence
        // the factor of two.
        single = child.getOrigin().length2() < 1e-10f &&
                 btVector3(turn.x(), turn.y(), turn.z()).length2() < 1e-8f;
    }
    body.setCollisionShape(single ? compound.getChildShape(0) : &compound);
    body.setCenterOfMassTransform(frame);
    // Marks the current transform as seen; otherwise SyncBodies would treat it as a move.
    rb.synced_position_ = position;
    rb.synced_rotation_ = rotation;

    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.kinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // Stands in when the body has no solid part to compute an inertia from.
        btVector3 inertia(1, 1, 1);
        if (compound.getNumChildShapes() > 0)
            body.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        body.setMassProps(rb.mass_, inertia);
    }
    // Set after the mass: a zero mass marks the body static, which a kinematic one is not.
    body.setCollisionFlags(flags);
    // setMassProps changes only the local inertia. The world-space tensor must follow before
    // ApplyPending, whose torque impulses use it.
    body.updateInertiaTensor();
    rb.ApplyDamping();
    rb.ApplyFactors();
    rb.ApplySleepThresholds();
    // Comes before ApplyGravity, because adding a body can set its gravity to the world's, and
    // before ApplyPending, because Push queues its input again for a body outside the world.
    world_.addRigidBody(&body);
    // Forced, because a plain setActivationState cannot leave DISABLE_DEACTIVATION, the state of a
    // body that was kinematic until now.
    body.forceActivationState(rb.kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    rb.ApplyGravity();
    if (!rb.kinematic_) {
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(angular_velocity);
        rb.ApplyPending();
    }
    rb.built_layer_ = rb.gameObject().layer();
}

// Joints already waiting have no constraint and are skipped, so none is queued twice.
void PhysicsWorld::UnbuildJointsOf(const Rigidbody& body) {
    for (HingeJoint* joint : joints_) {
        if (joint->constraint_ &&
            (joint->built_body_ == &body || joint->built_connected_ == &body)) {
            Unbuild(*joint);
            pending_joints_.push_back(joint);
        }
    }
}

// Returns true when the joint is finished with and can leave the pending list, false to try again
// later.
bool PhysicsWorld::TryBuild(HingeJoint& joint) {
    if (joint.broken_)
        return true;  // never made again
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connected_;
    // A dirty body is refused because its coming Rebuild would move the centre of mass and throw
    // the new constraint away.
    auto ready = [this](const Rigidbody* b) {
        return b->world_ == this && b->body_ && b->body_->isInWorld() && !b->dirty_;
    };
    if (!own || !ready(own) || (other && !ready(other)))
        return false;

    Transform& t = joint.transform();
    // Anchor and axis go to world space first, then into each body's centre-of-mass frame. With an
    // unrotated body centred at (0, 2, 0), a world anchor at (0, 3, 0) becomes (0, 1, 0). This
    // relies on the bodies already standing at their transforms.
    btVector3 anchor = ToBt(t.TransformPoint(joint.anchor));
    Vector3 axis_world = (t.rotation() * joint.axis).Normalized();
    // An axis that normalizes to zero falls back to the object's right, since a hinge needs a
    // direction.
    btVector3 axis = ToBt(axis_world == Vector3::zero ? t.right() : axis_world);
    btRigidBody& a = *own->body_;
    btTransform from_a = a.getCenterOfMassTransform().inverse();
    if (other) {
        btRigidBody& b = *other->body_;
        btTransform from_b = b.getCenterOfMassTransform().inverse();
        joint.constraint_ =
            std::make_unique<btHingeConstraint>(a, b, from_a * anchor, from_b * anchor,
                                                from_a.getBasis() * axis, from_b.getBasis() * axis);
        b.activate(true);
    } else {
        // Without a connected body the hinge is fixed to a point in the world.
        joint.constraint_ =
            std::make_unique<btHingeConstraint>(a, from_a * anchor, from_a.getBasis() * axis);
    }
    a.activate(true);
    if (!joint.feedback_)
        joint.feedback_ = std::make_unique<btJointFeedback>();
    // Bullet clears it only in steps that solve the joint.
    btVector3 zero(0, 0, 0);
    *joint.feedback_ = {zero, zero, zero, zero};
    joint.constraint_->setJointFeedback(joint.feedback_.get());
    joint.constraint_->enableFeedback(true);
    world_.addConstraint(joint.constraint_.get(), true);  // the two bodies pass through each other
    joint.built_body_ = own;
    joint.built_connected_ = other;
    joint.built_anchor_ = joint.anchor;
    joint.built_axis_ = joint.axis;
    return true;
}

// The constraint leaves the world before it is freed, as the world keeps a raw pointer. feedback_
// is kept, and TryBuild uses it again.
void PhysicsWorld::Unbuild(HingeJoint& joint) {
    if (joint.constraint_) {
        world_.removeConstraint(joint.constraint_.get());
        joint.constraint_.reset();
    }
    joint.built_body_ = nullptr;
    joint.built_connected_ = nullptr;
}

}  // namespace engine
