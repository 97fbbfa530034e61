#pragma once
// A button that leaves this scene for another through the loading scene (`NuvTools::LoadScene`):
// free play's MISSIONS button and the mission menu's FREE PLAY button. The first press starts the
// switch; presses while the scene is on its way out change nothing.
#include <string>

#include "engine/core/component.h"

namespace railmoor {

class SceneSwitchButton : public engine::Component {
  public:
    // The scene to open, set by the scene that holds the button.
    std::string sceneName;

    SceneSwitchButton();
    void OnSwitchScene();
    bool WantsFixedUpdate() const override { return false; }

  private:
    bool switching_ = false;
};

}  // namespace railmoor
