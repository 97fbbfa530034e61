/*
 * Loads packaged pictures as sprites and caches them by art and pixelsPerUnit. A failed load
 * returns null and is not cached, so the next call tries again.
 */
#include "content/ui_kit/hud_sprites.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace railmoor::ui_kit {

engine::SpritePtr HudSprite(HudArt art, float pixelsPerUnit) {
    static std::map<std::pair<HudArt, float>, engine::SpritePtr> loaded;
    auto key = std::make_pair(art, pixelsPerUnit);
    if (auto found = loaded.find(key); found != loaded.end())
        return found->second;
    const HudArtSpec& spec = SpecOf(art);
    float b = spec.border;
    engine::SpritePtr base =
        engine::LoadSprite(std::string(kHudArtFolder) + std::string(spec.name), {b, b, b, b});
    if (!base)
        return nullptr;
    // A copy, so that setting pixelsPerUnit leaves the loaded sprite unchanged.
    auto sprite = std::make_shared<engine::Sprite>(*base);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return loaded[key] = sprite;
}

}  // namespace railmoor::ui_kit
