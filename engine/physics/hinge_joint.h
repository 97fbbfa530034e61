#pragma once
// A hinge between the Rigidbody on this object and a connected body (or a fixed point in the world
// when there is none), turning about `axis` through `anchor`, both in this object's local frame.
// The connected side is attached where the anchor lies when the joint is made.
//
// When the force (or torque) the joint carries exceeds breakForce (breakTorque), the joint breaks:
// "OnJointBreak" is sent to this object (GameObject::SendMessage) and the component is destroyed.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

class btHingeConstraint;
struct btJointFeedback;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class HingeJoint : public Component {
  public:
    Vector3 anchor;
    Vector3 axis = Vector3::right;
    float breakForce = Mathf::Infinity;   // N
    float breakTorque = Mathf::Infinity;  // N m

    HingeJoint();
    ~HingeJoint() override;

    // A setter, not a field: the joint is told when the connected body is destroyed, and then
    // holds on to the world instead.
    Rigidbody* connectedBody() const { return connected_; }
    void SetConnectedBody(Rigidbody* body);

    // True once it has broken (until the component goes at the end of the frame).
    bool broken() const { return broken_; }

    void OnEnable() final;
    void OnDisable() final;
    bool WantsFixedUpdate() const override { return false; }

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* connected_ = nullptr;
    std::unique_ptr<btHingeConstraint> constraint_;  // null until built
    std::unique_ptr<btJointFeedback> feedback_;
    Rigidbody* built_body_ = nullptr;
    Rigidbody* built_connected_ = nullptr;
    Vector3 built_anchor_, built_axis_;
    bool broken_ = false;
};

}  // namespace engine
