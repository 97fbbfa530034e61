#pragma once
// A light source. Directional lights shine along their object's forward axis (the sun); point
// and spot lights fade out at `range` (lamps, the headlight).
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
  public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;      // metres, point and spot
    float spotAngle = 30;  // full cone angle in degrees, spot
    bool shadows = false;  // directional only: the sun's shadow map

    // Every enabled light, in the order they were enabled.
    static const std::vector<Light*>& allLights();
    // RenderSettings' sun while it is enabled, else the brightest enabled directional light.
    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace engine
