#pragma once
// Which city the purchase offer it sits on currently offers.
#include "engine/core/component.h"
#include "game/data/cities.h"

namespace railmoor {

class CityRef : public engine::Component {
  public:
    Cities city = Cities::New_York;

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
