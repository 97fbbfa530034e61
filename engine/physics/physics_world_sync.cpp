// Before a step: moving Bullet's objects to their transforms. After it: the other way round, and
// the joints that gave way.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ShapeTransform;
using bullet::ToBt;

// The first Refresh makes new objects so that the sync passes can see them. Those passes unbuild
// whatever changed, and the second Refresh makes it again. Joints come last because TryBuild
// accepts only bodies that are in the world and not dirty.
void PhysicsWorld::SyncTransforms() {
    Refresh();
    SyncColliders();
    SyncBodies();
    SyncJoints();
    Refresh();
    BuildPendingJoints();
}

// Finds changes by comparing live settings with the values recorded at build time, so plain field
// writes need no notification.
void PhysicsWorld::SyncColliders() {
    for (Collider* c : colliders_) {
        if (!c->shape_)
            continue;
        Transform& t = c->transform();
        if (c->isTrigger != c->built_trigger_ || t.lossyScale() != c->built_scale_ ||
            c->ShapeSettingsChanged()) {
            // Only queued here; the second Refresh in SyncTransforms builds it again. If it was a
            // solid part, Unbuild has also marked its body dirty.
            Unbuild(*c);
            pending_colliders_.push_back(c);
            continue;
        }
        if (!c->object_)
            continue;  // part of a body's shape: moves with the body
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (position != c->synced_position_ || rotation != c->synced_rotation_) {
            c->object_->setWorldTransform(ShapeTransform(t, c->ShapeOrigin()));
            // Setting the transform does not move the object's box in the broadphase, and pairs
            // and rays are found through that box.
            world_.updateSingleAabb(c->object_.get());
            c->synced_position_ = position;
            c->synced_rotation_ = rotation;
        }
        int layer = c->gameObject().layer();
        if (layer != c->built_layer_) {
            c->built_layer_ = layer;
            // Makes the broadphase proxy again, so that existing pairs are dropped and judged
            // afresh under the new layer.
            world_.refreshBroadphaseProxy(c->object_.get());
        }
    }
}

// The synced pose is the last one exchanged with Bullet, so any difference means that the
// transform was changed from outside the simulation.
void PhysicsWorld::SyncBodies() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* body = rb->body_.get();
        if (!body)
            continue;
        Transform& t = rb->transform();
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (position != rb->synced_position_ || rotation != rb->synced_rotation_) {
            // The inverse of the step in WriteBackBodies: an unrotated object at (5, 0, 0) with
            // offset (0, 2, 0) puts the Bullet frame at (5, 2, 0).
            btTransform frame = ToBt(rotation, position + rotation * rb->com_offset_);
            if (rb->kinematic_) {
                body->setWorldTransform(frame);  // Bullet takes the velocity from the move
            } else {
                body->setCenterOfMassTransform(frame);  // code moved it: a teleport
                body->activate(true);
            }
            rb->synced_position_ = position;
            rb->synced_rotation_ = rotation;
        }
        int layer = rb->gameObject().layer();
        if (layer != rb->built_layer_) {
            rb->built_layer_ = layer;
            world_.refreshBroadphaseProxy(body);
        }
        // Taken before the step, since solving contacts changes the velocity.
        rb->pre_step_velocity_ = FromBt(body->getLinearVelocity());
    }
}

// Only takes changed joints apart; BuildPendingJoints makes them again from the bodies' current
// poses. Clearing connected_ counts as a change and leads to a hinge fixed to the world.
void PhysicsWorld::SyncJoints() {
    for (HingeJoint* joint : joints_) {
        if (!joint->constraint_)
            continue;
        if (joint->connected_ != joint->built_connected_ || joint->anchor != joint->built_anchor_ ||
            joint->axis != joint->built_axis_) {
            Unbuild(*joint);
            pending_joints_.push_back(joint);
        }
    }
}

// Kinematic bodies are left out because their transform is the source of their pose. For the
// others the offset is taken off again: a frame at (5, 2, 0) with offset (0, 2, 0) and no rotation
// gives an object at (5, 0, 0).
void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* rb : bodies_) {
        const btRigidBody* body = rb->body_.get();
        if (!body || rb->kinematic_)
            continue;
        const btTransform& frame = body->getWorldTransform();
        Quaternion rotation = FromBt(frame.getRotation());
        Transform& t = rb->transform();
        t.SetPositionAndRotation(FromBt(frame.getOrigin()) - rotation * rb->com_offset_, rotation);
        // Read back, so that the next step sees an unmoved transform as unmoved.
        rb->synced_position_ = t.position();
        // Setting a world pose through a parent can round it, and SyncBodies compares exactly, so
        // keeping Bullet's own values could look like a teleport.
        rb->synced_rotation_ = t.rotation();
    }
}

void PhysicsWorld::BreakJoints() {
    for (HingeJoint* joint : joints_) {
        if (!joint->constraint_)
            continue;
        const btJointFeedback& f = *joint->feedback_;
        // The larger load of the two bodies counts, and it must exceed the limit: loads of 80 and
        // 120 break a joint with breakForce 100, while exactly 100 holds.
        float force = std::max(f.m_appliedForceBodyA.length(), f.m_appliedForceBodyB.length());
        float torque = std::max(f.m_appliedTorqueBodyA.length(), f.m_appliedTorqueBodyB.length());
        if (force > joint->breakForce || torque > joint->breakTorque) {
            // The joint is not queued again, and broken_ makes TryBuild drop it should it ever be
            // pending.
            Unbuild(*joint);
            joint->broken_ = true;
            broken_.push_back(joint);
        }
    }
}

}  // namespace engine
