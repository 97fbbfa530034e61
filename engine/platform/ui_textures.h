#pragma once
// GL textures of the UI: sprite textures by resource path ("ui/Knob" is assets/ui/Knob.png),
// clamped at the edges so that sliced panels do not bleed, and one coverage texture per font
// atlas, uploaded again whenever the atlas changes. A missing image is reported once and drawn
// white.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ui/ui_mesh.h"

namespace engine::platform {

class UiTextureCache {
  public:
    UiTextureCache() = default;
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // Needs a current context.
    void Initialize();
    GLuint Get(const UiTextureRef& texture);

  private:
    struct AtlasTexture {
        GLuint texture = 0;
        uint64_t version = 0;
    };
    GLuint Sprite(const std::string& path);
    GLuint Atlas(const FontAtlas& atlas);

    GLuint white_ = 0;
    std::unordered_map<std::string, GLuint> sprites_;
    std::unordered_map<const FontAtlas*, AtlasTexture> atlases_;
};

}  // namespace engine::platform
