// The HUDs on the screens the game meets: phones held sideways, desktop windows, tablets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/track/custom_ui_button.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class HudLayoutTest : public GameTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // Everything the player presses on one HUD root, with its screen box.
    struct Control {
        std::string name;
        engine::Rect box;
    };
    static std::vector<Control> Controls(engine::GameObject& root) {
        std::vector<engine::GameObject*> objects;
        for (auto* c : root.GetComponentsInChildren<engine::Selectable>())
            objects.push_back(&c->gameObject());
        for (auto* c : root.GetComponentsInChildren<CustomUiButton>())
            objects.push_back(&c->gameObject());
        std::vector<Control> controls;
        for (engine::GameObject* o : objects)
            if (o->activeInHierarchy() &&
                std::none_of(controls.begin(), controls.end(),
                             [o](const Control& c) { return c.name == o->name(); }))
                controls.push_back({o->name(), engine::RectTransform::Of(*o).ScreenBounds()});
        return controls;
    }
    float UnitsPerPixel(engine::GameObject& root) {
        return 1 / root.GetComponentInChildren<engine::Canvas>()->scaleFactor();
    }
    void Show(ScreenCase screen) {
        engine::Screen::Report(screen.width, screen.height, 96);
        StartGame();
        auto* controller = engine::FindObjectOfType<MenuController>();
        controller->gameHud->SetActive(true);
        engine::Canvas::ForceUpdateCanvases();
    }
};

TEST_P(HudLayoutTest, EveryControlIsOnScreenAndBigEnoughToTouch) {
    Show(GetParam());
    auto* controller = engine::FindObjectOfType<MenuController>();
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height)};
    for (engine::GameObject* root : {controller->mainMenuHUD, controller->gameHud}) {
        float units = UnitsPerPixel(*root);
        std::vector<Control> controls = Controls(*root);
        EXPECT_GE(controls.size(), 6u);
        for (const Control& c : controls) {
            // The train carousel scrolls its cards through the view.
            if (c.name.rfind("Train", 0) == 0)
                continue;
            EXPECT_GE(std::min(c.box.width, c.box.height) * units, 90) << c.name;
            EXPECT_GE(c.box.xMin(), screen.xMin() - 0.5f) << c.name;
            EXPECT_LE(c.box.xMax(), screen.xMax() + 0.5f) << c.name;
            EXPECT_GE(c.box.yMin(), screen.yMin() - 0.5f) << c.name;
            EXPECT_LE(c.box.yMax(), screen.yMax() + 0.5f) << c.name;
        }
    }
}

TEST_P(HudLayoutTest, NoTwoDrivingControlsOverlap) {
    Show(GetParam());
    auto* controller = engine::FindObjectOfType<MenuController>();
    std::vector<Control> controls = Controls(*controller->gameHud);
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t k = i + 1; k < controls.size(); ++k)
            EXPECT_FALSE(controls[i].box.Overlaps(controls[k].box))
                << controls[i].name << " and " << controls[k].name;
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenCase{"WidePhone", 2340, 1080},
                                           ScreenCase{"FullHd", 1920, 1080},
                                           ScreenCase{"Window720p", 1280, 720},
                                           ScreenCase{"FourByThree", 1440, 1080},
                                           ScreenCase{"Tablet", 2732, 2048}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen_info) {
                             return std::string(screen_info.param.name);
                         });

}  // namespace
}  // namespace free_play_testing
