/*
 * Keeps the enabled lights in a registry and picks the sun from it. The configured sun is a raw
 * pointer, so destroying that light clears the setting.
 */
#include "engine/render/light.h"

#include "engine/render/registry.h"
#include "engine/render/render_settings.h"

namespace engine {

const std::vector<Light*>& Light::allLights() {
    return Registry<Light>::All();
}

Light* Light::sun() {
    Light* chosen = RenderSettings::current().sun;
    if (chosen && Registry<Light>::Contains(chosen))
        return chosen;
    // A configured sun that is disabled is dropped here; among equally bright lights the first in
    // the registry wins.
    chosen = nullptr;
    for (Light* light : Registry<Light>::All())
        if (light->type == LightType::Directional &&
            (!chosen || light->intensity > chosen->intensity))
            chosen = light;
    return chosen;
}

void Light::OnEnable() {
    Registry<Light>::Add(this);
}
void Light::OnDisable() {
    Registry<Light>::Remove(this);
}

void Light::OnDestroy() {
    if (RenderSettings::current().sun == this)
        RenderSettings::current().sun = nullptr;
}

}  // namespace engine
