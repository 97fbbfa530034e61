#pragma once
// The first drive's hint: three short steps (throttle, brake, stop in the platform zone) on a card
// over the driving HUD, shown once on a fresh saved game. NEXT goes on, the last step's button or
// the close button dismisses it for good (stored). The steps name the keys, controller inputs or
// levers of the device the player used last, and follow a change of device as it happens.
#include <string>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace railmoor {

class FirstStartHint : public engine::Component {
  public:
    static constexpr int kSteps = 3;
    static constexpr const char* kNext = "NEXT";
    static constexpr const char* kDone = "GOT IT";

    // The card; hidden for good once dismissed.
    engine::GameObject* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* body = nullptr;
    engine::Text* counter = nullptr;      // "1 / 3"
    engine::Text* buttonLabel = nullptr;  // NEXT, then GOT IT

    // Step 0..2 as it reads for a device, with the keys and buttons bound now.
    static std::string Title(int step);
    static std::string Body(int step, engine::Input::Device device);

    bool dismissed() const;
    int step() const { return step_; }
    void Next();
    void Dismiss();

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Show();

    int step_ = 0;
    engine::Input::Device shownFor_ = engine::Input::Device::Keyboard;
};

}  // namespace railmoor
