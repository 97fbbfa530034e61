/*
 * Animates one shared line of text for money changes. Start captures the component's Text and
 * resting position, Show resets the shared state, and Update advances it until the duration has
 * passed. Show is called directly or, while a component is enabled, through
 * MiniMapTrainManager::moneyNotice.
 */
#include "game/data/money_notification.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/mini_map_train_manager.h"

namespace railmoor {
namespace {

float CosDegrees(float degrees) {
    return std::cos(degrees * engine::Mathf::Deg2Rad);
}

void SetAlpha(engine::Text& label, float alpha) {
    label.color.a = alpha;
}

}  // namespace

void MoneyNotification::OnEnable() {
    MiniMapTrainManager::moneyNotice.Add(
        this, [](const std::string& value, engine::Color color, int32_t seconds) {
            Show(value, color, seconds);
        });
}

void MoneyNotification::OnDisable() {
    MiniMapTrainManager::moneyNotice.Remove(this);
}

MoneyNotification::~MoneyNotification() {
    // If another notice has started since, the shared state belongs to it and must outlive this
    // one.
    if (owner_ != this)
        return;
    owner_ = nullptr;
    text = nullptr;
    isAnimating = false;
}

void MoneyNotification::Start() {
    text = GetComponent<engine::Text>();
    // Ownership passes even when no Text is found; `text` is then null and Show returns early.
    owner_ = this;
    if (!text)
        return;
    startPosition = text->rectTransform().anchoredPosition();
    endPosition = {startPosition.x + deltaDistance, startPosition.y};
    trueStartPosition = {startPosition.x + deltaDistance * CosDegrees(startAngle), startPosition.y};
    SetAlpha(*text, 0);
}

void MoneyNotification::Show(const std::string& value, engine::Color color, int32_t seconds) {
    // The swing divides by the duration.
    if (!text || seconds < 1)
        return;
    text->rectTransform().SetAnchoredPosition(startPosition);
    currentAngle = startAngle;
    text->color = color;
    // Has to follow the colour assignment, which brings its own alpha.
    SetAlpha(*text, 0);
    text->text = value;
    frame = 0;
    isAnimating = true;
    duration = seconds;
    previousTime = engine::Time::realtimeSinceStartup();
}

void MoneyNotification::Update() {
    // With several notices alive, just the one holding the shared Text steps the animation.
    if (!isAnimating || GetComponent<engine::Text>() != text)
        return;
    const double now = engine::Time::realtimeSinceStartup();
    const auto elapsed = static_cast<float>(now - previousTime);
    previousTime = now;
    const auto whole = static_cast<float>(duration);
    // Integer division: below ten seconds the text is opaque at once.
    SetAlpha(*text, frame < static_cast<float>(duration / 10) ? frame * 20 / whole : 1);
    frame += elapsed;
    currentAngle += elapsed * (deltaAngle / whole);
    const float p = trueStartPosition.x - deltaDistance / 2;
    // For a start x of 0, trueStartPosition.x is 346.4 and p is 146.4, so x goes from -73.2 at -30
    // degrees through -107.2 at 0 to 400 at 180.
    text->rectTransform().SetAnchoredPosition(
        {p - (endPosition.x - p) * CosDegrees(currentAngle), endPosition.y});
    if (frame > whole) {
        isAnimating = false;
        SetAlpha(*text, 0);
    }
}

}  // namespace railmoor
