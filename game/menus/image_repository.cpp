/*
 * Picks a model's sprite by its value; a negative value wraps to a huge index and gives null.
 */
#include "game/menus/image_repository.h"

namespace railmoor {

engine::SpritePtr ImageRepository::Of(const std::vector<engine::SpritePtr>& list,
                                      Wagon::WagonModels model) {
    const auto i = static_cast<std::size_t>(model);
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace railmoor
