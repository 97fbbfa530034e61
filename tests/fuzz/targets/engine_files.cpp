// Files the engine reads for the game: the key mapping, fonts, pictures, sounds and sprite
// sheets.
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/platform/image_decode.h"
#include "engine/resources/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"
#include "tests/fuzz/fuzz_targets.h"

namespace railmoor::fuzz {

// Returns true for an accepted mapping, after holding its positive keys and pushing its controller
// axes to 0.7 while frames run. Negative keys are not pressed here.
bool InputAxes(std::string_view bytes) {
    PrepareFuzzing();
    namespace Input = engine::Input;
    if (!Input::LoadAxes(bytes))
        return false;
    // Key and axis state lives outside this call, so whatever an earlier input held down is let go
    // before this mapping is driven.
    Input::ReleaseAll();
    for (const Input::AxisBinding& axis : Input::Axes()) {
        for (const std::string& key : axis.positive_keys)
            Input::SetKey(key, true);
        if (!axis.controller_axis.empty())
            Input::SetControllerAxis(axis.controller_axis, 0.7f);
    }
    for (int frame = 0; frame < 4; ++frame) {
        // Three 20 ms frames come first, then one whose step is 1e6 seconds: a value moved by rate
        // times step must still end within -1 to 1.
        Input::NewFrame(frame == 3 ? 1e6f : 0.02f);
        for (const Input::AxisBinding& axis : Input::Axes()) {
            const float value = Input::GetAxis(axis.name);
            Require(std::isfinite(value) && value >= -1 && value <= 1, "an axis reads -1 to 1");
        }
    }
    Input::ReleaseAll();
    Input::NewFrame(0.02f);
    return true;
}

bool FontFile(std::string_view bytes) {
    PrepareFuzzing();
    std::shared_ptr<engine::Font> font = engine::Font::FromData(std::string(bytes));
    if (!font)
        return false;
    // The text mixes letters, a digit, a space, an accented letter and a Chinese character, so a
    // font is also asked for characters it may not hold.
    for (char32_t c : std::u32string(U"Ag0 \u00e9\u4e2d")) {
        Require(std::isfinite(font->Advance(c, 20)), "an advance is a number");
        Require(std::isfinite(font->Kerning(c, U'A', 20)), "a kerning is a number");
        (void)font->HasCharacter(c);
        for (int pixels : {9, 40}) {
            const engine::Glyph& glyph = font->GetGlyph(c, pixels);
            Require(glyph.size.x <= static_cast<float>(font->atlas().width()),
                    "a glyph fits the atlas");
        }
    }
    Require(std::isfinite(font->LineHeight(20)), "a line height is a number");
    return true;
}

bool PngFile(std::string_view bytes) {
    PrepareFuzzing();
    (void)engine::ReadPngSize(bytes);
    std::string error;
    std::optional<engine::platform::DecodedImage> image =
        engine::platform::DecodeImage(bytes, error);
    if (!image) {
        // A refusal with an empty error breaks the decoder's promise, so it fails here instead of
        // counting as an ordinary refused input.
        Require(!error.empty(), "a refused picture says why");
        return false;
    }
    Require(image->width > 0 && image->width <= engine::platform::kMaxImageSide &&
                image->height > 0 && image->height <= engine::platform::kMaxImageSide,
            "a decoded picture has a sane size");
    // Both sides are widened before multiplying, so the product is formed in size_t and not in
    // int. At four bytes a pixel, a 2 by 3 picture must hold 24 bytes.
    Require(image->rgba.size() == static_cast<std::size_t>(image->width) *
                                      static_cast<std::size_t>(image->height) * 4,
            "a decoded picture holds all its pixels");
    return true;
}

bool WavFile(std::string_view bytes) {
    PrepareFuzzing();
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::FromWav("fuzz", bytes);
    if (!clip)
        return false;
    Require(clip->channels > 0 && clip->sample_rate > 0, "a read clip can be played");
    return true;
}

bool SpriteSheet(std::string_view bytes) {
    PrepareFuzzing();
    const std::vector<engine::SpritePtr> sprites = engine::ParseSpriteSheet(bytes, "fuzz/sheet");
    for (const engine::SpritePtr& sprite : sprites)
        Require(sprite != nullptr && sprite->pixelsPerUnit > 0, "a sprite has a density");
    engine::Resources::ForgetFailures();
    // An empty list is the only sign of refusal, so a sheet that yields no sprite counts as not
    // accepted.
    return !sprites.empty();
}

}  // namespace railmoor::fuzz
