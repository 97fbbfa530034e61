#include "game/menus/mini_map_image_manager.h"

namespace railmoor {

engine::SpritePtr ImageMiniMapManager::Icon(StationIcons icon) const {
    const auto index = static_cast<size_t>(icon);
    return index < images.size() ? images[index] : nullptr;
}

engine::SpritePtr ImageMiniMapManager::CargoIcon(Wagon::CargoType cargo) const {
    const auto k = static_cast<int32_t>(cargo);
    if (k < 0)
        return nullptr;
    return Icon(static_cast<StationIcons>(static_cast<int32_t>(StationIcons::IconPeople) + k));
}

}  // namespace railmoor
