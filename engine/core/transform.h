#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the child order.
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return local_position_; }
    Quaternion localRotation() const { return local_rotation_; }
    Vector3 localScale() const { return local_scale_; }
    void SetLocalPosition(const Vector3& p) { local_position_ = p; }
    void SetLocalRotation(const Quaternion& q) {
        local_rotation_ = q;
        RotationChanged();
    }
    void SetLocalScale(const Vector3& s) { local_scale_ = s; }
    Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& world_delta) { SetPosition(position() + world_delta); }
    void Rotate(const Vector3& local_euler) {
        SetLocalRotation(local_rotation_ * Quaternion::Euler(local_euler));
    }
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up);

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose when `keep_world` is true, else the local pose.
    void SetParent(Transform* parent, bool keep_world = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return children_; }
    bool IsChildOf(const Transform& other) const;
    // A direct child by name, or a path "A/B/C" of names below this transform.
    Transform* Find(std::string_view path) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    // Its own rotation or its parent changed: the world rotations below are out of date.
    void RotationChanged();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 local_position_ = Vector3::zero;
    Quaternion local_rotation_ = Quaternion::identity;
    Vector3 local_scale_ = Vector3::one;
    // The world rotation, kept until this transform or one above it turns or is reparented;
    // the same product rotation() would form afresh. Every transform below a stale one is stale.
    mutable Quaternion world_rotation_ = Quaternion::identity;
    mutable bool rotation_stale_ = false;  // a root's is never stale
};

}  // namespace engine
