#pragma once
// A capsule around `center` (local): `height` end to end, caps included, along the local axis
// `direction` (0 = x, 1 = y, 2 = z). The scale along that axis scales the height; the larger of
// the other two scales the radius.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 ShapeOrigin() const override { return center; }
    bool ShapeSettingsChanged() const override {
        return center != built_center_ || radius != built_radius_ || height != built_height_ ||
               direction != built_direction_;
    }

  private:
    Vector3 built_center_;
    float built_radius_ = 0, built_height_ = 0;
    int built_direction_ = 1;
};

}  // namespace engine
