#pragma once
// The pictures of the wagon slot panel, indexed by Wagon::WagonModels value.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/data/wagon.h"

namespace railmoor {

class ImageRepository : public engine::Component {
  public:
    std::vector<engine::SpritePtr> wagonsImagens;
    std::vector<engine::SpritePtr> icons;

    // The sprite of a model in one of the lists; null when the list has none for it.
    static engine::SpritePtr Of(const std::vector<engine::SpritePtr>& list,
                                Wagon::WagonModels model);

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
