// The driving HUD's side of the locomotive: finding the throttle, brake and gauges under the HUD
// root, reading the controls each step and refreshing the gauges every fifth step.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/track/vort_train_engine.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

template <typename T>
T* FindControl(const engine::Transform& panel, std::string_view path) {
    engine::Transform* found = panel.Find(path);
    T* control = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (!control)
        engine::log::Error("FATAL ERROR: " + std::string(path) + " not found in the driving HUD");
    return control;
}

// Writes a whole number into the text without allocating.
constexpr float kPowerReadoutStep = 5;

void WriteInteger(engine::Text& text, float value) {
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(value)).ptr;
    text.text.assign(digits, end);
}

void TurnNeedle(engine::Image& needle, float degrees) {
    needle.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
}

}  // namespace

void VortTrainEngine::FindControls() {
    if (!gameHUD)
        return;
    const engine::Transform& root = gameHUD->transform();
    const engine::Transform* panel = root.childCount() > 0 && root.GetChild(0)->childCount() > 0
                                         ? root.GetChild(0)->GetChild(0)
                                         : nullptr;
    if (!panel) {
        engine::log::Error("FATAL ERROR: the driving HUD has no control panel");
        return;
    }
    sliderThrottle = FindControl<engine::Slider>(*panel, names::kSliderThrottle);
    if (sliderThrottle)
        sliderThrottle->SetValue(0);
    // The locomotive starts fully braked.
    sliderBrake = FindControl<engine::Slider>(*panel, names::kSliderBrake);
    if (sliderBrake)
        sliderBrake->SetValue(1);
    textSpeedometer = FindControl<engine::Text>(*panel, "SpeedometerBackground/TextSpeedometer");
    imageSpeedometerNeedle = FindControl<engine::Image>(*panel, "SpeedometerBackground/Needle");
    textTachometer = FindControl<engine::Text>(*panel, "TachometerBackground/TextTachometer");
    imageTachometerNeedle = FindControl<engine::Image>(*panel, "TachometerBackground/Needle");
}

float VortTrainEngine::Throttle() const {
    return sliderThrottle ? sliderThrottle->value() : 0.0f;
}

float VortTrainEngine::Brake() const {
    return sliderBrake ? sliderBrake->value() : 0.0f;
}

void VortTrainEngine::UpdateHUD() {
    using engine::Mathf::Lerp;
    const float running = std::fabs(speed);
    // What the locomotive delivers: the traction the brake lets through, not the power it
    // builds towards (which stays up while the brake holds the convoy).
    const float power = std::fabs(engineForce);
    if (textSpeedometer)
        WriteInteger(*textSpeedometer, std::floor(running * 3.6f));
    if (imageSpeedometerNeedle)
        TurnNeedle(*imageSpeedometerNeedle,
                   Lerp(speedometerMax + speedometerOffset, speedometerMin + speedometerOffset,
                        running / maxSpeed));
    // In steps of 5: the delivered power follows every move of the brake, and a readout that
    // changed on each would flicker (and lay its text out again every refresh).
    if (textTachometer)
        WriteInteger(
            *textTachometer,
            kPowerReadoutStep * std::floor(power * PSIfactor / maxPotency / kPowerReadoutStep));
    if (imageTachometerNeedle)
        TurnNeedle(*imageTachometerNeedle,
                   Lerp(tachometerMax + tachometerOffset, tachometerMin + tachometerOffset,
                        power / maxPotency));
}

}  // namespace railmoor
