#pragma once
// A debugging aid: each contact of a collision this object's colliders make is logged as
// "<this collider> hit <other collider>" and drawn as a white debug ray along the contact normal.
#include "engine/core/component.h"

namespace railmoor {

class ContactPointsTracer : public engine::Component {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
