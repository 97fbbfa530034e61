// What the HUD says without colour, and how it grows with the player's UI scale.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/button_fuel.h"
#include "game/menus/deppart_button.h"
#include "game/menus/settings_options.h"
#include "tests/content/free_play/game_fixture.h"
#include "tests/game/settings/settings_fixture.h"
#include "toolkit/nuv_billing.h"

namespace free_play_testing {
namespace {

// Starts the free-play scene and reads the HUD as a player would see it: the fuel figure is
// checked against the stored amount and the lit lamps, and sizes on screen are compared before and
// after a change of UI scale. The helpers look objects up by their path in the scene, so StartGame
// has to run before them. The destructor puts the engine's defaults back, so a changed scale does
// not reach the next test.
constexpr const char* kFuelAmount =
    "StationHUD/BannerControll/MoveToLeftAnims/ButtonFuel/FuelFrame/FuelAmount";

class AccessibilityTest : public GameTest {
  protected:
    ~AccessibilityTest() override { settings_testing::DefaultEngineState(); }
    static std::string FuelNumber() {
        return Object(kFuelAmount).GetComponent<engine::Text>()->text;
    }
    static int Lamps() {
        // The gauge's first child is its frame; every other child is a lit lamp.
        return static_cast<int>(Object("StationHUD/BannerControll/MoveToLeftAnims/ButtonFuel")
                                    .transform()
                                    .childCount()) -
               1;
    }
};

TEST_F(AccessibilityTest, TheFuelGaugeShowsItsLampsAsANumber) {
    StartGame();
    EXPECT_EQ(FuelNumber(), "10/10");
    engine::FindObjectOfType<DeppartButton>()->OnDepart();
    Frames(2);
    EXPECT_EQ(FuelNumber(), "9/10") << "the departure's fuel is gone from the figure too";
    // The balance is set directly, so the test asks the gauge itself to redraw. Passing true also
    // finds a gauge that is hidden.
    NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, 3);
    engine::FindObjectOfType<ButtonFuel>(true)->UpdateFuel();
    Frames(1);
    EXPECT_EQ(FuelNumber(), "3/10");
    EXPECT_EQ(Lamps(), 3) << "number and lamps agree";
}

TEST_F(AccessibilityTest, TheFuelFigureCountsWholeUnitsOfTheTank) {
    // Part units are dropped, so 0.5 shows as 0; more than the tank holds is cut to 10, and less
    // than nothing is shown as 0.
    const struct {
        float fuel;
        const char* shown;
    } cases[] = {{0, "0/10"},   {0.5f, "0/10"}, {7, "7/10"},
                 {10, "10/10"}, {14, "10/10"},  {-2, "0/10"}};
    for (const auto& c : cases)
        EXPECT_EQ(ButtonFuel::AmountText(c.fuel), c.shown) << c.fuel;
}

TEST_F(AccessibilityTest, TextAndTouchTargetsGrowWithTheUiScale) {
    StartGame();
    engine::GameObject& depart = engine::FindObjectOfType<DeppartButton>()->gameObject();
    const engine::Text& title = *Object(kFuelAmount).GetComponent<engine::Text>();
    const float width = engine::RectTransform::Of(depart).ScreenBounds().width;
    // Font size times canvas scale is the height of the type on screen, which is what has to grow;
    // fontSize alone would not show the canvas's part in it.
    const float type = static_cast<float>(title.fontSize) * title.canvas()->scaleFactor();
    ASSERT_TRUE(ChangeSetting(Setting::UiScale, 125));
    Frames(1);
    // A button 200 pixels wide must come out at 250, give or take half a pixel.
    EXPECT_NEAR(engine::RectTransform::Of(depart).ScreenBounds().width, width * 1.25f, 0.5f);
    EXPECT_NEAR(static_cast<float>(title.fontSize) * title.canvas()->scaleFactor(), type * 1.25f,
                0.05f);
    Tap(depart);  // still on screen and nothing covers it
    Frames(1);
    // One unit less shows that the tap reached the button and the train departed.
    EXPECT_EQ(FuelNumber(), "9/10");
}

}  // namespace
}  // namespace free_play_testing
