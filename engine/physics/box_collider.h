#pragma once
// An oriented box: `size` along the object's local axes, centred at `center` (local), scaled with
// the object.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center;
    Vector3 size = Vector3::one;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 ShapeOrigin() const override { return center; }
    bool ShapeSettingsChanged() const override {
        return center != built_center_ || size != built_size_;
    }

  private:
    Vector3 built_center_, built_size_;
};

}  // namespace engine
