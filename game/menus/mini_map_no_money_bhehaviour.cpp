/*
 * Steps a message box through Down, Waiting and Up. The hub's event calls NoMoneyMessage, which
 * fills the text and sets Down; Update advances the states, and Finish returns to NoAnim.
 * _closeCanvas records that the message itself switched the canvas on, so Finish turns off only
 * what the message opened, unless the hub has cleared the flag for the map or station view.
 */
#include "game/menus/mini_map_no_money_bhehaviour.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/mini_map_menu_manager.h"

namespace railmoor {
namespace {

float RealNow() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

}  // namespace

void MiniMapNoMoneyBhehaviour::Awake() {
    hub_ = GetComponent<MiniMapMenuManager>();
    // Keeps the first Update from counting all the time since start-up as one step.
    _lastTimeFrameUpdate = RealNow();
}

void MiniMapNoMoneyBhehaviour::OnEnable() {
    if (hub_)
        hub_->MiniMapNoMoneyMessageEvent.Add(this, [this] { NoMoneyMessage(); });
}

void MiniMapNoMoneyBhehaviour::OnDisable() {
    if (hub_)
        hub_->MiniMapNoMoneyMessageEvent.Remove(this);
}

void MiniMapNoMoneyBhehaviour::NoMoneyMessage() {
    engine::Canvas* canvas = hub_ ? hub_->canvas : nullptr;
    // A second message during the first finds the canvas already on and leaves _closeCanvas as it
    // was, so the canvas still closes at the end.
    if (canvas && !canvas->IsEnabled()) {
        _closeCanvas = true;
        canvas->SetEnabled(true);
        if (miniMap)
            miniMap->SetActive(false);
    }
    if (message)
        message->SetActive(true);
    if (messageText)
        messageText->text = messageStr;
    // A message arriving while another shows starts from where the box is, with a full wait.
    _elapsedTime = 0;
    _animState = AnimationState::Down;
}

void MiniMapNoMoneyBhehaviour::Update() {
    const float now = RealNow();
    // Measured in NoAnim too; otherwise the first slide after an idle spell would jump by the
    // whole idle time.
    _deltaTime = now - _lastTimeFrameUpdate;
    _lastTimeFrameUpdate = now;
    switch (_animState) {
        case AnimationState::Down:
            if (Slide(finalPosition))
                _animState = AnimationState::Waiting;
            break;
        case AnimationState::Waiting:
            _elapsedTime += _deltaTime;
            if (timeToWait <= _elapsedTime) {
                _elapsedTime = 0;
                _animState = AnimationState::Up;
            }
            break;
        case AnimationState::Up:
            if (Slide(initialPosition))
                Finish();
            break;
        case AnimationState::NoAnim:
            break;
    }
}

bool MiniMapNoMoneyBhehaviour::Slide(const engine::Vector2& target) {
    // Without a box the slide counts as done, so the states still advance and Finish still runs.
    if (!messageBox)
        return true;
    // MoveTowards stops at the target instead of overshooting. A frame of 0.02 s moves the box 600
    // * 0.02 = 12 units.
    engine::Vector2 at = engine::Vector2::MoveTowards(messageBox->anchoredPosition(), target,
                                                      kSlideSpeed * _deltaTime);
    messageBox->SetAnchoredPosition(at);
    return std::fabs(at.y - target.y) <= 0.001f;
}

void MiniMapNoMoneyBhehaviour::Finish() {
    _animState = AnimationState::NoAnim;
    if (message)
        message->SetActive(false);
    if (!_closeCanvas)
        return;
    _closeCanvas = false;
    if (miniMap)
        miniMap->SetActive(true);
    if (hub_ && hub_->canvas)
        hub_->canvas->SetEnabled(false);
}

}  // namespace railmoor
