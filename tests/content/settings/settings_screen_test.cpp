// The settings screen in the free-play scene, worked with taps and key presses as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/data_dir.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/menus/key_bindings.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/settings_screen.h"
#include "tests/content/free_play/game_fixture.h"
#include "tests/game/settings/settings_fixture.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/pref_keys.h"
#include "toolkit/social/nuv_social.h"

namespace free_play_testing {
namespace {

// Opens the settings screen from a gear and follows a change to the places it must reach: the text
// in its row, the engine's live state, and the stored preference or key mapping file. Objects are
// found by path, and the row paths are built from a setting's or action's index in its table, so
// the screen must list its rows in table order. The fixture gives each test an empty data folder
// and afterwards puts input and engine state back, because both outlive the scene. Taps and key
// presses are followed by frames where the result only shows after an update.
constexpr const char* kStationGear = "StationHUD/BannerControll/MoveToRightAnims/ButtonSettings";
constexpr const char* kMapGear = "ControlCanvas/MapScroll/ButtonSettings";
constexpr const char* kPanelObject = "SettingsCanvas/SettingsScreen/SettingsPanel";
constexpr const char* kPanel = "SettingsCanvas/SettingsScreen/SettingsPanel/";

class SettingsScreenTest : public GameTest {
  protected:
    SettingsScreenTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("railmoor_settings_screen_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could bring in its key
        // mapping; it is cleared before use as well as after.
        std::filesystem::remove_all(folder);
        engine::SetDataDirectoryOverride(folder);
        engine::Input::LoadDefaultAxes();
    }
    ~SettingsScreenTest() override {
        engine::Input::ReleaseAll();
        engine::Input::LoadDefaultAxes();
        engine::SetDataDirectoryOverride({});
        std::filesystem::remove_all(folder);
        settings_testing::DefaultEngineState();
    }
    // Passing true finds the screen while it is closed, which the checks of isOpen() need.
    static SettingsScreen& Screen() { return *engine::FindObjectOfType<SettingsScreen>(true); }
    // The row of a setting, by its place on the screen.
    static std::string Row(Setting setting) {
        const auto& options = SettingOptions();
        // The index is the row's number: the option at index 3 is the object Setting3.
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i].setting == setting)
                return std::string(kPanel) + "SettingsPage/Setting" + std::to_string(i);
        return {};
    }
    static std::string ValueText(Setting setting) {
        return Object(Row(setting) + "/Value").GetComponent<engine::Text>()->text;
    }
    static std::string Control(size_t control) {
        return std::string(kPanel) + "ControlsPage/Control" + std::to_string(control);
    }
    static std::string KeyText(size_t control) {
        return Object(Control(control) + "/Binding/Key").GetComponent<engine::Text>()->text;
    }
    void Press(const std::string& key) {
        // The key is down for one frame and up for the next, so an update sees both the press and
        // the release. Setting both without a frame between would leave no update in which the key
        // is held.
        engine::Input::SetKey(key, true);
        Frames(1);
        engine::Input::SetKey(key, false);
        Frames(1);
    }
    std::filesystem::path folder;
};

TEST_F(SettingsScreenTest, TheStationGearOpensTheScreenAndItsArrowsChangeSettingsAtOnce) {
    StartGame();
    EXPECT_FALSE(Screen().isOpen());
    Tap(kStationGear);
    Frames(1);
    ASSERT_TRUE(Screen().isOpen());
    EXPECT_EQ(ValueText(Setting::MasterVolume), "100%");

    // Two steps of 10 take the master volume from 100% to 80%.
    Tap(Row(Setting::MasterVolume) + "/Previous");
    Tap(Row(Setting::MasterVolume) + "/Previous");
    Tap(Row(Setting::EngineVolume) + "/Next");  // wraps from 100% to silence
    Tap(Row(Setting::FrameRateCap) + "/Next");
    Frames(1);
    EXPECT_EQ(ValueText(Setting::MasterVolume), "80%");
    // The row and the store hold whole percent, the listener a fraction: 80 becomes 0.8.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
    EXPECT_FLOAT_EQ(engine::AudioListener::GainOf(engine::SoundGroup::Engine), 0);
    EXPECT_EQ(engine::Screen::frameRateCap(), 30);
    EXPECT_EQ(engine::prefs::GetInt(keys::kSettingMasterVolume), 80);
    EXPECT_EQ(engine::prefs::GetInt(keys::kSettingFrameRateCap), 30);

    Tap(std::string(kPanel) + "ButtonClose");
    Frames(1);
    EXPECT_FALSE(Screen().isOpen());
    EXPECT_TRUE(Object(kStationGear).activeInHierarchy()) << "the station HUD is back";
}

