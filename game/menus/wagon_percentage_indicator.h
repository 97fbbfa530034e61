#pragma once
// The load bars of the wagon slots: ten bars per slot card, one lit for every full tenth of the
// wagon's load. Redrawn with every inventory display refresh.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class MainMenuManager;
class MiniMapMenuManager;

class WagonPercentageIndicator : public engine::Component {
  public:
    static constexpr const char* kBarsContent = "BarsContent";
    static constexpr int kBars = 10;

    // One child per slot of the selected train, in slot order.
    engine::GameObject* content = nullptr;

    void UpdatePercentageBars();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MainMenuManager* menu_ = nullptr;
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
