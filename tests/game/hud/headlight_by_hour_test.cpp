// The headlight switching itself with the hour, through the HUD's light button.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/sky/sky.h"
#include "game/track/button_light.h"
#include "game/world/light_finder.h"
#include "hud_fixture.h"

namespace hud_testing {
namespace {

class HeadlightByHourTest : public HudTest {
  protected:
    HeadlightByHourTest() {
        sky = engine::CreateGameObject("Sky")->AddComponent<engine::Sky>();
        sky->cycle.dayLengthMinutes = 0;  // the test sets the hours itself
        button = Control("ButtonLight")->AddComponent<ButtonLight>();
    }
    void At(float hour) {
        sky->cycle.SetHour(hour);
        Frames(2);
    }
    void StartFinder(float hour) {
        At(hour);
        finder = convoy->AddComponent<LightFinder>();
        Frames(2);
    }
    bool On() const { return headlight->IsEnabled(); }

    engine::Sky* sky = nullptr;
    ButtonLight* button = nullptr;
    LightFinder* finder = nullptr;
};

TEST_F(HeadlightByHourTest, OnFromEightInTheEveningOffFromSixInTheMorning) {
    StartFinder(12);
    EXPECT_FALSE(On());
    At(19.9f);
    EXPECT_FALSE(On());
    At(20.05f);
    EXPECT_TRUE(On());
    EXPECT_TRUE(button->lightOn);  // the button's icon follows
    EXPECT_TRUE(finder->automaticLight);
    At(23.5f);
    At(2);
    EXPECT_TRUE(On());
    At(5.9f);
    EXPECT_TRUE(On());
    At(6.1f);
    EXPECT_FALSE(On());
    EXPECT_FALSE(button->lightOn);
}

TEST_F(HeadlightByHourTest, ASessionStartedAtNightHasItsLightOn) {
    StartFinder(3);
    EXPECT_TRUE(On());
}

TEST_F(HeadlightByHourTest, APressByHandHoldsUntilTheNextSwitchingHour) {
    StartFinder(21);
    ASSERT_TRUE(On());
    Click(*Control("ButtonLight"));  // the player wants it dark
    EXPECT_FALSE(On());
    for (float h : {22.0f, 23.5f, 1.0f, 5.5f}) {
        At(h);
        EXPECT_FALSE(On()) << "switched back on at " << h;
    }
    At(7);
    At(20.5f);  // the next evening it comes on again
    EXPECT_TRUE(On());

    At(9);  // and a press by day is kept until the evening, then the evening's rule holds
    ASSERT_FALSE(On());
    Click(*Control("ButtonLight"));
    At(15);
    EXPECT_TRUE(On());
    At(21);
    EXPECT_TRUE(On());
    At(6.5f);
    EXPECT_FALSE(On());
}

TEST_F(HeadlightByHourTest, AConvoyRebuiltAtNightUnderTheLitButtonIsLitToo) {
    StartFinder(22);
    ASSERT_TRUE(button->lightOn);
    headlight->SetEnabled(false);  // as a freshly built convoy's light is
    convoy->AddComponent<LightFinder>();
    engine::Destroy(finder);
    Frames(2);
    EXPECT_TRUE(On());
}

}  // namespace
}  // namespace hud_testing
