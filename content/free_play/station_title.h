#pragma once
// The name of the station the convoy stands at, over the station HUD: "NEW YORK".
#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace railmoor {

class CitieManager;
class MenuController;

class StationTitle : public engine::Component {
  public:
    engine::Text* label = nullptr;

    void Start() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MenuController* controller_ = nullptr;
    const CitieManager* shown_ = nullptr;
};

}  // namespace railmoor
