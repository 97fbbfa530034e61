/*
 * Hands out child pictures that each show one character of a sprite font. GetSprite checks the
 * font index, looks the character up in the font's dictionary and only then takes a game object,
 * so a failed lookup leaves the pool untouched. Callers choose a font by its position in `fonts`,
 * and GetFontNames returns the names in that same order.
 */
#include "toolkit/bitmap_font_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace railmoor {

void UIBitmapFontController::Awake() {
    if (fonts.empty())
        fonts.push_back(FontType::FromSpriteSheet("GaugeSans", kDefaultBitmapFontSheet));
}

engine::GameObject* UIBitmapFontController::GetSprite(char32_t character, int fontIndex,
                                                      const engine::Color& color) {
    if (fonts.empty() || fontIndex < 0 || fontIndex >= static_cast<int>(fonts.size()))
        return nullptr;
    FontType& font = fonts[static_cast<size_t>(fontIndex)];
    // An empty dictionary counts as not built yet. Sprites added to the font after that stay
    // unknown until CreateDictionary runs again.
    if (font.dict.empty())
        font.CreateDictionary();
    auto found = font.dict.find(character);
    if (found == font.dict.end() || !found->second)
        return nullptr;
    const engine::SpritePtr& sprite = found->second;

    engine::GameObject* object = nullptr;
    // The first child is handed out while still parented here, so the caller has to move it
    // elsewhere before asking for the next character, or it gets the same object again.
    if (transform().childCount() > 0) {
        object = &transform().GetChild(0)->gameObject();
    } else {
        object = engine::CreateGameObject("Char", &transform());
        engine::RectTransform::Of(*object);
    }
    auto* image = object->GetComponent<engine::Image>();
    if (!image)
        image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    image->sprite = sprite;
    image->color = color;

    // The sprite's pivot in pixels over the picture's current size, then the native size.
    engine::RectTransform& rt = engine::RectTransform::Of(*object);
    engine::Vector2 size = rt.rect().size();
    // A rect with a zero side keeps its pivot, since the division would give no usable number. In
    // a 20 by 40 rect, a sprite pivot of (10, 10) becomes (0.5, 0.25).
    if (size.x != 0 && size.y != 0)
        rt.SetPivot({sprite->pivot.x / size.x, sprite->pivot.y / size.y});
    image->SetNativeSize();
    return object;
}

std::vector<std::string> UIBitmapFontController::GetFontNames() const {
    std::vector<std::string> names;
    names.reserve(fonts.size());
    for (const FontType& font : fonts)
        names.push_back(font.fontName);
    return names;
}

}  // namespace railmoor
