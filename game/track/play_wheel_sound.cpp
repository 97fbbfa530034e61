#include "game/track/play_wheel_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "game/track/timed_lifetime.h"

namespace railmoor {

void PlayWheelSound::Start() {
    audioSourceWheel = gameObject().AddComponent<engine::AudioSource>();
    audioSourceWheel->clip = audioClipWheel;
}

void PlayWheelSound::OnTriggerEnter(engine::Collider&) {
    engine::GameObject* copy = engine::Templates::Instantiate(
        prefabWheelSound, transform().position(), engine::Quaternion::identity);
    // The copy times itself out: the wagon may be destroyed before it ends.
    if (copy)
        copy->AddComponent<TimedLifetime>(kCopyLifetime);
}

}  // namespace railmoor
