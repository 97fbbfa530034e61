#pragma once
// The railway cannot be played without its world files and track path: the game stops before
// the first scene when they do not read, rather than opening a scene with nothing to drive on.
#include <string_view>

namespace railmoor::app {

// False when `first_scene` leads to the railway (free play, the mission menu or a mission) and
// the packaged world does not read (its reader has then written one error line naming the
// resource). Other scenes need no world.
bool PackagedWorldReadable(std::string_view first_scene);

}  // namespace railmoor::app
