// The day and the weather in the free-play scene: a run started at night in heavy rain.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/sky/sky.h"
#include "game/track/button_light.h"
#include "game/world/weather_controller.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

// Runs the free-play scene with a chosen hour and weather. Both choices are static overrides that
// outlive the scene, so the destructor clears them, along with the drawn frame number, or the next
// test would start with them.
class WeatherSceneTest : public GameTest {
  protected:
    ~WeatherSceneTest() override {
        engine::Sky::OverrideStartHour(std::nullopt);
        WeatherController::OverrideStartWeather(std::nullopt);
        engine::RenderStats::last().drawnFrame = -1;
    }
    static std::vector<engine::Light*> runtime_lights() {
        auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
        // Inactive children are included, so the caller must ask each light whether it is enabled.
        return locomotive->gameObject().GetComponentsInChildren<engine::Light>(true);
    }
    void Start(float hour, WeatherType weather) {
        // The overrides must be set before the game starts, as they decide the start hour and
        // weather.
        engine::Sky::OverrideStartHour(hour);
        WeatherController::OverrideStartWeather(weather);
        StartGame();
        ASSERT_TRUE(Playing());
    }
};

TEST_F(WeatherSceneTest, HeavyRainFallsRoundTheCameraUnderOvercastCloud) {
    Start(12, WeatherType::heavyRain);
    for (int i = 0; i < 60; ++i) {  // drawn, or the rain waits for the first drawn frame
        engine::RenderStats::last().drawnFrame = engine::Time::frameCount();
        Frames(1);
    }
    auto effects = engine::GameObject::FindGameObjectsWithTag(kWeatherTag);
    ASSERT_EQ(effects.size(), 1u);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Being a child of the camera, the rain moves with the view and need not cover the whole map.
    EXPECT_EQ(effects[0]->transform().parent(), &camera->transform());
    auto* rain = effects[0]->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(rain, nullptr);
    ASSERT_GT(rain->particleCount(), 500);
    // Drops above and below the eye, all round it, falling.
    const engine::Vector3 eye = camera->transform().position();
    int above = 0, below = 0, near = 0;
    for (const engine::Particle& p : rain->particles()) {
        // Particle positions and velocities are in the system's own frame, so both are turned into
        // world terms before being compared with the eye and with straight down.
        engine::Vector3 at = rain->transform().TransformPoint(p.position);
        (at.y > eye.y ? above : below)++;
        // The distance is measured on the ground plane only, so height does not matter. Over a
        // third of the drops must be within 30 of the eye: with 600 drops, more than 200.
        near += std::hypot(at.x - eye.x, at.z - eye.z) < 30 ? 1 : 0;
        EXPECT_LT(rain->transform().TransformDirection(p.velocity).y, -10);
    }
    EXPECT_GT(above, 100);
    EXPECT_GT(below, 100);
    EXPECT_GT(near, rain->particleCount() / 3);
    auto* sky = engine::FindObjectOfType<engine::Sky>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->weather.cloudCover(), engine::CloudCover::Overcast);
    EXPECT_GT(engine::RenderSettings::current().dome.clouds, 0.9f);
}

TEST_F(WeatherSceneTest, AtNightTheHeadlightIsOnTheWindowsLitAndTheSkyDark) {
    Start(23, WeatherType::sun);
    Frames(10);
    EXPECT_TRUE(engine::FindObjectOfType<ButtonLight>(true)->lightOn);
    int lit = 0, windows = 0;
    // One enabled light is enough, since the list may hold lamps that are rightly off.
    for (engine::Light* light : runtime_lights())
        lit += light->IsEnabled() ? 1 : 0;
    EXPECT_GT(lit, 0) << "no headlight on";
    for (engine::MeshRenderer* r :
         engine::GameObject::Find("Stations")->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->gameObject().name() == "Glass") {
            ++windows;
            EXPECT_GT(r->material.emission.r, 0.5f);
        }
    // The count keeps the loop from passing with no glass found at all.
    EXPECT_GT(windows, 12);  // the stages a station is not upgraded to yet too
    const engine::RenderSettings& night = engine::RenderSettings::current();
    EXPECT_GT(night.dome.stars, 0.4f);  // a clear night or one with scattered clouds
    EXPECT_LT(night.skyTopColor.b, 0.1f);
    // The sun light is still there at night, only dimmed, so its strength is tested and not its
    // absence.
    EXPECT_LT(engine::Light::sun()->intensity, 0.3f);
}

}  // namespace
}  // namespace free_play_testing
