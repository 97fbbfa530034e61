#pragma once
// The scene's sky: the day cycle and the weather manager, advanced on game time each frame and
// shown through RenderSettings (colours, ambient light, fog, the sky dome) and the scene's sun
// light, which it turns and colours: the sun by day, the moon by night. Found by type
// (`FindObjectOfType<Sky>`) by whoever reads the hour or sets the weather.
#include <optional>

#include "engine/core/component.h"
#include "engine/sky/day_cycle.h"
#include "engine/sky/sky_weather.h"

namespace engine {

struct SkyLook;

class Sky : public Component {
  public:
    DayCycle cycle;
    SkyWeather weather;
    // Metres per second the clouds drift with the wind.
    float windSpeed = 6;

    float Hour() const { return cycle.hour(); }
    // The hour every sky starts at from now on in this run, instead of its own (the command
    // line); nothing keeps each sky's own.
    static void OverrideStartHour(std::optional<float> hour);

    void Awake() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // Writes the look of the present hour and weather into the scene: called every frame, and
    // at once by whoever changes the hour or the weather and wants to see it before the next.
    void Apply();

  private:
    float drift_ = 0;
};

}  // namespace engine
