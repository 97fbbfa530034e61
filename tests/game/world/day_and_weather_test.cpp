// The world components that follow the sky: the clock, the towns' windows, the weather and the
// region triggers that choose it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/resources/templates.h"
#include "engine/sky/sky.h"
#include "game/menus/menu_controller.h"
#include "game/world/cities_trigger.h"
#include "game/world/clock_script.h"
#include "game/world/textures_controller.h"
#include "game/world/weather_controller.h"

using namespace railmoor;

namespace {

class DayAndWeatherTest : public ::testing::Test {
  protected:
    DayAndWeatherTest() {
        // The game status is static and outlives a test, so it is set on the way in and again in
        // the destructor; the region test switches it to game_play.
        MenuController::gameStatus = GameStatus::main_menu;
        sky = engine::CreateGameObject("Sky")->AddComponent<engine::Sky>();
        // The tests choose the hour with SetHour and expect to find it unchanged after a frame, so
        // the day must not run on by itself.
        sky->cycle.dayLengthMinutes = 0;
        engine::GameObject* eye = engine::CreateGameObject("Main Camera");
        // The weather effects are expected to hang under this camera, which the tag marks as the
        // main one.
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({10, 4, -20});
        camera = eye->AddComponent<engine::Camera>();
        for (const char* path : kEffects)
            engine::Templates::Register(path, [](engine::GameObject& root) {
                engine::CreateGameObject("Fall", &root.transform())
                    ->AddComponent<engine::ParticleSystem>();
            });
        weather = engine::CreateGameObject("WeatherController")->AddComponent<WeatherController>();
        // The order matters: a WeatherType's template sits at its value minus one, as sun, which
        // has no effect, comes first.
        weather->weatherTemplates = {kEffects[0], kEffects[1], kEffects[2], kEffects[3]};
        // One frame lets the new components start before a test calls them.
        runtime.RunFrames(1);
    }
    ~DayAndWeatherTest() override { MenuController::gameStatus = GameStatus::main_menu; }

    // Looks effects up by tag across the scene, so an old effect that was not removed is counted
    // too.
    static std::vector<engine::GameObject*> Effects() {
        return engine::GameObject::FindGameObjectsWithTag(kWeatherTag);
    }

