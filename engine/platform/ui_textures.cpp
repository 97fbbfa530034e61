/*
 * Supplies GL textures for UI draw commands, made on first use and kept until the cache is
 * destroyed. Get chooses between a font atlas, a plain white texel for an empty path, and an image
 * file. Images are loaded once per path, while atlases are uploaded again when their version
 * changes.
 */
#include "engine/platform/ui_textures.h"

#include "engine/platform/image_decode.h"
#include "engine/resources/resources.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/ui_asset.h"

namespace engine::platform {
namespace {

GLuint Make(GLint internal_format, GLenum format, int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte atlas 5 pixels wide
    // would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // No mipmaps are made, and GL's default minifying filter needs them, so the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// Paths that failed to load share white_, which is skipped in the loop and deleted once at the
// end.
UiTextureCache::~UiTextureCache() {
    for (auto& [path, texture] : sprites_)
        if (texture != white_)
            glDeleteTextures(1, &texture);
    for (auto& [atlas, entry] : atlases_)
        glDeleteTextures(1, &entry.texture);
    if (white_)
        glDeleteTextures(1, &white_);
}

void UiTextureCache::Initialize() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Make(GL_RGBA8, GL_RGBA, 1, 1, white);
}

GLuint UiTextureCache::Get(const UiTextureRef& texture) {
    if (texture.fontAtlas)
        return Atlas(*texture.fontAtlas);
    if (texture.path.empty())
        return white_;
    return Sprite(texture.path);
}

GLuint UiTextureCache::Sprite(const std::string& path) {
    if (auto found = sprites_.find(path); found != sprites_.end())
        return found->second;
    // A failed load is stored as white too, so the file is tried and reported once, not on each
    // frame that draws it.
    GLuint texture = white_;
    auto file = LocateUiAsset(path, ".png");
    std::string error = "not found";
    // Sprite areas count rows from the bottom, as the decoded rows do.
    std::optional<DecodedImage> image = file ? DecodeImageFile(*file, error) : std::nullopt;
    if (image)
        texture = Make(GL_RGBA8, GL_RGBA, image->width, image->height, image->rgba.data());
    else
        Resources::ReportFailure(path + ".png",
                                 "UI texture not found or not a PNG: " + path + " (" + error + ")");
    sprites_.emplace(path, texture);
    return texture;
}

GLuint UiTextureCache::Atlas(const FontAtlas& atlas) {
    // Entries are keyed by the atlas's address, not its content, so each atlas object gets its own
    // texture.
    AtlasTexture& entry = atlases_[&atlas];
    if (entry.texture && entry.version == atlas.version())
        return entry.texture;
    if (!entry.texture) {
        entry.texture = Make(GL_R8, GL_RED, atlas.width(), atlas.height(), atlas.pixels().data());
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Refills the storage made by the first upload, which relies on the atlas keeping its
        // width and height.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED,
                        GL_UNSIGNED_BYTE, atlas.pixels().data());
    }
    entry.version = atlas.version();
    return entry.texture;
}

}  // namespace engine::platform
