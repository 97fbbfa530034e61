#pragma once
// The open and close animation of the train carousel. Opening piles the other train buttons up
// behind the selected one, moves that one to 240 units from the carousel's left edge and then
// slides the wagon slot panel in to x = 408; closing slides the panel out to x = -1800 first and
// then spreads the buttons back to where they were over animDuration seconds. The input blocker
// is up while anything moves.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace railmoor {

class ButtonTrain;
class MainMenuManager;

class ScrollTrainsBehaviour : public engine::Component {
  public:
    static constexpr float kSpeed = 3600;  // canvas units per second
    static constexpr float kSelectedOffset = 240;
    static constexpr float kPanelOpenX = 408;
    static constexpr float kPanelClosedX = -1800;

    // Holder of the train buttons.
    engine::GameObject* trainScrollContent = nullptr;
    // The carousel object.
    engine::GameObject* scrollTrain = nullptr;
    // The wagon slot panel.
    engine::GameObject* wagonAttachedPanel = nullptr;
    float animDuration = 0.6f;
    // Anchored positions of the buttons before the carousel opened.
    std::array<engine::Vector2, 10> posses{};
    std::vector<ButtonTrain*> childrensBtns;
    std::vector<engine::RectTransform*> rects;
    engine::RectTransform* rectContent = nullptr;
    engine::RectTransform* rectWagon = nullptr;
    float xInicialBotao = 0;
    bool moveButtons = false;
    bool returnButtons = false;
    float elapsedTime = 0;

    // Open.
    void startDeslocOfButtons();
    // Close.
    void returnPositionButtons();
    // The carousel and the slot panel swap places in the drawing order.
    void switchPainelSibling();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void CollectButtons();
    // The button of the train selected last, or null.
    engine::RectTransform* SelectedRect() const;
    engine::ScrollRect* CarouselScroll() const;
    void OpenStep(float step);
    void CloseStep(float dt);
    void Finish();

    MainMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
