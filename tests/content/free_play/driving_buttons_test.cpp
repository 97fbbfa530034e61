// The driving HUD's buttons show their state: pressed through the pointer as a player would,
// each icon differs while the horn sounds, the bell rings or the mail hook is out.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/deppart_button.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

class DrivingButtonsTest : public GameTest {
  protected:
    // Brings each test into the drive: the departure is called directly and gets 5 s to bring up
    // the driving HUD. The forced layout makes the screen boxes current before Centre reads them
    // for the first press.
    void SetUp() override {
        StartGame();
        engine::FindObjectOfType<DeppartButton>()->OnDepart();
        Run(5);
        ASSERT_TRUE(engine::FindObjectOfType<MenuController>()->gameHud->activeSelf());
        engine::Canvas::ForceUpdateCanvases();
    }
    // Runs whole frames until the time is covered, so a remainder costs a full frame: 0.1f lies a
    // hair above 0.1, which gives 4 frames of 1/30 s, not 3.
    void Run(float seconds) {
        for (int i = 0; i < seconds / kFrame; ++i)
            runtime.Frame(kFrame);
    }
    static engine::Vector2 Centre(const std::string& name) {
        return engine::RectTransform::Of(Object(name)).ScreenBounds().center();
    }
    // States are told apart by the sprite's address, so a mere change of tint would not count. A
    // missing Icon child fails the test and yields null.
    static const engine::Sprite* Icon(const std::string& name) {
        engine::Transform* icon = Object(name).transform().Find("Icon");
        EXPECT_NE(icon, nullptr) << name;
        return icon ? icon->gameObject().GetComponent<engine::Image>()->sprite.get() : nullptr;
    }
};

TEST_F(DrivingButtonsTest, HornAndBellShowWhileTheySound) {
    for (const char* name : {"ButtonHorn", "ButtonBell"}) {
        SCOPED_TRACE(name);
        const engine::Sprite* idle = Icon(name);
        // The pointer stays down through the run, as the icon must differ for as long as the
        // button is held.
        engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre(name));
        Run(0.5f);
        EXPECT_NE(Icon(name), idle) << "sounding";
        engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre(name));
        Run(0.1f);
        EXPECT_EQ(Icon(name), idle) << "released";
    }
}

TEST_F(DrivingButtonsTest, TheMailHookButtonShowsTheHookOutUntilItComesBack) {
    const engine::Sprite* in = Icon("ButtonMailHook");
    // Down and up without a frame between them make a short tap, so the hook has to stay out
    // without being held.
    engine::EventSystem::PointerDown(engine::EventSystem::kMouse, Centre("ButtonMailHook"));
    engine::EventSystem::PointerUp(engine::EventSystem::kMouse, Centre("ButtonMailHook"));
    Run(1);
    EXPECT_NE(Icon("ButtonMailHook"), in) << "out";
    // Together with the second above this is 5.5 s after the tap, half a second past the hook's
    // return.
    Run(4.5f);
    EXPECT_EQ(Icon("ButtonMailHook"), in) << "back in by itself after 5 s";
}

}  // namespace
}  // namespace free_play_testing
