#pragma once
// The scene's atmosphere: fog, ambient light, the sky gradient and which light is the sun.
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The sky's own bodies and clouds, set by the day cycle (engine/sky). Off: the sun's disc
// follows the sun light and the sky has no moon, stars or clouds.
struct SkyDome {
    bool enabled = false;
    Vector3 sunTowards{0, 1, 0};  // from the ground towards the body
    Color sunColor = Color::white;
    float sunVisibility = 0;  // 0 to 1
    Vector3 moonTowards{0, -1, 0};
    float moonVisibility = 0;
    float moonDiscSize = 1.6f;  // angular radius, degrees
    float stars = 0;            // 0 to 1
    float clouds = 0;           // share of the sky they hide, 0 to 1
    Color cloudLit = Color::white;
    Color cloudShade = Color::gray;
    Vector2 cloudDrift;  // how far the wind has moved them, in cloud tiles
};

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
    SkyDome dome;

    // The directional light drawn as the sun and casting shadows. Null: the brightest enabled
    // directional light. Cleared when that light is destroyed.
    Light* sun = nullptr;

    static RenderSettings& current();
    // Defaults again (a new scene, tests).
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace engine
