#pragma once
// A sphere of `radius` around `center` (local); the largest axis of the object's scale scales it.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 ShapeOrigin() const override { return center; }
    bool ShapeSettingsChanged() const override {
        return center != built_center_ || radius != built_radius_;
    }

  private:
    Vector3 built_center_;
    float built_radius_ = 0;
};

}  // namespace engine
