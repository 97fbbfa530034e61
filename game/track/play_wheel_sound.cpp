#include "game/track/play_wheel_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"

namespace railmoor {

void PlayWheelSound::Start() {
    audioSourceWheel = gameObject().AddComponent<engine::AudioSource>();
    audioSourceWheel->clip = audioClipWheel;
}

void PlayWheelSound::OnTriggerEnter(engine::Collider&) {
    engine::GameObject* copy = engine::Templates::Instantiate(
        prefabWheelSound, transform().position(), engine::Quaternion::identity);
    if (copy)
        StartCoroutine(DestroyLater(copy));
}

engine::Routine PlayWheelSound::DestroyLater(engine::GameObject* copy) {
    co_await engine::WaitForSeconds{kCopyLifetime};
    engine::Destroy(copy);
}

}  // namespace railmoor