TEST_F(SettingsScreenTest, TheUiScaleGrowsEveryCanvasAndDepartureFilmsReachTheAdService) {
    StartGame();
    Tap(kStationGear);
    // Taken before the change, since the scale factor also depends on the screen; the test
    // compares the ratio and not a fixed number.
    const float before = Object("StationHUD").GetComponent<engine::Canvas>()->scaleFactor();
    Tap(Row(Setting::UiScale) + "/Next");
    Tap(Row(Setting::DepartureFilms) + "/Next");
    Frames(1);
    EXPECT_EQ(ValueText(Setting::UiScale), "110%");
    EXPECT_NEAR(Object("StationHUD").GetComponent<engine::Canvas>()->scaleFactor(), before * 1.1f,
                1e-4f);
    EXPECT_NEAR(Object("SettingsCanvas").GetComponent<engine::Canvas>()->scaleFactor(),
                before * 1.1f, 1e-4f);
    EXPECT_EQ(ValueText(Setting::DepartureFilms), "OFF");
    ASSERT_NE(NuvTools::Social(), nullptr);
    // The switch and the flag run opposite ways: films OFF goes with spendProbability true.
    EXPECT_TRUE(NuvTools::Social()->spendProbability);
    // The arrows stay where a finger finds them at the new scale.
    Tap(Row(Setting::UiScale) + "/Previous");
    EXPECT_EQ(ValueText(Setting::UiScale), "100%");
}

TEST_F(SettingsScreenTest, TheMapHasAGearToo) {
    StartGame();
    // The map is shown by calling its manager directly, and the two frames after it let the gear
    // come up before it is tapped.
    engine::FindObjectOfType<MiniMapMenuManager>()->OnMenuShow();
    Frames(2);
    Tap(kMapGear);
    Frames(1);
    EXPECT_TRUE(Screen().isOpen());
}

TEST_F(SettingsScreenTest, AControlChipTakesTheNextKeyAndEscapeLeavesItAsItWas) {
    StartGame();
    Tap(kStationGear);
    size_t horn = 0;
    // Looks the horn up by its label, so the test survives a reordered table. It relies on an
    // action labelled HORN being there.
    while (kRebindableActions[horn].label != "HORN")
        ++horn;
    Tap(std::string(kPanel) + "TabControls");
    EXPECT_EQ(KeyText(horn), "H");
    Tap(Control(horn) + "/Binding");
    Frames(1);
    // From here the next key press belongs to the control, and the chip shows the waiting text
    // until it comes.
    EXPECT_TRUE(Screen().rebinding());
    EXPECT_EQ(KeyText(horn), SettingsScreen::kWaitingKeyText);
    Press("j");
    EXPECT_FALSE(Screen().rebinding());
    EXPECT_EQ(KeyText(horn), "J");
    // The player's own keys live in a file: taking a key writes it, and going back to the default
    // keys at the end removes it.
    EXPECT_TRUE(std::filesystem::exists(PlayerMappingPath()));

    Tap(Control(horn) + "/Binding");
    Frames(1);
    Press(SettingsScreen::kCancelKey);
    EXPECT_FALSE(Screen().rebinding());
    // Cancelling keeps the binding the control had, J, and does not fall back to the default H.
    EXPECT_EQ(KeyText(horn), "J");

    Tap(std::string(kPanel) + "ControlsPage/ButtonDefaultKeys");
    EXPECT_EQ(KeyText(horn), "H");
    EXPECT_FALSE(std::filesystem::exists(PlayerMappingPath()));
}

