/*
 * Builds Sprite descriptions from PNG headers or JSON sheets without decoding any pixels.
 * LoadSprite reads a texture's size and passes it to MakeSprite, while LoadSpriteSheet fetches the
 * text and leaves the rest to ParseSpriteSheet. Failures are reported to Resources under a key
 * that both loaders check first, so a bad asset is not loaded and reported again on every call.
 */
#include "engine/ui/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/ui/ui_asset.h"

namespace engine {
namespace {

// The caller must make sure that four bytes exist from `at` on. The cast to unsigned char stops
// bytes of 0x80 and above from being sign-extended over the higher ones. Bytes 0, 0, 1, 0 give
// 256.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// A member of an object, or null when it is missing (reading a missing member is not allowed).
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    // Static, so the returned reference stays valid after the call.
    static const nlohmann::json kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

float At(const nlohmann::json& array, size_t i, float fallback = 0) {
    // Accepts a null value, a short array or a non-number and gives the fallback, so it can be
    // used directly on what Member returns.
    return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<float>()
                                                                        : fallback;
}

}  // namespace

Vector2 Sprite::Uv(const Vector2& pixel) const {
    // An axis of unknown size gives 0 instead of dividing by zero. Pixel 16 of 64 gives 0.25.
    return {textureSize.x > 0 ? pixel.x / textureSize.x : 0,
            textureSize.y > 0 ? pixel.y / textureSize.y : 0};
}

SpritePtr MakeSprite(std::string texture, Vector2 texture_size, SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    // Has to come before the move below empties the path. Without a slash, npos + 1 wraps to 0 and
    // the whole string becomes the name.
    sprite->name = texture.substr(texture.find_last_of('/') + 1);
    sprite->texture = std::move(texture);
    sprite->textureSize = texture_size;
    sprite->rect = {0, 0, texture_size.x, texture_size.y};
    sprite->pivot = texture_size / 2;
    sprite->border = border;
    return sprite;
}

std::optional<Vector2> ReadPngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Vector2{static_cast<float>(BigEndian32(bytes, 16)),
                   static_cast<float>(BigEndian32(bytes, 20))};
}

SpritePtr LoadSprite(std::string_view texture_path, SpriteBorder border) {
    // The key includes the extension, unlike the path passed in.
    const std::string failure_key = std::string(texture_path) + ".png";
    if (Resources::HasFailed(failure_key))
        return nullptr;
    auto bytes = ReadUiAsset(texture_path, ".png");
    std::optional<Vector2> size = bytes ? ReadPngSize(*bytes) : std::nullopt;
    if (!size) {
        Resources::ReportFailure(failure_key,
                                 "UI texture not found or not a PNG: " + std::string(texture_path));
        return nullptr;
    }
    return MakeSprite(std::string(texture_path), *size, border);
}

std::vector<SpritePtr> ParseSpriteSheet(std::string_view json_text, std::string_view sheet_path) {
    std::vector<SpritePtr> sprites;
    // With exceptions turned off, malformed JSON gives a discarded value, which fails the
    // is_object test and is reported like any other unreadable sheet.
    nlohmann::json sheet = nlohmann::json::parse(json_text, nullptr, false);
    if (!sheet.is_object() || !Member(sheet, "sprites").is_array()) {
        Resources::ReportFailure(sheet_path, "Sprite sheet unreadable: " + std::string(sheet_path));
        return sprites;
    }
    const nlohmann::json& named = Member(sheet, "texture");
    // A sheet that names no texture uses its own path.
    std::string texture = named.is_string() ? named.get<std::string>() : std::string(sheet_path);
    const nlohmann::json& size = Member(sheet, "size");
    Vector2 texture_size{At(size, 0), At(size, 1)};
    const nlohmann::json& density = Member(sheet, "pixelsPerUnit");
    float pixels_per_unit = density.is_number() ? density.get<float>() : 1.0f;
    for (const auto& entry : Member(sheet, "sprites")) {
        // A malformed entry is dropped and the rest of the sheet still loads.
        if (!entry.is_object() || !Member(entry, "name").is_string() ||
            !Member(entry, "rect").is_array())
            continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = Member(entry, "name").get<std::string>();
        sprite->texture = texture;
        sprite->textureSize = texture_size;
        const auto& r = Member(entry, "rect");
        sprite->rect = {At(r, 0), At(r, 1), At(r, 2), At(r, 3)};
        const auto& p = Member(entry, "pivot");
        // Each missing coordinate falls back to the centre on its own, so the rect has to be read
        // first.
        sprite->pivot = {At(p, 0, sprite->rect.width / 2), At(p, 1, sprite->rect.height / 2)};
        const auto& b = Member(entry, "border");
        sprite->border = {At(b, 0), At(b, 1), At(b, 2), At(b, 3)};
        // nativeSize divides by this, so zero and negative densities become 1.
        sprite->pixelsPerUnit = pixels_per_unit > 0 ? pixels_per_unit : 1;
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

SpritePtr FindSprite(const std::vector<SpritePtr>& sprites, std::string_view name) {
    // Null entries are skipped, and the first of several equal names wins.
    for (const SpritePtr& sprite : sprites)
        if (sprite && sprite->name == name)
            return sprite;
    return nullptr;
}

std::vector<SpritePtr> LoadSpriteSheet(std::string_view sheet_path) {
    if (Resources::HasFailed(sheet_path))
        return {};
    auto text = Resources::LoadText(sheet_path);
    if (!text) {
        Resources::ReportFailure(sheet_path, "Sprite sheet not found: " + std::string(sheet_path));
        return {};
    }
    // Every successful call parses again and makes new Sprite objects, so callers should keep the
    // result.
    return ParseSpriteSheet(*text, sheet_path);
}

}  // namespace engine
