/*
 * Derives world poses from local ones by walking up the parents, and maintains the tree of parents
 * and ordered children. Positions and scales are computed on each call; only the world rotation is
 * cached. RotationChanged marks a subtree's rotations stale, and rotation() recomputes them when
 * next asked. World setters convert into the parent's space at that moment, so place a parent
 * before its children.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// An axis with scale 0 gives 0 instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vector3 DivideComponents(const Vector3& v, const Vector3& s) {
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

}  // namespace

// Scale, then rotation, then offset, and then the same in each parent. Unrotated at (1, 0, 0) with
// scale 2, the local point (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 in_parent = local_position_ + local_rotation_ * Vector3::Scale(local_scale_, local);
    return parent_ ? parent_->TransformPoint(in_parent) : in_parent;
}

// Undoes TransformPoint in reverse order, outermost parent first: (7, 0, 0) from the example there
// gives (3, 0, 0) again.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideComponents(Quaternion::Inverse(local_rotation_) * (in_parent - local_position_),
                            local_scale_);
}

// Only rotation is undone; position and scale play no part.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

Quaternion Transform::rotation() const {
    if (!parent_)
        return local_rotation_;
    if (rotation_stale_) {
        // The parent's call refreshes its own ancestors first, so a fresh transform never sits
        // below a stale one. RotationChanged relies on that to stop early.
        world_rotation_ = parent_->rotation() * local_rotation_;
        rotation_stale_ = false;
    }
    return world_rotation_;
}

void Transform::RotationChanged() {
    // Below a stale transform everything is stale already. A root's world rotation is its own
    // local one, never stale, so a root always tells its children.
    if (parent_) {
        if (rotation_stale_)
            return;
        rotation_stale_ = true;
    } else {
        rotation_stale_ = false;
    }
    for (Transform* child : children_)
        child->RotationChanged();
}

// Multiplies axis by axis and ignores rotations between the levels: 2 above 3 gives 6.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

void Transform::SetPosition(const Vector3& world) {
    local_position_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local. Going through SetLocalRotation also marks the
    // children stale.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 direction = target - position();
    // A target at the own position gives no direction, so the rotation stays as it is.
    if (direction.SqrMagnitude() > 0)
        SetRotation(Quaternion::LookRotation(direction, up));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = owner_->scene().RootObjects();
        auto it = std::find(roots.begin(), roots.end(), owner_);
        // A root missing from its scene's list reports 0.
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after removal, so the index counts the other siblings: of three children, index 5
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

// Among children of equal name the first wins, with no return to a later one if the rest of the
// path fails. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::SetParent(Transform* parent, bool keep_world) {
    // A parent from the own subtree would close a loop, and the walks up the tree would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    bool was_active = owner_->activeInHierarchy();
    // The world pose must be read while the old parent is still in place.
    Vector3 world_position = position();
    Quaternion world_rotation = rotation();
    Vector3 world_scale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    // Runs after the switch because it treats roots and children differently: a new child becomes
    // stale, a new root must not be.
    RotationChanged();
    if (parent_) {
        parent_->children_.push_back(this);
        Scene& target = parent_->owner_->scene();
        if (&target != &owner_->scene())
            target.Adopt(*owner_);
    }
    owner_->RefreshActiveInHierarchy();
    if (keep_world) {
        SetPosition(world_position);
        SetRotation(world_rotation);
        // Dividing by the new parent's scale makes lossyScale() match again, except on axes where
        // that scale is 0.
        Vector3 parent_scale = parent_ ? parent_->lossyScale() : Vector3::one;
        local_scale_ = DivideComponents(world_scale, parent_scale);
    }
    bool now_active = owner_->activeInHierarchy();
    // Comes last, so activation finds the new parent, scene and pose in place.
    if (was_active != now_active) {
        detail::ComponentRegistry::StructureChanged();
        now_active ? owner_->Activate() : owner_->Deactivate();
    }
}

}  // namespace engine