TEST_F(SettingsScreenTest, TheBannerMakesWayWhileTheScreenIsOpenAndComesBackAfter) {
    StartGame();
    NuvAds* ads = NuvTools::Ads();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->bannerCanvas, nullptr);
    // A function and not a stored value, because the banner's state is asked for again after each
    // step.
    const auto bannerUp = [ads] { return ads->bannerCanvas->activeInHierarchy(); };
    ASSERT_TRUE(bannerUp()) << "the station starts with its banner";
    // Both cases are needed: a screen that simply showed the banner on closing would pass the
    // first round and fail the second.
    for (const bool bannerBefore : {true, false}) {
        SCOPED_TRACE(bannerBefore ? "with a banner" : "without a banner");
        if (bannerBefore)
            ads->ShowBanner();
        else
            ads->HideBanner();
        Frames(2);
        Tap(kStationGear);
        Frames(2);
        EXPECT_FALSE(bannerUp());
        const engine::Rect panel = engine::RectTransform::Of(Object(kPanelObject)).ScreenBounds();
        // The panel's top edge must stay within the screen; half a pixel is left for rounding.
        EXPECT_LE(panel.yMax(), static_cast<float>(engine::Screen::height()) + 0.5f);
        Tap(std::string(kPanel) + "ButtonClose");
        Frames(2);
        EXPECT_EQ(bannerUp(), bannerBefore) << "the banner is as it was";
    }
}

TEST_F(SettingsScreenTest, TheFullScreenKeysChangeTheStoredSettingTheSwitchShows) {
    // On file, so that commits are counted and a restart reads it again.
    const std::filesystem::path store = folder / "prefs.sqlite";
    // Has to come before StartGame, so that the game's settings are read from and written to this
    // store.
    engine::prefs::Open(store);
    StartGame();
    Tap(kStationGear);
    EXPECT_EQ(ValueText(Setting::FullScreen), "OFF");
    // Presses a key, with a second one held around it if given, and returns how many commits that
    // caused. The held key goes down first and comes up last, so it is down for the whole press.
    const auto toggled = [this](const std::string& key, const char* held) {
        const int64_t commits = engine::prefs::CommitCount();
        if (held)
            engine::Input::SetKey(held, true);
        Press(key);
        if (held)
            engine::Input::SetKey(held, false);
        return engine::prefs::CommitCount() - commits;
    };

    // Exactly one commit: the switch is stored once for the press, and not again for the frame of
    // the release.
    EXPECT_EQ(toggled("f11", nullptr), 1);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::prefs::GetInt(keys::kSettingFullScreen), 1);
    EXPECT_EQ(ValueText(Setting::FullScreen), "ON") << "the open screen shows it at once";

    EXPECT_EQ(toggled("return", nullptr), 0) << "Enter alone is no full-screen key";
    EXPECT_TRUE(engine::Screen::fullScreen());
    // Either Alt goes with either Enter. This pair switches full screen off and the next one
    // switches it on again, so the store ends up holding ON for the restart below.
    EXPECT_EQ(toggled("keypad enter", "right alt"), 1);
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(ValueText(Setting::FullScreen), "OFF");
    EXPECT_EQ(toggled("return", "left alt"), 1);
    EXPECT_EQ(ValueText(Setting::FullScreen), "ON");

    // A restart: a new process starts windowed and applies what the store holds.
    engine::prefs::Close();
    // Clears the live full-screen state, so that finding it on afterwards can only come from the
    // store.
    settings_testing::DefaultEngineState();
    engine::prefs::Open(store);
    ApplyStoredSettings();
    EXPECT_TRUE(engine::Screen::fullScreen());

    // A control row waiting for its key takes F11 as that key and leaves the screen alone.
    Tap(std::string(kPanel) + "TabControls");
    Tap(Control(0) + "/Binding");
    Frames(1);
    // Without the waiting control this press would switch full screen off, as the first toggle
    // showed that F11 does; the two checks after the key text prove it did not.
    Press("f11");
    EXPECT_EQ(KeyText(0), "F11");
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::prefs::GetInt(keys::kSettingFullScreen), 1);
    // Closed here because the fixture deletes the folder with the database in it once the test
    // body is done.
    engine::prefs::Close();
}

