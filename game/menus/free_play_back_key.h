#pragma once
// What the back key does in free play: it closes whatever is open on top (the purchase offer,
// the map, the station view, the wagon list), and once the convoy has left its stop it pauses
// the drive.
#include "engine/core/component.h"

namespace railmoor {

class MiniMapHUDButton;
class MiniMapMenuManager;

class FreePlayBackKey : public engine::Component {
  public:
    static constexpr const char* kMethod = "OnBack";

    MiniMapHUDButton* pauseButton = nullptr;

    void OnBack();

    FreePlayBackKey();
    void Awake() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* hub_ = nullptr;
};

}  // namespace railmoor
