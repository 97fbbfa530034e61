/*
 * Sends messages through the hub and follows the box through the states Down, Waiting, Up and
 * NoAnim, frame by frame. A message that finds the canvas closed opens it and hides the mini map,
 * and both are undone when the box is back. One that finds the canvas open leaves both as they
 * are.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/game/minimap/minimap_fixture.h"

namespace minimap_testing {
namespace {

using State = MiniMapNoMoneyBhehaviour::AnimationState;

// The box travels 300 units at 600 per second: half a second each way, here in 0.1 s frames.
class MessagePanelTest : public MiniMapTest {
  protected:
    // The time scale is shared by the whole process, so it goes back to 1 here even after a failed
    // test.
    ~MessagePanelTest() override { engine::Time::SetTimeScale(1); }
};

TEST_F(MessagePanelTest, WithTheMenuClosedAMessageOpensTheCanvasForItsOwnLength) {
    engine::Time::SetTimeScale(0);  // the game is paused: the panel runs on real time
    hub->OnNoMoneyMessage("You have spent 1 fuel");
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_FALSE(miniMap->activeSelf());
    EXPECT_TRUE(messages->message->activeSelf());
    EXPECT_EQ(messages->messageText->text, "You have spent 1 fuel");
    EXPECT_EQ(messages->_animState, State::Down);

    Frames(3, 0.1);
    EXPECT_NEAR(BoxY(), kHidden - 180, 1e-3f);
    Frames(2, 0.1);
    EXPECT_NEAR(BoxY(), kShown, 1e-3f);
    EXPECT_EQ(messages->_animState, State::Waiting);

    Frames(19, 0.1);  // waits timeToWait = 2 s
    EXPECT_EQ(messages->_animState, State::Waiting);
    // Twenty steps of 0.1 need not add up to exactly 2 s in floating point, so the wait may end a
    // frame or so late.
    for (int i = 0; i < 3 && messages->_animState == State::Waiting; ++i)
        Frames(1, 0.1);
    EXPECT_EQ(messages->_animState, State::Up);
    EXPECT_NEAR(BoxY(), kShown, 1e-3f);
    EXPECT_TRUE(canvas->IsEnabled());

    Frames(3, 0.1);
    EXPECT_NEAR(BoxY(), kShown + 180, 1e-3f);
    Frames(2, 0.1);
    EXPECT_EQ(messages->_animState, State::NoAnim);
    EXPECT_NEAR(BoxY(), kHidden, 1e-3f);
    EXPECT_FALSE(messages->message->activeSelf());
    EXPECT_TRUE(miniMap->activeSelf());
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_FALSE(messages->_closeCanvas);
}

TEST_F(MessagePanelTest, WithTheMenuOpenTheMessageLeavesTheCanvasAndMapAlone) {
    canvas->SetEnabled(true);
    hub->OnNoMoneyMessage("You do not have enough money");
    EXPECT_TRUE(miniMap->activeSelf());
    // Four seconds outlast the whole run of 0.5 s down, 2 s wait and 0.5 s up.
    Frames(40, 0.1);
    EXPECT_EQ(messages->_animState, State::NoAnim);
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_TRUE(miniMap->activeSelf());
}

TEST_F(MessagePanelTest, ANewMessageRestartsTheSlideFromWhereTheBoxIs) {
    hub->OnNoMoneyMessage("first");
    Frames(10, 0.1);  // down, and half a second into the wait
    hub->OnNoMoneyMessage("second");
    EXPECT_EQ(messages->messageText->text, "second");
    EXPECT_EQ(messages->_animState, State::Down);
    Frames(1, 0.1);
    EXPECT_EQ(messages->_animState, State::Waiting) << "the box was already down";
    // The new wait is 1.5 s old; counted from the first message it would have reached its 2 s by
    // now.
    Frames(15, 0.1);
    EXPECT_EQ(messages->_animState, State::Waiting) << "the wait starts again";
    Frames(15, 0.1);
    EXPECT_EQ(messages->_animState, State::NoAnim);
    // The second message finds the canvas already enabled, so the panel has to remember that it
    // opened it itself.
    EXPECT_FALSE(canvas->IsEnabled()) << "the canvas it opened closes after the last message";
}

}  // namespace
}  // namespace minimap_testing
