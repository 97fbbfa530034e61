#pragma once
// Textures by resource path, decoded from the assets folder on first use. A missing or broken
// image is reported once and drawn white.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine::gl {

class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Makes the built-in textures; needs a current context.
    void Initialize();
    // An empty path is plain white.
    GLuint Get(const std::string& resourcePath);
    GLuint white() const { return white_; }
    // A round dot, opaque in the middle and fading to nothing at the rim: smoke, sparks.
    GLuint softDot() const { return soft_dot_; }

  private:
    std::unordered_map<std::string, GLuint> textures_;
    GLuint white_ = 0;
    GLuint soft_dot_ = 0;
};

}  // namespace engine::gl
