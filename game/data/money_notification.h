#pragma once
// The floating text of money changes. There is one notice at a time: the state is shared, a new
// Show restarts it, and the text is that of the notice component that started last. Over its
// duration the text swings along half a cosine from left of its place to 400 units right of it,
// and vanishes. It runs on real time, so it also plays while the game is paused. The shared text
// is forgotten when the notice that owns it goes, so a later Show does nothing instead of
// touching a destroyed Text.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Text;
}  // namespace engine

namespace railmoor {

class MoneyNotification : public engine::Component {
  public:
    static inline engine::Text* text = nullptr;
    static inline engine::Vector2 startPosition, trueStartPosition, endPosition;
    // Seconds since the notice was shown.
    static inline float frame = 0;
    // Whole seconds.
    static inline int32_t duration = 1;
    static inline bool isAnimating = false;
    static constexpr float startAngle = -30;
    static constexpr float deltaAngle = 210;
    static inline float currentAngle = startAngle;
    static constexpr float deltaDistance = 400;
    static inline double previousTime = 0;

    // Does nothing until a notice component has started, nor for a duration below one second.
    static void Show(const std::string& value, engine::Color color, int32_t seconds);

    ~MoneyNotification() override;

    // Also shows the economy's notices of cash going down.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The notice whose Text `text` is.
    static inline const MoneyNotification* owner_ = nullptr;
};

}  // namespace railmoor
