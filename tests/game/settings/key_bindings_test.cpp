/*
 * Checks how key bindings pass between the live input axes, the packaged mapping and the player's
 * own mapping file. Rebind changes the axes and writes the file, LoadKeyMapping applies the file
 * or falls back to the defaults, and ResetKeyMapping drops the player's changes. The axes outlive
 * a test, so the fixture loads the mapping before each one and restores the default axes after it.
 * Simulated keys show up in the axes after NewFrame, and tests that press one release it and run
 * another frame so that it does not stay held.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/menus/key_bindings.h"
#include "settings_fixture.h"

namespace settings_testing {
namespace {

using railmoor::BoundButton;
using railmoor::BoundKey;
using railmoor::kRebindableActions;

// Looks a control up by its menu label. An unknown label fails the test, but the first control is
// still returned so that the reference stays valid.
const railmoor::RebindableAction& Action(std::string_view label) {
    for (const railmoor::RebindableAction& a : kRebindableActions)
        if (a.label == label)
            return a;
    ADD_FAILURE() << "no control " << label;
    return kRebindableActions[0];
}

class KeyBindingsTest : public SettingsTest {
  protected:
    // The base constructor has already pointed the data folder at an empty place, so this load
    // finds no player file and gives the defaults.
    KeyBindingsTest() { railmoor::LoadKeyMapping(); }
    ~KeyBindingsTest() override { engine::Input::LoadDefaultAxes(); }
    // The base fixture only names the folder, so it is created here. The temporary stream closes
    // at the end of its statement, which puts the text on disk before the next load.
    void WriteMapping(const std::string& text) {
        std::filesystem::create_directories(folder);
        std::ofstream(railmoor::PlayerMappingPath()) << text;
    }
};

TEST_F(KeyBindingsTest, TheDefaultsAreThePackagedMapping) {
    EXPECT_FALSE(std::filesystem::exists(railmoor::PlayerMappingPath()));
    EXPECT_EQ(BoundKey(Action("THROTTLE UP")), "W");
    EXPECT_EQ(BoundButton(Action("THROTTLE UP")), "DPUP");
    EXPECT_EQ(BoundKey(Action("HORN")), "H");
    EXPECT_EQ(BoundButton(Action("BRAKE ON")), "LT") << "the trigger, named for its axis";
}

// Names are given in lower case and shown in upper case. A key and a button are kept side by side
// for one control: setting the second leaves the first.
TEST_F(KeyBindingsTest, ARebindingDrivesTheAxisAndSurvivesARestart) {
    ASSERT_TRUE(railmoor::Rebind(Action("HORN"), "j", false));
    ASSERT_TRUE(railmoor::Rebind(Action("HORN"), "rightshoulder", true));
    EXPECT_TRUE(std::filesystem::exists(railmoor::PlayerMappingPath()));
    engine::Input::SetKey("j", true);
    engine::Input::NewFrame(1);
    EXPECT_EQ(engine::Input::GetAxisRaw("Horn"), 1);
    engine::Input::ReleaseAll();
    engine::Input::NewFrame(1);

    // Stands in for a restart: the live axes go back to H, so the J read afterwards can only come
    // from the file.
    engine::Input::LoadDefaultAxes();
    ASSERT_EQ(BoundKey(Action("HORN")), "H");
    engine::LogCapture log;
    railmoor::LoadKeyMapping();
    EXPECT_EQ(BoundKey(Action("HORN")), "J");
    EXPECT_EQ(BoundButton(Action("HORN")), "RIGHTSHOULDER");
    EXPECT_EQ(BoundKey(Action("THROTTLE UP")), "W") << "the others keep theirs";
    EXPECT_EQ(log.ErrorCount(), 0);
}

// H was the horn's only key, so taking it for the bell leaves the horn with none, shown as "-".
TEST_F(KeyBindingsTest, AKeyBoundAnewLeavesTheControlThatHadIt) {
    ASSERT_TRUE(railmoor::Rebind(Action("BELL"), "h", false));
    EXPECT_EQ(BoundKey(Action("BELL")), "H");
    EXPECT_EQ(BoundKey(Action("HORN")), "-") << "h no longer sounds the horn";
    engine::Input::SetKey("h", true);
    engine::Input::NewFrame(1);
    EXPECT_EQ(engine::Input::GetAxisRaw("Bell"), 1);
    EXPECT_EQ(engine::Input::GetAxisRaw("Horn"), 0);
    engine::Input::ReleaseAll();
    engine::Input::NewFrame(1);
}

// THROTTLE UP shows W but also answers to the up arrow. Binding W again must succeed without
// replacing that list of keys.
TEST_F(KeyBindingsTest, BindingTheKeyAlreadyShownKeepsTheOtherKeysOfTheControl) {
    ASSERT_TRUE(railmoor::Rebind(Action("THROTTLE UP"), "w", false));
    engine::Input::SetKey("up", true);
    engine::Input::NewFrame(1);
    EXPECT_EQ(engine::Input::GetAxisRaw("Vertical"), 1) << "the arrow key still works";
    engine::Input::ReleaseAll();
    engine::Input::NewFrame(1);
}

// The third case holds a valid horn binding to J, yet H is expected: an incomplete file is refused
// whole, not merged control by control.
TEST_F(KeyBindingsTest, ADamagedOrIncompleteFileGivesOneLineAndTheDefaults) {
    const struct {
        const char* what;
        std::string text;
    } files[] = {
        {"not JSON", "{\"axes\": [ {\"name\": \"Vertical\""},
        {"no axes", "{\"keys\": []}"},
        {"missing controls", R"({"axes": [{"name": "Horn", "positive_keys": ["j"]}]})"},
        {"empty", ""},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        WriteMapping(file.text);
        engine::LogCapture log;
        railmoor::LoadKeyMapping();
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(BoundKey(Action("HORN")), "H");
        EXPECT_EQ(BoundKey(Action("THROTTLE DOWN")), "S");
    }
}

TEST_F(KeyBindingsTest, DefaultKeysRemoveThePlayersFile) {
    ASSERT_TRUE(railmoor::Rebind(Action("CAMERA"), "v", false));
    railmoor::ResetKeyMapping();
    EXPECT_FALSE(std::filesystem::exists(railmoor::PlayerMappingPath()));
    EXPECT_EQ(BoundKey(Action("CAMERA")), "C");
}

// Rebind returns false because the file could not be written, yet the new key is already in force.
TEST_F(KeyBindingsTest, AnUnwritableFolderKeepsTheBindingForTheRunWithOneLine) {
    // A file where the data folder should be: nothing can be written below it.
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
    engine::LogCapture log;
    EXPECT_FALSE(railmoor::Rebind(Action("BELL"), "n", false));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(BoundKey(Action("BELL")), "N");
    std::filesystem::remove(folder);
}

}  // namespace
}  // namespace settings_testing
