#pragma once
// The minimap's icon set: station markers, level icons and one icon per cargo type.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/data/wagon.h"

namespace railmoor {

class ImageMiniMapManager : public engine::Component {
  public:
    // Indexes of `images`; the cargo icons follow IconPeople in Wagon::CargoType order.
    enum class StationIcons : int32_t {
        ActiveStation = 0,
        DeactiveStation = 1,
        ActiveIcon = 2,
        DeactiveIcon = 3,
        IconPeople = 4,
        IconCoal = 5,
        IconWood_Logs = 6,
        IconCorn = 7,
        IconFruit = 8,
        IconProducts = 9,
        IconFuel = 10,
        IconLivestock = 11,
        IconElectronics = 12,
        IconMonetary = 13,
        IconGold = 14,
        IconMaxLevel = 15,
    };

    std::vector<engine::SpritePtr> images;

    // The sprite at that index, or null when the set has none there.
    engine::SpritePtr Icon(StationIcons icon) const;
    // The icon of a cargo type; null for Empty.
    engine::SpritePtr CargoIcon(Wagon::CargoType cargo) const;

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
