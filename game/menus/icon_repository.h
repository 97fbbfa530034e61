#pragma once
// The cargo icons of the station detail panel's cards, indexed by Wagon::CargoType value; the
// cards find it on one of their ancestors.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/data/wagon.h"

namespace railmoor {

class IconRepository : public engine::Component {
  public:
    std::vector<engine::SpritePtr> icons;

    // Null for Empty and for a cargo type the list has no icon for.
    engine::SpritePtr Icon(Wagon::CargoType cargo) const {
        const auto i = static_cast<int32_t>(cargo);
        return i >= 0 && i < static_cast<int32_t>(icons.size()) ? icons[static_cast<size_t>(i)]
                                                                : nullptr;
    }

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
