#pragma once
// The message panel of the minimap menu: a box that slides down from the top, waits, and slides
// back up. With the menu closed it opens the menu's canvas with the map hidden for the length of
// one message. It runs on real time, so messages show while the game is paused.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class MiniMapMenuManager;

class MiniMapNoMoneyBhehaviour : public engine::Component {
  public:
    enum class AnimationState : int32_t { NoAnim = 0, Down = 1, Waiting = 2, Up = 3 };

    // Canvas units per second of the slide.
    static constexpr float kSlideSpeed = 600;

    AnimationState _animState = AnimationState::NoAnim;
    // Seconds the box stays down.
    float timeToWait = 2;
    float _elapsedTime = 0;
    float _lastTimeFrameUpdate = 0;
    float _deltaTime = 0;
    bool _closeCanvas = false;
    // The map inside the canvas.
    engine::GameObject* miniMap = nullptr;
    // The message root, shown while a message runs.
    engine::GameObject* message = nullptr;
    engine::RectTransform* messageBox = nullptr;
    engine::Text* messageText = nullptr;
    // Anchored positions of the box hidden and shown.
    engine::Vector2 initialPosition, finalPosition;
    std::string messageStr;

    // Handler of the hub's message event: shows messageStr.
    void NoMoneyMessage();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // Moves the box towards `target`; true once it is there.
    bool Slide(const engine::Vector2& target);
    void Finish();

    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
