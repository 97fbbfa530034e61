// The first drive's hint: shown on a fresh saved game when the driving HUD first comes up, three
// steps, dismissed for good, and worded for the device last used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/data_dir.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/menus/deppart_button.h"
#include "game/menus/first_start_hint.h"
#include "game/menus/key_bindings.h"
#include "tests/content/free_play/game_fixture.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {
namespace {

// Takes the hint card through its life: a test starts the game, departs, then reads the card's
// texts while it taps through the steps, closes the card or switches the input device. Depart
// needs StartGame before it, since it works the scene's own button. Bindings, the device last used
// and the data directory are shared by the whole process, so the fixture sets them up before each
// test and puts them back after it.
constexpr const char* kCard = "GameHUD/Canvas/FirstStartHint";
using engine::Input::Device;

class FirstStartHintTest : public GameTest {
  protected:
    FirstStartHintTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("railmoor_first_hint_" + std::to_string(::getpid()));
        engine::SetDataDirectoryOverride(folder);
        engine::Input::LoadDefaultAxes();
        engine::Input::SetKey("shift", true);  // the keyboard is the device last used
        engine::Input::SetKey("shift", false);
    }
    ~FirstStartHintTest() override {
        engine::Input::ReleaseAll();
        engine::Input::LoadDefaultAxes();
        // The override is lifted before the folder is deleted, so the engine is not left pointing
        // at a directory that is gone.
        engine::SetDataDirectoryOverride({});
        std::filesystem::remove_all(folder);
    }
    void Depart() {
        engine::FindObjectOfType<DeppartButton>()->OnDepart();
        // Turns 5 seconds into a number of frames, enough for the driving HUD to come up and the
        // card with it.
        Frames(static_cast<int>(5 / kFrame));
    }
    static FirstStartHint& Hint() { return *engine::FindObjectOfType<FirstStartHint>(true); }
    // The card itself: looked up by its component, since the driving HUD starts hidden.
    static engine::GameObject& Card() {
        return engine::FindObjectOfType<FirstStartHint>(true)->gameObject();
    }
    static std::string Text(const char* child) {
        engine::Transform* found = Card().transform().Find(child);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. The test goes on after a failure, so the next line has to cope with null.
        EXPECT_NE(found, nullptr) << child;
        return found ? found->gameObject().GetComponent<engine::Text>()->text : "";
    }
    std::filesystem::path folder;
};

TEST_F(FirstStartHintTest, AFreshGameShowsThreeStepsOnTheFirstDriveAndNeverAgain) {
    StartGame();
    EXPECT_FALSE(Card().activeInHierarchy()) << "not over the station";
    Depart();
    ASSERT_TRUE(Card().activeInHierarchy());
    EXPECT_EQ(Text("Title"), "THROTTLE");
    EXPECT_EQ(Text("Counter"), "1 / 3");
    EXPECT_EQ(Text("Body"), "MORE POWER WITH W, LESS WITH S");
    Tap(std::string(kCard) + "/ButtonNext");
    EXPECT_EQ(Text("Title"), "BRAKE");
    EXPECT_EQ(Text("Body"), "BRAKE WITH SPACE, RELEASE WITH Q");
    Tap(std::string(kCard) + "/ButtonNext");
    EXPECT_EQ(Text("Title"), "STOP AT THE PLATFORM");
    // On the last step the same button carries the closing word, and the tap below dismisses the
    // hint instead of moving on.
    EXPECT_EQ(Text("ButtonNext/Text"), FirstStartHint::kDone);
    EXPECT_FALSE(Hint().dismissed());
    // Counted just before the last tap: dismissing may cost one commit of the store at most.
    const int64_t commits = engine::prefs::CommitCount();
    Tap(std::string(kCard) + "/ButtonNext");
    Frames(1);
    EXPECT_FALSE(Card().activeInHierarchy());
    EXPECT_EQ(engine::prefs::GetInt(keys::kFirstStartHintDone), 1);
    EXPECT_LE(engine::prefs::CommitCount(), commits + 1);
}

TEST_F(FirstStartHintTest, TheCloseButtonDismissesItAndADismissedHintStaysAway) {
    StartGame();
    Depart();
    Tap(std::string(kCard) + "/ButtonClose");
    Frames(1);
    EXPECT_FALSE(Card().activeInHierarchy());
    EXPECT_TRUE(Hint().dismissed());
}

TEST_F(FirstStartHintTest, ADismissedHintIsNotShownOnTheNextStart) {
    // Set before the game starts, as an earlier session would have left it.
    engine::prefs::SetInt(keys::kFirstStartHintDone, 1);
    StartGame();
    Depart();
    EXPECT_FALSE(Card().activeInHierarchy());
}

TEST_F(FirstStartHintTest, TheStepsNameTheInputsOfTheDeviceLastUsedAndFollowRebinding) {
    StartGame();
    Depart();
    // A button press makes the controller the device last used, and the card is reworded by the
    // next frame without being reopened.
    engine::Input::SetControllerButton("a", true);
    Frames(1);
    EXPECT_EQ(Text("Body"), "MORE POWER WITH DPUP, LESS WITH DPDOWN");
    engine::Input::SetControllerButton("a", false);
    engine::Input::SetTouches({engine::Input::Touch{}});
    Frames(1);
    EXPECT_EQ(Text("Body"), "SLIDE THE THROTTLE LEVER ON THE LEFT UP TO PULL AWAY");
    engine::Input::SetTouches({});
    ASSERT_TRUE(Rebind(kRebindableActions[0], "i", false));
    // Confirms that the first action in the table is the throttle one, which the wording below
    // depends on.
    ASSERT_EQ(kRebindableActions[0].label, "THROTTLE UP");
    engine::Input::SetKey("k", true);
    Frames(1);
    EXPECT_EQ(Text("Body"), "MORE POWER WITH I, LESS WITH S");
    engine::Input::SetKey("k", false);
    // Steps count from 0, so 1 is the brake step. The keyboard's wording has a release part, which
    // is dropped here with its comma.
    EXPECT_EQ(FirstStartHint::Body(1, Device::Controller), "BRAKE WITH LT")
        << "a control bound to nothing is left out";
}

}  // namespace
}  // namespace free_play_testing
