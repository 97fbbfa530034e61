// The station detail panel holds its own DEPART; the station HUD's stays out of sight and out of
// reach behind the open panel, so nothing of it sticks out around the panel.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/menus/deppart_button.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

constexpr const char* kHudDepart = "StationHUD/DeppartButton";
constexpr const char* kPanel = "ControlCanvas/DetailPanel";
constexpr const char* kPanelDepart = "ControlCanvas/DetailPanel/ButtonDepart";

// Tells whether a tap at the middle of the control would reach it. The topmost hit may be a child,
// such as a caption, so the walk climbs the parents until it meets the control; an unrelated hit,
// or none, runs out at null and gives false.
bool TakesTheTap(engine::GameObject& control) {
    const engine::Vector2 at = engine::RectTransform::Of(control).ScreenBounds().center();
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(at); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &control)
            return true;
    return false;
}

class DetailDepartureTest : public GameTest {
  protected:
    // Opens the panel through the menu manager instead of a tap on the map, then gives it two
    // frames to take effect before a test measures anything.
    void OpenNewYork() {
        engine::FindObjectOfType<MiniMapMenuManager>()->OnMiniMapDetailShowOutside(
            Cities::New_York);
        Frames(2);
    }
};

TEST_F(DetailDepartureTest, TheHudDepartHidesBehindTheOpenPanelWhoseOwnDepartLeaves) {
    StartGame();
    engine::GameObject& hudDepart = Object(kHudDepart);
    // Proves that the button can be reached while the panel is closed; otherwise the refusal below
    // would say nothing about the panel.
    ASSERT_TRUE(TakesTheTap(hudDepart));
    OpenNewYork();
    ASSERT_TRUE(Object(kPanel).activeInHierarchy());
    // Alpha and reach are checked apart, since a control that cannot be seen could still catch
    // taps.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(hudDepart), 0);
    EXPECT_FALSE(TakesTheTap(hudDepart));
    const engine::Rect panel = engine::RectTransform::Of(Object(kPanel)).ScreenBounds();
    const engine::Rect depart = engine::RectTransform::Of(Object(kPanelDepart)).ScreenBounds();
    EXPECT_TRUE(panel.xMin() <= depart.xMin() && depart.xMax() <= panel.xMax() &&
                panel.yMin() <= depart.yMin() && depart.yMax() <= panel.yMax())
        << "the panel's DEPART lies inside the panel";
    EXPECT_TRUE(TakesTheTap(Object(kPanelDepart)));

    Tap("ControlCanvas/DetailPanel/ButtonClose");
    Frames(2);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(hudDepart), 1);
    EXPECT_TRUE(TakesTheTap(hudDepart)) << "back once the panel closes";

    OpenNewYork();
    Tap(kPanelDepart);
    auto* controller = engine::FindObjectOfType<MenuController>();
    // No frame has run since the tap, so the press itself must have enabled the locomotive.
    EXPECT_TRUE(controller->Locomotive()->IsEnabled()) << "the departure has begun";
    // 120 frames of 1/30 s give the departure 4 s to hand over to the driving HUD.
    Frames(120);
    EXPECT_EQ(MenuController::gameStatus, GameStatus::game_play);
    EXPECT_TRUE(controller->gameHud->activeInHierarchy());
    EXPECT_FALSE(engine::FindObjectOfType<MiniMapMenuManager>()->canvas->IsEnabled())
        << "nothing of the view over the drive";
}

}  // namespace
}  // namespace free_play_testing
