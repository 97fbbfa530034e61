#include "game/track/sound_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "game/menus/menu_controller.h"
#include "game/track/custom_ui_button.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

engine::AudioSource* At(const std::vector<engine::AudioSource*>& sources, size_t index) {
    return index < sources.size() ? sources[index] : nullptr;
}

void PlayIfSilent(engine::AudioSource* source, float volume) {
    if (!source || source->isPlaying())
        return;
    source->SetVolume(volume);
    source->Play();
}

void Latch(engine::Slider* slider, float value, bool latched) {
    if (!slider)
        return;
    if (latched)
        slider->SetValue(value);
    slider->SetInteractable(!latched);
}

}  // namespace

SoundController::SoundController() {
    RegisterMethod("StartHorn", [this] { Step(soundHorn, kSwellStep, "StartHorn"); });
    RegisterMethod("StopHorn", [this] { Step(soundHorn, -kFadeStep, "StopHorn"); });
    RegisterMethod("StartBell", [this] { StartBell(); });
    RegisterMethod("StopBell", [this] { StopBell(); });
    RegisterMethod("OnButtonSafeBrakeClick", [this] { OnButtonSafeBrakeClick(); });
}

void SoundController::Start() {
    // The controller rides on the convoy it sounds; one elsewhere takes the scene's locomotive.
    dte = transform().root().gameObject().GetComponentInChildren<VortTrainEngine>(true);
    if (!dte)
        dte = engine::FindObjectOfType<VortTrainEngine>();
    WireSafeBrakeSwitch();
}

// The HUD's safe-brake switch talks to this controller directly, whatever the scene set.
void SoundController::WireSafeBrakeSwitch() {
    for (CustomUiButton* button : engine::FindObjectsOfType<CustomUiButton>(true))
        if (button->gameObject().name() == kSafeBrakeButton)
            button->eventTarget = &gameObject();
}

void SoundController::Step(engine::AudioSource* source, float delta, const char* method) {
    if (!source) {
        CancelInvoke(method);
        return;
    }
    const float volume = std::clamp(source->volume() + delta, 0.0f, 1.0f);
    source->SetVolume(volume);
    if (volume == (delta > 0 ? 1.0f : 0.0f))
        CancelInvoke(method);
}

void SoundController::OnButtonBellDown() {
    if (!soundBell)
        return;
    soundBell->SetVolume(1);
    soundBell->Play();
}

void SoundController::StopBell() {
    Step(soundBell, -kFadeStep, "StopBell");
}

void SoundController::StartBell() {
    Step(soundBell, kSwellStep, "StartBell");
}

void SoundController::OnButtonHornDown() {
    if (soundHorn) {
        soundHorn->SetVolume(0);
        soundHorn->Play();
    }
    CancelInvoke("StartHorn");
    CancelInvoke("StopHorn");
    InvokeRepeating("StartHorn", 0, kHornRepeat);
}

void SoundController::OnButtonHornUp() {
    CancelInvoke("StartHorn");
    CancelInvoke("StopHorn");
    // The horn keeps playing, silently, once the fade is done.
    InvokeRepeating("StopHorn", 0, kHornRepeat);
}

void SoundController::OnButtonSafeBrakeClick() {
    if (!dte)
        return;
    dte->safeBrakeIsOn = !dte->safeBrakeIsOn;
    const bool on = dte->safeBrakeIsOn;
    Latch(dte->sliderThrottle, 0, on);
    Latch(dte->sliderBrake, 1, on);
    if (!on)
        if (engine::AudioSource* hiss = At(listOfSoundBrake, 0))
            hiss->Play();
}

void SoundController::FixedUpdate() {
    if (MenuController::gameStatus != GameStatus::game_play || !dte)
        return;
    if (steamSound) {
        SteamStep();
        return;
    }
    EngineLoopStep();
    UpdateBrakeSound();
}

float SoundController::SpeedFraction() const {
    return dte->maxSpeed > 0 ? std::min(std::fabs(dte->speed) / dte->maxSpeed, 1.0f) : 0.0f;
}

// The diesel or electric loop follows the locomotive: at rest it idles at the engine volume and
// its own pitch; throttle and speed raise both, the throttle more for the volume (the engine
// working) and speed more for the pitch (the motors turning).
void SoundController::EngineLoopStep() {
    engine::AudioSource* loop = At(listOfSoundEngine, 0);
    if (!loop)
        return;
    const float speed = SpeedFraction();
    const float throttle = dte->sliderThrottle ? dte->sliderThrottle->value() : 0.0f;
    PlayIfSilent(loop, kEngineVolume);
    loop->SetVolume(kEngineVolume + kLoopVolumeByThrottle * throttle + kLoopVolumeBySpeed * speed);
    loop->SetPitch(kLoopIdlePitch + kLoopPitchBySpeed * speed + kLoopPitchByThrottle * throttle);
}

void SoundController::SteamStep() {
    PlayIfSilent(At(listOfSoundEngine, 2), kEngineVolume);
    // Beats come with movement either way along the path: the speed is signed by the path's
    // direction, not the locomotive's.
    const float speed = std::fabs(dte->speed);
    if (speed > 0.01f && totalTime > dte->maxSpeed / speed / kBeatsAtTopSpeed) {
        totalTime = 0;
        lastIndex = 1 - lastIndex;
        if (engine::AudioSource* beat = At(listOfSoundEngine, static_cast<size_t>(lastIndex)))
            beat->Play();
        UpdateBrakeSound();
        return;
    }
    totalTime += engine::Time::deltaTime();
}

void SoundController::UpdateBrakeSound() {
    engine::Slider* brake = dte->sliderBrake;
    if (!brake)
        return;
    engine::AudioSource* squeal = At(listOfSoundBrake, 1);
    if (!squeal)
        return;
    const float speed = std::fabs(dte->speed);
    if (speed > 0 && brake->value() > kSquealBrake) {
        if (!squeal->isPlaying())
            squeal->Play();
        squeal->SetVolume(brake->value() * speed / dte->maxSpeed);
    } else if (squeal->isPlaying()) {
        squeal->Stop();
    }
}

}  // namespace railmoor
