/*
 * Runs the Sky component inside a runtime and checks what it writes to the shared render settings
 * and to the sun light. Each frame carries the clock and the weather forward and passes the result
 * on to the light, the dome and the ambient colour. The start hour override, the time scale and
 * the render settings outlive a test, so the fixture puts them back.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/sky/sky.h"

using namespace engine;

namespace {

class SkyComponentTest : public ::testing::Test {
  protected:
    SkyComponentTest() {
        RenderSettings::Reset();
        sun = CreateGameObject("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        // The sky is given no light directly; the one it turns and dims is the one named here.
        RenderSettings::current().sun = sun;
    }
    // This body runs before the runtime member is destroyed, so the settings are reset while the
    // light they point to still exists.
    ~SkyComponentTest() override {
        Sky::OverrideStartHour(std::nullopt);
        Time::SetTimeScale(1);
        RenderSettings::Reset();
    }
    Runtime runtime;
    Light* sun = nullptr;
};

TEST_F(SkyComponentTest, TheSunLightFollowsTheHour) {
    auto* sky = CreateGameObject("Sky")->AddComponent<Sky>();
    sky->cycle.SetHour(12);
    runtime.RunFrames(1, 0.02);
    // Forward is the way the light shines, so a sun high in the sky gives a strongly negative y.
    EXPECT_LT(sun->transform().forward().y, -0.7f);  // shining down from high up
    EXPECT_GT(sun->intensity, 1);
    EXPECT_TRUE(RenderSettings::current().dome.enabled);
    EXPECT_EQ(RenderSettings::current().dome.stars, 0);
    sky->cycle.SetHour(0);
    runtime.RunFrames(1, 0.02);
    EXPECT_LT(sun->intensity, 0.3f);             // the moon's light
    EXPECT_LT(sun->transform().forward().y, 0);  // still from above
    EXPECT_GT(RenderSettings::current().dome.stars, 0.9f);
    EXPECT_LT(RenderSettings::current().ambientLight.g, 0.2f);
}

TEST_F(SkyComponentTest, TheCommandLinesHourStartsTheDayAndGameTimeMovesIt) {
    // Set before the component is added, because the hour is checked right after that, before any
    // frame has run.
    Sky::OverrideStartHour(23.5f);
    auto* sky = CreateGameObject("Sky")->AddComponent<Sky>();
    EXPECT_FLOAT_EQ(sky->Hour(), 23.5f);
    runtime.RunFrames(60 * 30, 1.0 / 30);  // a minute: an hour of the default day
    // 1800 frames of 1/30 s are 60 s, or one game hour: 23.5 + 1 wraps to 0.5.
    EXPECT_NEAR(sky->Hour(), 0.5f, 0.01f);
    Time::SetTimeScale(0);  // paused: the clock stands
    // These 10 seconds would move a running clock by about 0.17 hours, far more than the
    // tolerance.
    runtime.RunFrames(300, 1.0 / 30);
    EXPECT_NEAR(sky->Hour(), 0.5f, 0.01f);
}

TEST_F(SkyComponentTest, CloudsComeInOverTheFade) {
    auto* sky = CreateGameObject("Sky")->AddComponent<Sky>();
    sky->weather.fadeSeconds = 2;
    sky->weather.SetCloudCover(CloudCover::Overcast);
    runtime.RunFrames(30, 1.0 / 30);  // one second
    // One second of a two second fade is half the way. The tolerance leaves room for a frame more
    // or less, each being 1/60 of the fade.
    EXPECT_NEAR(RenderSettings::current().dome.clouds, CloudAmount(CloudCover::Overcast) / 2,
                0.05f);
    // Two more seconds make three in all, past the end of the fade, so the cover must stop at its
    // target.
    runtime.RunFrames(60, 1.0 / 30);
    EXPECT_NEAR(RenderSettings::current().dome.clouds, CloudAmount(CloudCover::Overcast), 1e-4f);
}

}  // namespace
