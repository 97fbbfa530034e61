#pragma once
// The fuel gauge: one lamp per unit of fuel, up to ten, coloured from red (nearly empty) to green,
// and the same figure as a number, so that the gauge does not rely on colour alone.
// It also caps the tank: fuel above 10 is set back to 10 whenever the gauge redraws.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace railmoor {

class ButtonFuel : public engine::Component {
  public:
    static constexpr int kLamps = 10;
    static constexpr float kMaxFuel = 10;

    // Object template of one lamp; its root carries an Image that the colours tint.
    std::string litPrefab = "HUD/FuelLamp";
    // The gauge's own rectangle, parent of the lamps; the object's own when left unset.
    engine::RectTransform* rect = nullptr;
    engine::Vector2 startLitPosition{-116.2f, 14.17f};
    // Colour the lamps, or leave them as the template has them.
    bool chanceButtonColor = false;
    // Shows "7/10"; none when left unset.
    engine::Text* amountText = nullptr;
    // The out-of-fuel panel the departure button opens.
    engine::GameObject* panelFuel = nullptr;
    float litOffsetX = 20.1f;
    std::array<engine::Color, kLamps> colors{{
        {0.8509804f, 0.12941177f, 0.15686275f, 1},
        {0.8509804f, 0.12941177f, 0.15686275f, 1},
        {0.8509804f, 0.12941177f, 0.15686275f, 1},
        {0.95686275f, 0.45490196f, 0.12941177f, 1},
        {0.95686275f, 0.45490196f, 0.12941177f, 1},
        {0.95686275f, 0.45490196f, 0.12941177f, 1},
        {0.7764706f, 0.85882354f, 0.1882353f, 1},
        {0.7764706f, 0.85882354f, 0.1882353f, 1},
        {0.2f, 0.8509804f, 0.21568628f, 1},
        {0.2f, 0.8509804f, 0.21568628f, 1},
    }};

    // "7/10": whole units of fuel out of the tank's ten.
    static std::string AmountText(float fuel);
    // Redraws the lamps from the wallet's fuel. Child 0 of the gauge is its own artwork and stays.
    void UpdateFuel();

    void Start() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