    static constexpr const char* kEffects[4] = {"Test/LightRain", "Test/HeavyRain",
                                                "Test/LightSnow", "Test/HeavySnow"};
    engine::Runtime runtime;
    engine::Sky* sky = nullptr;
    engine::Camera* camera = nullptr;
    WeatherController* weather = nullptr;
};

TEST_F(DayAndWeatherTest, TheClockHandsShowTheHourAndMinute) {
    engine::GameObject* face = engine::CreateGameObject("Clock");
    auto* clock = face->AddComponent<ClockScript>();
    clock->hours = &engine::CreateGameObject("Hours", &face->transform())->transform();
    clock->minutes = &engine::CreateGameObject("Minutes", &face->transform())->transform();
    struct Case {
        float time;
        int hour, minute, second;
        float hourAngle, minuteAngle;
    };
    // Both hands jump in whole units: 30 degrees per full hour and 6 per full minute, clockwise
    // and therefore negative. At 6.5 the hour hand points straight at six, -180, and not halfway
    // to seven. At 9.99 the fraction gives 59.4 minutes, so the minute hand stands at 59 times 6,
    // which is -354, and 24 seconds remain.
    for (Case c : {Case{6.5f, 6, 30, 0, -180, -180}, Case{0, 0, 0, 0, 0, 0},
                   Case{15.75f, 15, 45, 0, -450, -270}, Case{9.99f, 9, 59, 24, -270, -354}}) {
        sky->cycle.SetHour(c.time);
        runtime.RunFrames(1);
        EXPECT_EQ(clock->hour, c.hour) << c.time;
        EXPECT_EQ(clock->minute, c.minute) << c.time;
        // A float hour cannot hold the seconds exactly, so one second either way is allowed.
        EXPECT_NEAR(clock->second, c.second, 1) << c.time;
        EXPECT_NEAR(clock->dayTime, c.time, 1e-4f);
        // Comparing rotations instead of angles makes -450 and -90 the same position of the hand.
        EXPECT_LT(engine::Quaternion::Angle(clock->hours->localRotation(),
                                            engine::Quaternion::Euler(0, 0, c.hourAngle)),
                  0.05f)
            << c.time;
        EXPECT_LT(engine::Quaternion::Angle(clock->minutes->localRotation(),
                                            engine::Quaternion::Euler(0, 0, c.minuteAngle)),
                  0.05f)
            << c.time;
    }
}

TEST_F(DayAndWeatherTest, TheTownFadesFromNoonToMidnight) {
    struct Case {
        float hour, fade;
    };
    // The fade is the distance from noon divided by twelve hours: 3 lies nine hours away and gives
    // 0.75, 18 lies six away and gives 0.5.
    for (Case c : {Case{0, 1}, Case{6, 0.5f}, Case{12, 0}, Case{18, 0.5f}, Case{23.99f, 0.99917f},
                   Case{3, 0.75f}})
        EXPECT_NEAR(TexturesController::FadeValueAt(c.hour), c.fade, 1e-4f) << c.hour;

    engine::GameObject* town = engine::CreateGameObject("Town");
    auto* controller = town->AddComponent<TexturesController>();
    auto mesh = std::make_shared<engine::Mesh>();
    auto* wall = engine::CreateGameObject("Wall", &town->transform())
                     ->AddComponent<engine::MeshRenderer>(mesh, engine::Material{});
    // Wall and glass share one mesh and start with the same default material, yet only the glass
    // may light up. It hangs below the wall, so the controller has to look deeper than the town's
    // direct children.
    auto* glass = engine::CreateGameObject("Glass", &wall->transform())
                      ->AddComponent<engine::MeshRenderer>(mesh, engine::Material{});
    sky->cycle.SetHour(23);
    runtime.RunFrames(1);
    EXPECT_NEAR(controller->fadeValue, 23.0f / 12 - 1, 1e-5f);
    EXPECT_GT(glass->material.emission.r, 0.8f);  // lit windows at night
    EXPECT_EQ(wall->material.emission, engine::Color::black);
    sky->cycle.SetHour(12);
    runtime.RunFrames(1);
    EXPECT_EQ(glass->material.emission.r, 0);  // dark at noon
    sky->cycle.SetHour(18);
    runtime.RunFrames(1);
    // The fade is 0.5 at this hour, so a glow that simply followed it would fail here; the windows
    // brighten more slowly at first.
    EXPECT_LT(glass->material.emission.r, 0.2f);  // barely at six
}

TEST_F(DayAndWeatherTest, EachWeatherHasItsEffectAndClouds) {
    struct Case {
        WeatherType type;
        engine::CloudCover cover;
    };
    for (Case c : {Case{WeatherType::lightRain, engine::CloudCover::Broken},
                   Case{WeatherType::heavyRain, engine::CloudCover::Overcast},
                   Case{WeatherType::lightSnow, engine::CloudCover::Broken},
                   Case{WeatherType::heavySnow, engine::CloudCover::Overcast}}) {
        // Fog is put back before each weather, so finding Clear afterwards shows that
        // CreateWeather itself set it.
        sky->weather.SetAtmosphere(engine::Atmosphere::Fog);
        weather->CreateWeather(c.type);
        // The check on the effects waits for one frame, by which time the previous effect must be
        // gone.
        runtime.RunFrames(1);
        auto effects = Effects();
        ASSERT_EQ(effects.size(), 1u) << "the earlier weather is gone";
        // Dropping the five characters of "Test/" leaves the effect's name: lightRain has the
        // value 1, takes entry 0 and yields "LightRain".
        EXPECT_EQ(effects[0]->name(),
                  std::string(kEffects[static_cast<int>(c.type) - 1]).substr(5));
        EXPECT_EQ(effects[0]->transform().parent(), &camera->transform());
        EXPECT_EQ(weather->weatherType, c.type);
        EXPECT_EQ(sky->weather.cloudCover(), c.cover);
        EXPECT_EQ(sky->weather.atmosphere(), engine::Atmosphere::Clear);
    }
    // No locomotive here: the effect starts at the camera and hangs 25 m above it.
    EXPECT_NEAR(Effects()[0]->transform().localPosition().y, 25, 1e-3f);
}

TEST_F(DayAndWeatherTest, SunRemovesTheRainAndMakesNothing) {
    weather->CreateWeather(WeatherType::heavyRain);
    runtime.RunFrames(1);
    ASSERT_EQ(Effects().size(), 1u);
    std::set<engine::CloudCover> seen;
    // Sunny weather picks one of two cloud covers at random, so it is made repeatedly until both
    // have surely turned up. With even odds, 40 draws miss one of them about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        weather->CreateWeather(WeatherType::sun);
        seen.insert(sky->weather.cloudCover());
    }
    runtime.RunFrames(1);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(seen, (std::set{engine::CloudCover::None, engine::CloudCover::Scattered}));
}

