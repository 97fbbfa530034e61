/*
 * Searches the loaded scenes for an object by address alone, so a pointer to a destroyed object is
 * never dereferenced.
 */
#include "engine/ui/object_liveness.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

bool IsLiveObject(const GameObject* object) {
    if (!object || !Runtime::HasCurrent())
        return false;
    for (Scene* scene : LoadedScenes())
        for (const auto& candidate : scene->objects())
            if (candidate.get() == object)
                return true;
    return false;
}

}  // namespace engine
