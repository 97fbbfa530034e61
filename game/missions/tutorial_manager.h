#pragma once
// The mission mode's tutorial steps: a text and how long it stays. The mode carries one greeting
// step and shows no tutorial yet.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

struct TutorialItem {
    std::string text;
    float delay = 0;  // seconds
};

class TutorialManager : public engine::Component {
  public:
    static constexpr const char* kGreeting = "Oi";
    static constexpr float kGreetingDelay = 12;

    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }
    const std::vector<TutorialItem>& steps() const { return _steps; }

  private:
    std::vector<TutorialItem> _steps;
};

}  // namespace railmoor
