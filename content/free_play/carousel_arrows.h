#pragma once
// The arrows at the ends of the train carousel: each shows while more cards lie beyond that end
// of the row, and a press scrolls the row by one card that way. They hide while a train is open
// (the row does not scroll then).
#include "engine/core/component.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace railmoor {

class CarouselArrows : public engine::Component {
  public:
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* left = nullptr;
    engine::GameObject* right = nullptr;
    // One card and the gap after it.
    float step = 316;

    // -1 scrolls towards the first train, +1 towards the last.
    void Scroll(int direction);

    void LateUpdate() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // How far the row reaches beyond each end of the view.
    struct Overhang {
        float before, after;
    };
    Overhang Measure() const;
};

}  // namespace railmoor
