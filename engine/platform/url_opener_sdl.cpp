/*
 * Hands the application a callback that passes an address to SDL, reports success as a bool and
 * logs SDL's reason on failure.
 */
#include "engine/platform/url_opener_sdl.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"

namespace engine::platform {

void InstallUrlOpener() {
    Application::SetURLOpener([](std::string_view url) {
        // A string_view need not end in a null, which SDL requires.
        const std::string address(url);
        if (SDL_OpenURL(address.c_str()) != 0) {
            log::Warning(std::string("Could not open the page: ") + SDL_GetError());
            return false;
        }
        return true;
    });
}

}  // namespace engine::platform
