/*
 * Checks the path from weather to picture: SkyWeather fades cloud cover and atmosphere towards
 * their targets, and ComputeSkyLook turns an hour and that weather into light, colours, fog and
 * stars. The look tests use settled weather, so that only the hour and the chosen weather matter.
 * The weather tests step the fades themselves. Most checks compare two looks or use loose limits,
 * which leaves room to tune the colours.
 */
#include <gtest/gtest.h>

#include "engine/sky/sky_look.h"
#include "engine/sky/sky_weather.h"

using namespace engine;

namespace {

// Brightness as the eye weighs it, green most and blue least. The weights add up to 1, so white
// gives 1.
float Luma(const Color& c) {
    return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
}

// Settle has to come last: the setters only choose targets, and without it the look would be
// computed from weather that has not begun to change.
SkyWeather Settled(CloudCover cover, Atmosphere atmosphere = Atmosphere::Clear) {
    SkyWeather w;
    w.SetCloudCover(cover);
    w.SetAtmosphere(atmosphere);
    w.Settle();
    return w;
}

TEST(SkyLookTest, NoonIsBrightAndSunlitMidnightDarkMoonlitAndStarry) {
    const SkyWeather clear = Settled(CloudCover::None);
    SkyLook noon = ComputeSkyLook(12, clear), midnight = ComputeSkyLook(0, clear);
    EXPECT_GT(noon.lightIntensity, 1);
    // One light serves day and night, so its direction must be exactly the sun's at noon and
    // exactly the moon's at midnight.
    EXPECT_EQ(noon.lightTowards, noon.sunTowards);
    EXPECT_EQ(midnight.lightTowards, midnight.moonTowards);
    EXPECT_GT(midnight.lightIntensity, 0);
    EXPECT_LT(midnight.lightIntensity, noon.lightIntensity * 0.25f);
    EXPECT_LT(Luma(midnight.skyTop), Luma(noon.skyTop) * 0.2f);
    EXPECT_LT(Luma(midnight.skyHorizon), Luma(noon.skyHorizon) * 0.2f);
    EXPECT_LT(Luma(midnight.ambient), Luma(noon.ambient) * 0.4f);
    EXPECT_EQ(noon.stars, 0);
    EXPECT_GT(midnight.stars, 0.95f);
    EXPECT_EQ(noon.moonVisibility, 0);
    EXPECT_GT(midnight.moonVisibility, 0.9f);
    EXPECT_GT(noon.sunVisibility, 0.99f);
    EXPECT_EQ(midnight.sunVisibility, 0);
}

TEST(SkyLookTest, LightFadesThroughDuskWithoutJumps) {
    const SkyWeather clear = Settled(CloudCover::Few);
    float previous = ComputeSkyLook(16, clear).lightIntensity;
    // Steps of 0.05 h are three minutes. From 16 to 19 they cross sunset and the change from
    // sunlight to moonlight, where a jump would be most likely.
    for (float h = 16.05f; h <= 19; h += 0.05f) {
        float now = ComputeSkyLook(h, clear).lightIntensity;
        // The light may stay level or sink but not rise; 0.0001 is allowed for rounding.
        EXPECT_LE(now, previous + 1e-4f) << h;
        EXPECT_LT(previous - now, 0.08f) << "a jump in the light at " << h;
        previous = now;
    }
    // Twilight: the sun is down, the sky still lighter than at midnight.
    EXPECT_GT(Luma(ComputeSkyLook(18.3f, clear).skyHorizon),
              Luma(ComputeSkyLook(0, clear).skyHorizon) * 2);
}

TEST(SkyLookTest, CloudsDimTheSunGreyTheSkyAndHideTheStars) {
    SkyLook clear = ComputeSkyLook(12, Settled(CloudCover::None));
    SkyLook overcast = ComputeSkyLook(12, Settled(CloudCover::Overcast));
    EXPECT_LT(overcast.lightIntensity, clear.lightIntensity * 0.4f);
    EXPECT_GT(overcast.clouds, 0.9f);
    EXPECT_EQ(overcast.sunVisibility, 0);
    EXPECT_LT(overcast.fogEnd, clear.fogEnd);  // rain weather closes the view in
    // Grey: the blue of the clear sky has nearly gone.
    EXPECT_GT(clear.skyTop.b - clear.skyTop.r, 0.4f);
    // Blue minus red measures how blue the sky is: above 0.4 when clear, below 0.1 when it is
    // grey.
    EXPECT_LT(overcast.skyTop.b - overcast.skyTop.r, 0.1f);
    EXPECT_EQ(ComputeSkyLook(0, Settled(CloudCover::Overcast)).stars, 0);
}

TEST(SkyLookTest, EachAtmosphereBringsTheFogIn) {
    // The clear noon is the yardstick: each atmosphere must at least halve its fog distance. The
    // cloud cover stays at none, so the atmosphere alone causes the change.
    const float clear = ComputeSkyLook(12, Settled(CloudCover::None)).fogEnd;
    for (Atmosphere a : {Atmosphere::Storm, Atmosphere::Dust, Atmosphere::Fog}) {
        SkyLook look = ComputeSkyLook(12, Settled(CloudCover::None, a));
        EXPECT_LT(look.fogEnd, clear * 0.5f) << static_cast<int>(a);
        EXPECT_LT(look.fogStart, look.fogEnd);
    }
    EXPECT_LT(ComputeSkyLook(12, Settled(CloudCover::None, Atmosphere::Fog)).fogEnd, 400);
}

TEST(SkyWeatherTest, CoverAndAtmosphereFadeOverTheFadeTime) {
    SkyWeather w;
    w.fadeSeconds = 10;
    w.SetCloudCover(CloudCover::Overcast);
    w.SetAtmosphere(Atmosphere::Fog);
    EXPECT_EQ(w.clouds(), 0);  // nothing moves until time passes
    w.Advance(5);
    // 5 of 10 seconds is half the fade. A value of 0.5 here also means that overcast stands for a
    // cover of about 1.
    EXPECT_NEAR(w.clouds(), 0.5f, 1e-4f);
    EXPECT_NEAR(w.weight(Atmosphere::Fog), 0.5f, 1e-4f);
    EXPECT_NEAR(w.weight(Atmosphere::Clear), 0.5f, 1e-4f);
    // Changing course half-way: the weights still share the whole between them.
    w.SetAtmosphere(Atmosphere::Storm);
    w.Advance(2);
    float total = 0;
    for (Atmosphere a : {Atmosphere::Clear, Atmosphere::Storm, Atmosphere::Dust, Atmosphere::Fog})
        total += w.weight(a);
    EXPECT_NEAR(total, 1, 1e-5f);
    // 60 seconds go far beyond the 10 second fade, so this also shows that the values stop at
    // their targets.
    w.Advance(60);
    EXPECT_NEAR(w.clouds(), CloudAmount(CloudCover::Overcast), 1e-5f);
    EXPECT_NEAR(w.weight(Atmosphere::Storm), 1, 1e-5f);
    EXPECT_NEAR(w.weight(Atmosphere::Fog), 0, 1e-5f);
}

TEST(SkyWeatherTest, SettleAndAZeroFadeShowTheWeatherAtOnce) {
    SkyWeather w;
    w.SetCloudCover(CloudCover::Broken);
    w.Settle();
    EXPECT_EQ(w.clouds(), CloudAmount(CloudCover::Broken));
    // With no fade time there is no rate to divide by; any step, even 0.01 s, must land exactly on
    // the target.
    w.fadeSeconds = 0;
    w.SetAtmosphere(Atmosphere::Dust);
    w.Advance(0.01f);
    EXPECT_EQ(w.weight(Atmosphere::Dust), 1);
    // The covers hide more sky in their order.
    for (int c = 1; c <= 4; ++c)
        EXPECT_GT(CloudAmount(static_cast<CloudCover>(c)),
                  CloudAmount(static_cast<CloudCover>(c - 1)));
}

}  // namespace
