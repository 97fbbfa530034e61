#pragma once
// The minimap hub's inventory display refresh: after anything that changes cash or wagons
// (loading, delivering, purchases) it rewrites the cash labels as whole numbers. It subscribes
// to the hub's refresh event while enabled.
#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace railmoor {

class MiniMapMenuManager;

class MiniMapUpdadeStatusToUIBehaviour : public engine::Component {
  public:
    // The minimap's cash label and the station menu's; either may be absent.
    engine::Text* cashText = nullptr;
    engine::Text* mainCashText = nullptr;

    void OnUpdadeStatus();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { OnUpdadeStatus(); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
