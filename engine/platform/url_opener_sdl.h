#pragma once
// Installs the desktop's URL opener (SDL_OpenURL: the system's browser and mail program).
namespace engine::platform {

void InstallUrlOpener();

}  // namespace engine::platform