TEST_F(SettingsScreenTest, TheBackKeyCancelsAWaitingControlThenClosesTheScreenOnly) {
    StartGame();
    Tap(kStationGear);
    Tap(std::string(kPanel) + "TabControls");
    Tap(Control(0) + "/Binding");
    Frames(1);
    ASSERT_TRUE(Screen().rebinding());
    // The same key has two meanings, and the innermost one wins: the first press only ends the
    // wait, and it takes a second to close the screen.
    Press(SettingsScreen::kCancelKey);
    EXPECT_FALSE(Screen().rebinding());
    EXPECT_TRUE(Screen().isOpen()) << "the key was the control's";
    Press(SettingsScreen::kCancelKey);
    EXPECT_FALSE(Screen().isOpen());
    EXPECT_TRUE(Object(kStationGear).activeInHierarchy()) << "the station view stays";
}

TEST_F(SettingsScreenTest, BothPagesFitTheScreenWithFullSizeTargetsAtEveryUiScale) {
    const struct {
        int width, height;
    } screens[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2340, 1080}};
    StartGame();
    for (const auto& size : screens) {
        // Runs through the scales the setting offers, so a scale added to the options is tested
        // without a change here.
        for (const int32_t scale : OptionOf(Setting::UiScale).choices) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " at " +
                         std::to_string(scale) + "%");
            engine::Screen::Report(size.width, size.height, 96);
            ChangeSetting(Setting::UiScale, scale);
            // Opened and closed once per combination, so each layout starts from the size and
            // scale just set.
            Screen().Open();
            for (size_t page = 0; page < Screen().pages.size(); ++page) {
                Screen().ShowPage(page);
                // Lays the page out at once; the boxes read below would otherwise still be those
                // of the layout before.
                engine::Canvas::ForceUpdateCanvases();
                // Turns screen pixels into canvas units: at a scale factor of 0.5 one pixel is 2
                // units, so a box of 45 pixels counts as 90.
                const float units =
                    1 / Object("SettingsCanvas").GetComponent<engine::Canvas>()->scaleFactor();
                for (auto* control :
                     Screen().screen->GetComponentsInChildren<engine::Selectable>()) {
                    const engine::Rect box =
                        engine::RectTransform::Of(control->gameObject()).ScreenBounds();
                    const std::string name = control->gameObject().name();
                    // The shorter side counts, so a wide but flat control does not pass. The size
                    // is checked in canvas units and the edges below in pixels: a larger scale
                    // leaves fewer units on the screen, which makes the edges the harder part.
                    EXPECT_GE(std::min(box.width, box.height) * units, 90) << name;
                    EXPECT_GE(box.xMin(), -0.5f) << name;
                    EXPECT_GE(box.yMin(), -0.5f) << name;
                    EXPECT_LE(box.xMax(), static_cast<float>(size.width) + 0.5f) << name;
                    EXPECT_LE(box.yMax(), static_cast<float>(size.height) + 0.5f) << name;
                }
            }
            Screen().Close();
        }
    }
    // The screen size is engine state that outlasts the test, so it is put back to 1920x1080.
    engine::Screen::Report(1920, 1080, 96);
}

}  // namespace
}  // namespace free_play_testing
