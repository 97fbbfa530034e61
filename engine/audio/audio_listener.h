#pragma once
// Global audio state every source obeys: pause (game paused or muted), the master volume, and
// one volume per sound group so the player can turn the engine down apart from the rest.
namespace engine {

enum class SoundGroup { Effects, Engine };

namespace AudioListener {

bool pause();
void SetPause(bool paused);
float volume();
void SetVolume(float volume);
float groupVolume(SoundGroup group);
void SetGroupVolume(SoundGroup group, float volume);
// Master times the group's volume; 0..1.
float GainOf(SoundGroup group);

}  // namespace AudioListener
}  // namespace engine
