/*
 * Turns a UTF-8 string into rows of character pictures. UpdateText returns the old pictures to the
 * controller, splits the new text at line feeds and asks the controller for one picture per
 * character. rows_ is the shared state: colour, spacing and fades walk it to reach what is on
 * screen, while color_ and spacing_ hold the values for rows built later. Awake prepares the
 * layout components that stack the rows and size the element.
 */
#include "toolkit/bitmap_font.h"

#include "engine/core/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"
#include "toolkit/bitmap_font_controller.h"

namespace railmoor {
namespace {

// Used only for trimming the ends; spaces inside a line are still passed to the controller. Line
// feeds count as white space too, so blank lines at either end of a text vanish.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u32string_view Trim(std::u32string_view s) {
    while (!s.empty() && IsWhiteSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhiteSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

// Any controller already present is shared, and one is created only when none is found.
void UIBitmapFont::FindController() {
    fontController = engine::FindObjectOfType<UIBitmapFontController>();
    if (!fontController)
        fontController = engine::CreateGameObject("UIBitmapFontController")
                             ->AddComponent<UIBitmapFontController>();
}

void UIBitmapFont::Awake() {
    engine::RectTransform::Of(gameObject());
    FindController();
    // A horizontal group would fight the vertical one; off at once, gone at the end of the frame.
    if (auto* row_group = GetComponent<engine::HorizontalLayoutGroup>()) {
        row_group->SetEnabled(false);
        engine::Destroy(row_group);
    }
    layoutGroup = GetComponent<engine::VerticalLayoutGroup>();
    // Layout settings are applied only to a component added here; one already on the object keeps
    // its own.
    if (!layoutGroup) {
        layoutGroup = gameObject().AddComponent<engine::VerticalLayoutGroup>();
        layoutGroup->childForceExpandWidth = false;
        layoutGroup->childForceExpandHeight = false;
        layoutGroup->childAlignment = engine::TextAnchor::UpperCenter;
    }
    contentFilter = GetComponent<engine::ContentSizeFitter>();
    if (!contentFilter) {
        contentFilter = gameObject().AddComponent<engine::ContentSizeFitter>();
        contentFilter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        contentFilter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
}

void UIBitmapFont::SetText(const std::string& value) {
    UpdateText(value, true);
    text_ = value;
}

void UIBitmapFont::SetColor(const engine::Color& value) {
    UpdateColor(value);
    color_ = value;
}

void UIBitmapFont::SetSpacing(const engine::Vector2& value) {
    UpdateSpacing(value);
    spacing_ = value;
}

// Children without an Image are skipped, so the visitor always gets a valid picture.
template <typename Visit>
void UIBitmapFont::ForEachCharacter(const Visit& visit) {
    for (engine::GameObject* row : rows_)
        for (engine::Transform* character : row->transform().children())
            if (auto* image = character->gameObject().GetComponent<engine::Image>())
                visit(*image);
}

void UIBitmapFont::UpdateText(const std::string& newText, bool forceUpdate) {
    if (!forceUpdate && newText == text_)
        return;
    // Text may be set before Awake has run, so the controller is looked up here as well.
    if (!fontController)
        FindController();
    text_ = newText;

    // Characters go back to the pool (last first) keeping their layout values; rows are dropped.
    engine::Transform& pool = fontController->transform();
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        // A copy of the child list, because SetParent takes children out of the row during the
        // walk. The row is destroyed only after its characters have left it.
        std::vector<engine::Transform*> characters = (*row)->transform().children();
        for (auto c = characters.rbegin(); c != characters.rend(); ++c)
            (*c)->SetParent(&pool, false);
        engine::Destroy(*row);
    }
    rows_.clear();

    // The views below point into this string, so it must outlive the loop.
    std::u32string all = engine::DecodeUtf8(newText);
    std::u32string_view rest = Trim(all);
    // Makes one row per line, and at least one even for empty text. "\nAB\n\nC\n" is trimmed to
    // "AB\n\nC" and gives three rows: "AB", an empty one and "C".
    while (true) {
        size_t feed = rest.find(U'\n');
        std::u32string_view line = Trim(rest.substr(0, feed));
        engine::GameObject* row = engine::CreateGameObject("Row", &transform());
        engine::RectTransform::Of(*row);
        auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
        group->childForceExpandWidth = false;
        group->childForceExpandHeight = false;
        group->childAlignment = engine::TextAnchor::UpperCenter;
        group->spacing = spacing_.x;
        rows_.push_back(row);
        // A character for which the controller returns no picture is left out and the rest of the
        // line closes up.
        for (char32_t c : line)
            if (engine::GameObject* picture = fontController->GetSprite(c, fontIndex, color_))
                picture->transform().SetParent(&row->transform(), false);
        if (feed == std::u32string_view::npos)
            break;
        rest.remove_prefix(feed + 1);
    }
}

void UIBitmapFont::UpdateColor(const engine::Color& c) {
    // Stored as well as applied, since UpdateText passes color_ to GetSprite for new pictures.
    color_ = c;
    ForEachCharacter([&c](engine::Image& image) { image.color = c; });
}

void UIBitmapFont::UpdateSpacing(const engine::Vector2& s) {
    spacing_ = s;
    // The vertical group exists only after Awake. The y gap goes to it, and the x gap to each
    // row's own group.
    if (layoutGroup)
        layoutGroup->spacing = s.y;
    for (engine::GameObject* row : rows_)
        if (auto* group = row->GetComponent<engine::HorizontalLayoutGroup>())
            group->spacing = s.x;
}

// Fades the current pictures only. color_ is not changed, so a later rebuild asks for pictures in
// the stored colour and not the faded one.
void UIBitmapFont::CrossFadeColor(const engine::Color& targetColor, float duration,
                                  bool ignoreTimeScale, bool useAlpha) {
    ForEachCharacter([&](engine::Image& image) {
        image.CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha);
    });
}

void UIBitmapFont::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    ForEachCharacter(
        [&](engine::Image& image) { image.CrossFadeAlpha(alpha, duration, ignoreTimeScale); });
}

}  // namespace railmoor
