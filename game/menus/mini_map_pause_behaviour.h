#pragma once
// Game time stands still while the map is open: the pause follows the map's state on every
// opening and closing, so it can never be left on with the map gone.
#include "engine/core/component.h"

namespace railmoor {

class MiniMapMenuManager;

class MiniMapPauseBehaviour : public engine::Component {
  public:
    bool isPaused = false;

    void OnGamePause();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* _menuManager = nullptr;
};

}  // namespace railmoor
