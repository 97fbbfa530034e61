#pragma once
// The wagon list's highlight: the touched model is marked, the list slides so that it stands
// under the slot being edited, and on arrival the price of the next wagon of that model shows
// ("MAX" once twenty are owned).
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "game/data/wagon.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class DropDownWagonSelectorBehaviour;
class MainMenuManager;

class WagonSelectorBehaviour : public engine::Component {
  public:
    static constexpr const char* kMaxText = "MAX";
    // The child of a model button shown while it is highlighted.
    static constexpr const char* kSelectMark = "SelectMark";

    float animSpeed = 4500;
    // 1 while the list slides.
    int animState = 0;
    engine::Vector2 sidePosition;
    // The model list that slides; its children carry ButtonWagonSelectedBehaviour.
    engine::RectTransform* modelList = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* pricePanel = nullptr;
    engine::Text* priceText = nullptr;

    // The highlighted model button, or null.
    engine::GameObject* Highlighted() const { return highlighted_; }
    Wagon::WagonModels HighlightedModel() const;
    void OnSelection(engine::GameObject* button, float speed);
    // Shows the next wagon's price of the highlighted model.
    void ShowPrice();
    // A touch on the highlighted model, from a swap button.
    void SwapButton();
    // The text of the next wagon's price of a model.
    std::string PriceText(Wagon::WagonModels model) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* hub_ = nullptr;
    DropDownWagonSelectorBehaviour* dropDown_ = nullptr;
    engine::GameObject* highlighted_ = nullptr;
};

}  // namespace railmoor
