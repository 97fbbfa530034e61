/*
 * Provides the one shared settings object, made on first use.
 */
#include "engine/render/render_settings.h"

namespace engine {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
