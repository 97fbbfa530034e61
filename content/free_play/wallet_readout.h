#pragma once
// The cash figure of the station HUD's cash panel, kept up with the wallet: "$ 5,000".
#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace railmoor {

class WalletReadout : public engine::Component {
  public:
    engine::Text* label = nullptr;

    // Whole dollars with a comma between thousands, truncated like every economy figure.
    static std::string Format(float cash);

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float shown_ = -1;
};

}  // namespace railmoor
