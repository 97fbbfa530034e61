#pragma once
// A station button: moves the convoy to a fixed city.
#include "engine/core/component.h"
#include "game/data/cities.h"

namespace engine {
class Text;
}  // namespace engine

namespace railmoor {

class MenuController;

class ButtonChangeStation : public engine::Component {
  public:
    Cities cities = Cities::New_York;
    // Shows the member name as it stands ("Las_Vegas").
    engine::Text* txtCityName = nullptr;

    ButtonChangeStation();
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void OnButtonClicked();

  private:
    MenuController* menuController_ = nullptr;
};

}  // namespace railmoor
