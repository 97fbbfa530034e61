#include "game/menus/mini_map_image_manager.h"

namespace railmoor {

engine::SpritePtr ImageMiniMapManager::Icon(StationIcons icon) const {
    const auto index = static_cast<size_t>(icon);
    return index < images.size() ? images[index] : nullptr;
}

}  // namespace railmoor
