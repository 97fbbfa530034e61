#pragma once
// The click of the wheels over a rail joint: each collider entering this trigger volume plays a
// short-lived copy of the click template at the wheel, which goes after kCopyLifetime seconds
// even when the wagon goes first.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace railmoor {

class PlayWheelSound : public engine::Component {
  public:
    static constexpr float kCopyLifetime = 0.5f;

    std::shared_ptr<engine::AudioClip> audioClipWheel;
    std::string prefabWheelSound;  // template path of the click
    engine::AudioSource* audioSourceWheel = nullptr;

    // Adds an audio source with the clip; this component does not play it.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
