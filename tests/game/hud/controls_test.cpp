/*
 * Drives HUD buttons and sliders by pointer and by key, and checks the messages and values that
 * result. A MessageLog placed on a button counts what it receives, and Frames lets the game run so
 * that held keys take effect. The keyboard tests add a KeyboardController to the convoy first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/input.h"
#include "game/track/keyboard_controller.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_testing {
namespace {

// Counts the messages that reach its object.
class MessageLog : public engine::Component {
  public:
    void Listen(const std::string& method) {
        // The name is captured by value because the handler outlives the reference parameter.
        RegisterMethod(method, [this, method] { ++received[method]; });
    }
    std::map<std::string, int> received;
};

class ControlsTest : public HudTest {
  protected:
    MessageLog& LogOn(const std::string& button) {
        auto* log = Control(button)->AddComponent<MessageLog>();
        // Listens for all three messages, though the tests expect fewer, so an unwanted Click
        // appears as an extra entry and fails the whole-map comparison.
        for (const char* suffix : {"Down", "Up", "Click"})
            log->Listen("On" + button + suffix);
        return *log;
    }
    void Hold(const char* key, int frames) {
        engine::Input::SetKey(key, true);
        Frames(frames);
        // The release is set after the last frame, so the game sees it only when more frames run;
        // hence the Frames calls after Hold in the tests.
        engine::Input::SetKey(key, false);
    }
    static engine::SpritePtr Picture(const char* name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        return sprite;
    }
};

TEST_F(ControlsTest, APushButtonSendsDownAndUpAndASwitchSendsOneClickPerPress) {
    MessageLog& horn = LogOn("ButtonHorn");
    auto* hornButton = Control("ButtonHorn")->GetComponent<CustomUiButton>();
    hornButton->spritebuttonUp = Picture("up");
    hornButton->spritebuttonDown = Picture("down");
    auto* hornImage = Control("ButtonHorn")->GetComponent<engine::Image>();

    engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre(*Control("ButtonHorn")));
    ASSERT_NE(hornImage->sprite, nullptr);
    EXPECT_EQ(hornImage->sprite->name, "down");
    EXPECT_EQ(horn.received, (std::map<std::string, int>{{"OnButtonHornDown", 1}}));
    engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre(*Control("ButtonHorn")));
    EXPECT_EQ(hornImage->sprite->name, "up");
    EXPECT_EQ(horn.received,
              (std::map<std::string, int>{{"OnButtonHornDown", 1}, {"OnButtonHornUp", 1}}))
        << "the click of a push button sends nothing";

    // The safe-brake switch talks to the sound controller, not to the target the scene gave.
    auto* safeBrake = Control("ButtonSafeBrake")->GetComponent<CustomUiButton>();
    EXPECT_EQ(safeBrake->eventTarget, convoy);
    // The switch starts off, so three clicks give on, off, on; the button's state and the
    // locomotive's must agree after each.
    for (bool expected : {true, false, true}) {
        Click(*Control("ButtonSafeBrake"));
        EXPECT_EQ(safeBrake->buttonChecked(), expected);
        EXPECT_EQ(locomotive->safeBrakeIsOn, expected);
    }
}

TEST_F(ControlsTest, HoldingTheHornKeySendsOnePressAndOneRelease) {
    convoy->AddComponent<KeyboardController>();
    MessageLog& horn = LogOn("ButtonHorn");
    Hold("h", 30);
    EXPECT_EQ(horn.received, (std::map<std::string, int>{{"OnButtonHornDown", 1}}));
    Frames(30);
    EXPECT_EQ(horn.received,
              (std::map<std::string, int>{{"OnButtonHornDown", 1}, {"OnButtonHornUp", 1}}));
}

TEST_F(ControlsTest, TheSafeBrakeKeyClicksTheSwitchOncePerPress) {
    convoy->AddComponent<KeyboardController>();
    Hold("x", 10);
    Frames(10);
    EXPECT_TRUE(locomotive->safeBrakeIsOn);
    Hold("x", 10);
    Frames(10);
    EXPECT_FALSE(locomotive->safeBrakeIsOn);
}

TEST_F(ControlsTest, KeysMoveTheSlidersTwoUnitsPerSecondWithinTheirRange) {
    convoy->AddComponent<KeyboardController>();
    EXPECT_FLOAT_EQ(throttle->value(), 0);
    EXPECT_FLOAT_EQ(brake->value(), 1) << "the locomotive starts fully braked";
    // The throttle rises 10 * 0.02 * 2 = 0.4, and the brake falls 15 * 0.02 * 2 = 0.6, from 1 to
    // 0.4. The later 50 frames are worth 2 units and stop at the upper end, 1.
    Hold("w", 10);  // 10 frames of 0.02 s
    Hold("q", 15);
    EXPECT_NEAR(throttle->value(), 0.4f, 1e-5f);
    EXPECT_NEAR(brake->value(), 0.4f, 1e-5f);
    Hold("w", 50);
    Hold("space", 50);
    EXPECT_FLOAT_EQ(throttle->value(), 1);
    EXPECT_FLOAT_EQ(brake->value(), 1);
}

TEST_F(ControlsTest, KeysDoNotMoveSlidersHeldByTheSafeBrake) {
    convoy->AddComponent<KeyboardController>();
    Click(*Control("ButtonSafeBrake"));
    // Without the safe brake, w would raise the throttle and q lower the brake, so unchanged end
    // values of 0 and 1 show that both keys were ignored.
    Hold("w", 10);
    Hold("q", 10);
    EXPECT_FLOAT_EQ(throttle->value(), 0);
    EXPECT_FLOAT_EQ(brake->value(), 1);
}

TEST_F(ControlsTest, AHiddenHudReceivesNoKeyPresses) {
    convoy->AddComponent<KeyboardController>();
    MessageLog& horn = LogOn("ButtonHorn");
    hud->SetActive(false);
    Hold("h", 5);
    Frames(5);
    EXPECT_TRUE(horn.received.empty());
}

}  // namespace
}  // namespace hud_testing