TEST_F(DayAndWeatherTest, RegionsChooseTheirWeather) {
    // A desert ignores the roll, even one outside 0 to 2.
    for (int roll : {0, 1, 2, 7, -1})
        EXPECT_EQ(WeatherForRegion(CityAnbient::desert, roll), WeatherType::sun) << roll;
    struct Case {
        CityAnbient climate;
        int roll;
        WeatherType type;
    };
    // For the other two climates 0 means sun, 1 the light and 2 the heavy form of their own
    // weather.
    for (Case c : {Case{CityAnbient::florest, 0, WeatherType::sun},
                   Case{CityAnbient::florest, 1, WeatherType::lightRain},
                   Case{CityAnbient::florest, 2, WeatherType::heavyRain},
                   Case{CityAnbient::snow, 0, WeatherType::sun},
                   Case{CityAnbient::snow, 1, WeatherType::lightSnow},
                   Case{CityAnbient::snow, 2, WeatherType::heavySnow}})
        EXPECT_EQ(WeatherForRegion(c.climate, c.roll), c.type)
            << static_cast<int>(c.climate) << " " << c.roll;
}

TEST_F(DayAndWeatherTest, ARegionIsDecidedOnlyByTheLocomotiveOnTheRoad) {
    auto* region = engine::CreateGameObject("Region")->AddComponent<CitiesTrigger>();
    region->cityAnbient = CityAnbient::snow;
    engine::GameObject* loco = engine::CreateGameObject("Locomotive");
    loco->SetTag("Locomotive");
    auto* locoBox = loco->AddComponent<engine::BoxCollider>();
    auto* carBox = engine::CreateGameObject("Wagon")->AddComponent<engine::BoxCollider>();
    // Heavy rain is no possible result for a snow region, so a decision taken too early would be
    // noticed.
    weather->CreateWeather(WeatherType::heavyRain);

    // The handler is called directly, without physics. The status is still main_menu here, so even
    // the locomotive changes nothing.
    region->OnTriggerEnter(*locoBox);  // at the station menu
    EXPECT_EQ(weather->weatherType, WeatherType::heavyRain);
    MenuController::gameStatus = GameStatus::game_play;
    region->OnTriggerEnter(*carBox);  // not the locomotive
    EXPECT_EQ(weather->weatherType, WeatherType::heavyRain);
    std::set<WeatherType> seen;
    // The region rolls anew on every entry. If the three results are equally likely, the chance
    // that 60 entries miss one is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        region->OnTriggerEnter(*locoBox);
        seen.insert(weather->weatherType);
    }
    EXPECT_EQ(seen, (std::set{WeatherType::sun, WeatherType::lightSnow, WeatherType::heavySnow}));
    region->cityAnbient = CityAnbient::desert;
    region->OnTriggerEnter(*locoBox);
    EXPECT_EQ(weather->weatherType, WeatherType::sun);
}

}  // namespace
