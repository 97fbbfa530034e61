/*
 * Uploads RGBA images as textures and keeps one handle per resource path until the cache is
 * destroyed. Initialize must run first, since white_ stands in for both empty paths and failed
 * loads. Failures are stored like successes, so a bad path is not tried again. Get also leaves a
 * texture it creates bound to the active unit, which callers must allow for.
 */
#include "engine/platform/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/platform/image_decode.h"
#include "engine/resources/resources.h"

namespace engine::gl {
namespace {

// Expects tightly packed rows of width * 4 bytes, the first being the bottom of the texture. The
// mipmapped form repeats for tiling; the other clamps so the opposite edge does not bleed in.
GLuint Create(int width, int height, const uint8_t* rgba, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace

TextureCache::~TextureCache() {
    // Failed paths hold white_ itself, so it is skipped here and deleted once below.
    for (auto& [path, texture] : textures_)
        if (texture != white_)
            glDeleteTextures(1, &texture);
    if (white_)
        glDeleteTextures(1, &white_);
    if (soft_dot_)
        glDeleteTextures(1, &soft_dot_);
}

void TextureCache::Initialize() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Create(1, 1, white, false);
    constexpr int kSize = 64;
    std::vector<uint8_t> dot(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // edge is near 1 at the centre and 0 from the rim outwards, corners included. The
            // smooth curve below turns it into alpha: halfway out, 0.5 * 0.5 * (3 - 1) = 0.5,
            // stored as 128. Colour stays 255, so only alpha fades.
            float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            dot[static_cast<size_t>(y * kSize + x) * 4 + 3] =
                static_cast<uint8_t>(std::lround(255 * edge * edge * (3 - 2 * edge)));
        }
    }
    soft_dot_ = Create(kSize, kSize, dot.data(), false);
}

GLuint TextureCache::Get(const std::string& resourcePath) {
    if (resourcePath.empty())
        return white_;
    auto found = textures_.find(resourcePath);
    if (found != textures_.end())
        return found->second;
    GLuint texture = white_;
    auto file = Resources::Locate(resourcePath);
    std::string error;
    if (!file) {
        Resources::ReportFailure(resourcePath, "Texture not found: " + resourcePath);
    } else if (auto image = platform::DecodeImageFile(*file, error)) {
        texture = Create(image->width, image->height, image->rgba.data(), true);
    } else {
        Resources::ReportFailure(resourcePath,
                                 "Texture cannot be read: " + resourcePath + " (" + error + ")");
    }
    textures_.emplace(resourcePath, texture);
    return texture;
}

}  // namespace engine::gl
