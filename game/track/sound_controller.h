#pragma once
// The locomotive's sounds while driving: the engine loop (or, on steam locomotives, exhaust beats
// that quicken with speed over an idle hiss), the brake squeal, the horn that swells and fades,
// the bell, and the safe brake's release hiss. The safe brake itself is latched here: while it is
// on, the throttle sits at 0, the brake at 1, and neither slider takes input.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "toolkit/scene_names.h"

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
    // The diesel and electric loop: volume kEngineVolume at rest, up to 0.25 + 0.45 + 0.2 = 0.9
    // at full throttle and top speed; pitch 0.8 at rest, up to 0.8 + 0.5 + 0.1 = 1.4.
    static constexpr float kLoopVolumeByThrottle = 0.45f;
    static constexpr float kLoopVolumeBySpeed = 0.2f;
    static constexpr float kLoopIdlePitch = 0.8f;
    static constexpr float kLoopPitchBySpeed = 0.5f;
    static constexpr float kLoopPitchByThrottle = 0.1f;
    // Brake slider position above which a moving convoy squeals.
    static constexpr float kSquealBrake = 0.1f;
    static constexpr const char* kSafeBrakeButton = names::kButtonSafeBrake;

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
    void EngineLoopStep();
    // |speed| / maxSpeed, at most 1.
    float SpeedFraction() const;
    void UpdateBrakeSound();
    void WireSafeBrakeSwitch();
};

}  // namespace railmoor
