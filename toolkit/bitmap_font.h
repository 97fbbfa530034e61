#pragma once
// A UI text drawn with a sprite font: one picture per character, rows stacked by a vertical
// layout group, the element sized to its rows. Setting the text rebuilds the rows at once
// (even for the same text); character pictures go back to the controller's pool and come out
// again. Colour, spacing and fades apply to every character.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class VerticalLayoutGroup;
}  // namespace engine

namespace railmoor {

class UIBitmapFontController;

class UIBitmapFont : public engine::Component {
  public:
    int fontIndex = 0;
    UIBitmapFontController* fontController = nullptr;
    engine::VerticalLayoutGroup* layoutGroup = nullptr;
    engine::ContentSizeFitter* contentFilter = nullptr;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    const engine::Color& color() const { return color_; }
    void SetColor(const engine::Color& value);
    // x: gap between characters in a row; y: gap between rows.
    const engine::Vector2& spacing() const { return spacing_; }
    void SetSpacing(const engine::Vector2& value);

    void CrossFadeColor(const engine::Color& targetColor, float duration, bool ignoreTimeScale,
                        bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Rebuilds the rows unless the text is unchanged and `forceUpdate` is false.
    void UpdateText(const std::string& newText, bool forceUpdate);
    void UpdateColor(const engine::Color& c);
    void UpdateSpacing(const engine::Vector2& s);

    // The row objects, top first.
    const std::vector<engine::GameObject*>& rows() const { return rows_; }

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void FindController();
    template <typename Visit>
    void ForEachCharacter(const Visit& visit);

    std::string text_;
    engine::Color color_ = engine::Color::white;
    engine::Vector2 spacing_;
    std::vector<engine::GameObject*> rows_;
};

}  // namespace railmoor
