#pragma once
// The locomotive's sounds while driving: the engine loop (or, on steam locomotives, exhaust beats
// that quicken with speed over an idle hiss), the brake squeal, the horn that swells and fades,
// the bell, and the safe brake's release hiss. The safe brake itself is latched here: while it is
// on, the throttle sits at 0, the brake at 1, and neither slider takes input.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace railmoor {

class VortTrainEngine;

class SoundController : public engine::Component {
  public:
    static constexpr float kEngineVolume = 0.25f;
    static constexpr float kHornRepeat = 0.05f;
    static constexpr float kSwellStep = 0.035f;
    static constexpr float kFadeStep = 0.025f;
    // Beats per second at top speed.
    static constexpr float kBeatsAtTopSpeed = 5;
    // Brake slider position above which a convoy running forwards squeals.
    static constexpr float kSquealBrake = 0.1f;
    static constexpr const char* kSafeBrakeButton = "ButtonSafeBrake";

    engine::AudioSource* soundHorn = nullptr;
    engine::AudioSource* soundBell = nullptr;
    // Steam: two exhaust beats and the idle loop; others: the engine loop.
    std::vector<engine::AudioSource*> listOfSoundEngine;
    // The release hiss and the brake squeal.
    std::vector<engine::AudioSource*> listOfSoundBrake;
    bool steamSound = false;
    // Seconds since the last exhaust beat; large so the first beat comes at once.
    float totalTime = 1000;
    int32_t lastIndex = 0;
    VortTrainEngine* dte = nullptr;

    SoundController();

    void OnButtonBellDown();
    // One fade step of the bell: down, or up.
    void StopBell();
    void StartBell();
    void OnButtonHornDown();
    void OnButtonHornUp();
    void OnButtonSafeBrakeClick();

    void Start() override;
    void FixedUpdate() override;

  private:
    // One volume step of `source` by `delta`; reaching 0 or 1 ends the repeating call `method`.
    void Step(engine::AudioSource* source, float delta, const char* method);
    void SteamStep();
    void UpdateBrakeSound();
    void WireSafeBrakeSwitch();
};

}  // namespace railmoor
