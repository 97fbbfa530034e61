#pragma once
// The scene's store of sprite fonts for bitmap font texts, and the pool of character pictures:
// its own child objects are the unused ones, handed out again before new ones are made.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "toolkit/bitmap_font_type.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class UIBitmapFontController : public engine::Component {
  public:
    std::vector<FontType> fonts;

    // With no fonts set, the packaged sprite font, so that a controller made on demand shows
    // text at all.
    void Awake() override;

    // A character picture ready to be placed (taken from the pool, else new), or null when the
    // font index is not valid or the font has no sprite for the character.
    engine::GameObject* GetSprite(char32_t character, int fontIndex, const engine::Color& color);
    std::vector<std::string> GetFontNames() const;

    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
