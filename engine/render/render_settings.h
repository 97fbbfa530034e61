#pragma once
// The scene's atmosphere: fog, ambient light, the sky gradient and which light is the sun.
#include "engine/math/color.h"

namespace engine {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.62f, 0.7f, 0.78f, 1};
    float fogStartDistance = 50;  // linear
    float fogEndDistance = 600;   // linear
    float fogDensity = 0.004f;    // exponential modes

    Color ambientLight{0.35f, 0.38f, 0.45f, 1};
    Color skyTopColor{0.22f, 0.42f, 0.78f, 1};
    Color skyHorizonColor{0.72f, 0.8f, 0.88f, 1};
    Color skyBottomColor{0.36f, 0.36f, 0.34f, 1};
    float sunDiscSize = 1.5f;  // angular radius of the drawn sun, degrees; 0 hides it

    // The directional light drawn as the sun and casting shadows. Null: the brightest enabled
    // directional light. Cleared when that light is destroyed.
    Light* sun = nullptr;

    static RenderSettings& current();
    // Defaults again (a new scene, tests).
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace engine
