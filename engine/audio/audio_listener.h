#pragma once
// Global audio state every source obeys: pause (game paused or muted) and master volume.
namespace engine::AudioListener {

bool pause();
void SetPause(bool paused);
float volume();
void SetVolume(float volume);

}  // namespace engine::AudioListener
