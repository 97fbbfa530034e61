/*
 * Checks the menu's settings on their way between the store, the engine and the text shown.
 * ChangeSetting checks a value, stores it and applies it; ApplyStoredSettings does the same job at
 * start, reading the store and replacing what it cannot use. InForce reads back what the engine
 * holds, so a test can compare it with the stored value. Store and engine state are shared by the
 * process, and the fixture resets both around each test.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "game/menus/settings_options.h"
#include "settings_fixture.h"
#include "toolkit/pref_keys.h"

namespace settings_testing {
namespace {

using railmoor::ChangeSetting;
using railmoor::OptionOf;
using railmoor::Setting;
using railmoor::StoredSetting;

// What the engine holds for a setting, in the setting's own units.
int32_t InForce(Setting setting) {
    // Rounds instead of truncating, since fractions such as 0.7 have no exact float and could
    // otherwise come out one percent low.
    auto percent = [](float f) { return static_cast<int32_t>(std::lround(f * 100)); };
    switch (setting) {
        case Setting::Quality:
            return engine::QualitySettings::GetQualityLevel();
        case Setting::MasterVolume:
            return percent(engine::AudioListener::volume());
        case Setting::EffectsVolume:
            return percent(engine::AudioListener::groupVolume(engine::SoundGroup::Effects));
        case Setting::EngineVolume:
            return percent(engine::AudioListener::groupVolume(engine::SoundGroup::Engine));
        case Setting::FullScreen:
            return engine::Screen::fullScreen() ? 1 : 0;
        case Setting::VSync:
            return engine::Screen::vsync() ? 1 : 0;
        case Setting::FrameRateCap:
            return engine::Screen::frameRateCap();
        case Setting::UiScale:
            return percent(engine::CanvasScaler::userScale());
        // This setting has no engine state behind it; the stored number is what counts, so it is
        // read straight from the store.
        case Setting::DepartureFilms:
            return engine::prefs::GetInt(railmoor::keys::kNuvSocialSpendProbability);
    }
    return -1;
}

struct Change {
    Setting setting;
    int32_t value;
};

// One change for each setting that InForce knows, each differing from the default. Without that
// difference a change that did nothing would pass.
const Change kChanges[] = {
    {Setting::Quality, 2},       {Setting::MasterVolume, 40}, {Setting::EffectsVolume, 70},
    {Setting::EngineVolume, 0},  {Setting::FullScreen, 1},    {Setting::VSync, 0},
    {Setting::FrameRateCap, 30}, {Setting::UiScale, 125},     {Setting::DepartureFilms, 1},
};

// The commit count is taken anew for each setting, so one that is written twice, or not at all, is
// named by its label.
TEST_F(SettingsTest, AChangeIsStoredInOneCommitAndTakesEffectAtOnce) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(std::string(OptionOf(c.setting).label));
        ASSERT_NE(InForce(c.setting), c.value) << "the test must change something";
        const int64_t commits = engine::prefs::CommitCount();
        EXPECT_TRUE(ChangeSetting(c.setting, c.value));
        EXPECT_EQ(engine::prefs::CommitCount(), commits + 1);
        EXPECT_EQ(engine::prefs::GetInt(OptionOf(c.setting).key), c.value);
        EXPECT_EQ(InForce(c.setting), c.value);
    }
}

// Each value misses the choices in its own way: 55 lies between two volume steps, 9 and 300 are
// too high, and 2 is no switch position. The store is fresh, so a refused change must leave the
// key absent and not merely unchanged.
TEST_F(SettingsTest, AValueThatIsNoChoiceIsRefusedAndChangesNothing) {
    for (const Change& c : {Change{Setting::MasterVolume, 55}, Change{Setting::Quality, 9},
                            Change{Setting::UiScale, 300}, Change{Setting::FullScreen, 2}}) {
        const int32_t before = InForce(c.setting);
        EXPECT_FALSE(ChangeSetting(c.setting, c.value));
        EXPECT_FALSE(engine::prefs::HasKey(OptionOf(c.setting).key));
        EXPECT_EQ(InForce(c.setting), before);
    }
}

TEST_F(SettingsTest, EverySettingSurvivesARestart) {
    for (const Change& c : kChanges)
        ASSERT_TRUE(ChangeSetting(c.setting, c.value));
    // Closing the store and resetting the engine imitates a new process. From here on, a matching
    // value can only have come from the file.
    engine::prefs::Close();

    DefaultEngineState();
    ASSERT_EQ(engine::prefs::Open(StoreFile()), engine::StoreStatus::OnFile);
    engine::LogCapture log;
    railmoor::ApplyStoredSettings();
    for (const Change& c : kChanges)
        EXPECT_EQ(InForce(c.setting), c.value) << OptionOf(c.setting).label;
    EXPECT_EQ(log.ErrorCount(), 0);
}

// An absent key is normal and not damage, so the log must hold no line of any kind, not just no
// error.
TEST_F(SettingsTest, AFreshStoreGivesTheDefaultsSilently) {
    engine::LogCapture log;
    railmoor::ApplyStoredSettings();
    for (const railmoor::SettingOption& option : railmoor::SettingOptions())
        EXPECT_EQ(StoredSetting(option.setting), option.fallback) << option.label;
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::kAutomaticLevel)
        << "the loading scene picks the level";
    EXPECT_EQ(InForce(Setting::MasterVolume), 100);
    EXPECT_TRUE(engine::Screen::vsync());
    EXPECT_EQ(log.Lines().size(), 0u);
}

// One way to spoil a stored value; `write` gets the key of the setting under test.
struct Damage {
    const char* what;
    std::function<void(std::string_view key)> write;
};

// Crosses every kind of damage with every setting. 73 and -1 are integers that no setting offers,
// while the text and the float have the wrong type for an integer key.
TEST_F(SettingsTest, ADamagedValueFallsBackToItsDefaultWithOneLine) {
    const Damage damages[] = {
        {"out of range", [](std::string_view key) { engine::prefs::SetInt(key, 73); }},
        {"negative", [](std::string_view key) { engine::prefs::SetInt(key, -1); }},
        {"text", [](std::string_view key) { engine::prefs::SetString(key, "loud"); }},
        {"float", [](std::string_view key) { engine::prefs::SetFloat(key, 0.5f); }},
    };
    for (const Damage& damage : damages) {
        for (const railmoor::SettingOption& option : railmoor::SettingOptions()) {
            SCOPED_TRACE(std::string(option.label) + ", " + damage.what);
            damage.write(option.key);
            // Opened after the damage is written, so it counts only what reading the value
            // reports.
            engine::LogCapture log;
            railmoor::ApplyStoredSettings();
            EXPECT_EQ(log.ErrorCount(), 1);
            EXPECT_EQ(log.Count(std::string(option.label)), 1);
            EXPECT_EQ(InForce(option.setting), option.fallback);
            // The default is stored in its place: the next start reads it silently.
            EXPECT_EQ(engine::prefs::GetInt(option.key, -100), option.fallback);
            // Emptied so that the second start is judged alone; a line here would mean the default
            // had not been stored.
            log.Clear();
            railmoor::ApplyStoredSettings();
            EXPECT_EQ(log.ErrorCount(), 0);
        }
    }
}

// SteppedSetting works out the neighbouring choice without applying it: both volume calls start
// from 100, one giving 90 and the other wrapping to 0. From AUTO, quality steps up to 0 and down
// to 5, so AUTO sits between the two ends of the ring.
TEST_F(SettingsTest, SteppingWalksTheChoicesAndWrapsRound) {
    EXPECT_EQ(railmoor::SteppedSetting(Setting::MasterVolume, -1), 90);
    EXPECT_EQ(railmoor::SteppedSetting(Setting::MasterVolume, 1), 0) << "wraps past the end";
    EXPECT_EQ(railmoor::SteppedSetting(Setting::Quality, 1), 0) << "from AUTO to the lowest";
    EXPECT_EQ(railmoor::SteppedSetting(Setting::Quality, -1), 5);
    // 144 is the last cap in the list, so one step further wraps to 0, no cap.
    ChangeSetting(Setting::FrameRateCap, 144);
    EXPECT_EQ(railmoor::SteppedSetting(Setting::FrameRateCap, 1), 0);
}

// SettingText gets the value as an argument, so nothing has to be stored first. Zero reads
// differently by setting: OFF for a switch, NONE for the frame rate cap.
TEST_F(SettingsTest, ValuesReadAsThePlayerExpects) {
    using railmoor::SettingText;
    EXPECT_EQ(SettingText(Setting::Quality, engine::QualitySettings::kAutomaticLevel), "AUTO");
    EXPECT_EQ(SettingText(Setting::Quality, 4), "4");
    EXPECT_EQ(SettingText(Setting::EngineVolume, 70), "70%");
    EXPECT_EQ(SettingText(Setting::VSync, 0), "OFF");
    EXPECT_EQ(SettingText(Setting::FrameRateCap, 0), "NONE");
    EXPECT_EQ(SettingText(Setting::FrameRateCap, 60), "60 FPS");
    EXPECT_EQ(SettingText(Setting::DepartureFilms, 1), "OFF") << "1 turns the films off";
}

// The store keeps AUTO while the engine gets a real level from 0 to 5. This differs from
// ApplyStoredSettings on a fresh store, which leaves the engine at the automatic level. Level 5 is
// set first so that choosing AUTO is a real change.
TEST_F(SettingsTest, ChoosingAutomaticQualityPicksALevelForTheDeviceNow) {
    ChangeSetting(Setting::Quality, 5);
    ChangeSetting(Setting::Quality, engine::QualitySettings::kAutomaticLevel);
    const int level = engine::QualitySettings::GetQualityLevel();
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 5);
    EXPECT_EQ(StoredSetting(Setting::Quality), engine::QualitySettings::kAutomaticLevel)
        << "the next start picks again";
}

}  // namespace
}  // namespace settings_testing
