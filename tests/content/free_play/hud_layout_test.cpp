// The HUDs on the screens the game meets: phones held sideways, desktop windows, tablets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/button_fuel.h"
#include "game/track/custom_ui_button.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

// One screen to test, in pixels. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct ScreenCase {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScreenCase; a failure then shows 1920x1080 in place of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

// Each TEST_P below runs once for each screen in the list at the end, and each run starts the
// whole game anew through Show.
class HudLayoutTest : public GameTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // Everything the player presses on one HUD root, with its screen box.
    struct Control {
        std::string name;
        engine::Rect box;
    };
    // Joins two kinds of control, the engine's selectables and the game's own buttons. An object
    // that carries both would be found twice, so names already listed are dropped; two controls
    // under one root therefore need different names to be listed both. Inactive objects are left
    // out, as nobody can press them.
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
    // Starts at the parent, so a scroll view does not count as lying inside itself.
    static bool InScrollView(engine::Transform& t) {
        for (engine::Transform* p = t.parent(); p; p = p->parent())
            if (p->gameObject().GetComponent<engine::ScrollRect>())
                return true;
        return false;
    }
    // The canvas's scale factor is pixels per canvas unit, and this is its inverse: at a factor of
    // 0.5 one pixel is 2 units. Multiply pixels by it to get units; divide units by it to get
    // pixels.
    float UnitsPerPixel(engine::GameObject& root) {
        return 1 / root.GetComponentInChildren<engine::Canvas>()->scaleFactor();
    }
    // The size is reported before the game starts, so the HUDs are built for this screen. The
    // driving HUD is switched on by hand while the train still stands at the station, which lets a
    // test measure both HUDs without departing; the forced layout then brings their boxes up to
    // date.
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
        // Keeps the loop below from passing on an empty or nearly empty list.
        EXPECT_GE(controls.size(), 6u);
        for (const Control& c : controls) {
            // The train carousel scrolls its cards through the view.
            if (c.name.rfind("Train", 0) == 0)
                continue;
            // The shorter side counts, in canvas units: at a scale factor of 0.5 a button 45
            // pixels high just reaches the 90.
            EXPECT_GE(std::min(c.box.width, c.box.height) * units, 90) << c.name;
            // Half a pixel of slack on each side absorbs rounding in the layout.
            EXPECT_GE(c.box.xMin(), screen.xMin() - 0.5f) << c.name;
            EXPECT_LE(c.box.xMax(), screen.xMax() + 0.5f) << c.name;
            EXPECT_GE(c.box.yMin(), screen.yMin() - 0.5f) << c.name;
            EXPECT_LE(c.box.yMax(), screen.yMax() + 0.5f) << c.name;
        }
    }
}

TEST_P(HudLayoutTest, NoTwoDrivingControlsOrGaugesOverlap) {
    Show(GetParam());
    auto* controller = engine::FindObjectOfType<MenuController>();
    std::vector<Control> controls = Controls(*controller->gameHud);
    // The gauges are read, not pressed, so they are added to the controls by hand.
    for (const char* gauge : {"SpeedometerBackground", "TachometerBackground", "RouteBoard"})
        controls.push_back({gauge, engine::RectTransform::Of(Object(gauge)).ScreenBounds()});
    // Starting k after i compares each pair once and no box with itself.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t k = i + 1; k < controls.size(); ++k)
            EXPECT_FALSE(controls[i].box.Overlaps(controls[k].box))
                << controls[i].name << " and " << controls[k].name;
}

// Captions, readouts and titles are read whole: the glyphs of each lie on screen, unless its
// panel is parked wholly off screen (the closed wagon slot panel).
TEST_P(HudLayoutTest, EveryTextStaysOnScreen) {
    Show(GetParam());
    auto* controller = engine::FindObjectOfType<MenuController>();
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height)};
    for (engine::GameObject* root : {controller->mainMenuHUD, controller->gameHud})
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            if (!text->gameObject().activeInHierarchy() || text->text.empty())
                continue;
            // The carousel's cards and the wagon slots scroll through their views.
            if (InScrollView(text->transform()))
                continue;
            const engine::Rect box = engine::RectTransform::Of(text->gameObject()).ScreenBounds();
            // Only a box wholly outside the screen counts as parked; one that is partly outside
            // goes on to the checks.
            if (!box.Overlaps(screen))
                continue;
            // The glyphs, centred in the box or against the side the text is anchored to.
            const float glyphs = std::min(box.width, text->preferredWidth() / UnitsPerPixel(*root));
            // The box may be wider than its text, so the glyphs' own span is worked out. With a
            // box from 100 to 500 and glyphs 150 pixels wide, centred text runs from 225 to 375,
            // left-aligned text from 100 to 250 and right-aligned text from 350 to 500.
            float left = box.center().x - glyphs / 2;
            const engine::TextAnchor a = text->alignment;
            if (a == engine::TextAnchor::MiddleLeft || a == engine::TextAnchor::UpperLeft ||
                a == engine::TextAnchor::LowerLeft)
                left = box.xMin();
            if (a == engine::TextAnchor::MiddleRight || a == engine::TextAnchor::UpperRight ||
                a == engine::TextAnchor::LowerRight)
                left = box.xMax() - glyphs;
            EXPECT_GE(left, screen.xMin() - 0.5f) << text->text;
            EXPECT_LE(left + glyphs, screen.xMax() + 0.5f) << text->text;
            // Vertically the whole box must fit, as no glyph height is worked out.
            EXPECT_GE(box.yMin(), screen.yMin() - 0.5f) << text->text;
            EXPECT_LE(box.yMax(), screen.yMax() + 0.5f) << text->text;
        }
}

// Over the whole sweep of each needle, its pointer stays clear of the figure and the unit.
TEST_P(HudLayoutTest, NeedlesNeverCoverTheReadouts) {
    Show(GetParam());
    struct Dial {
        const char* name;
        const char* readout;
        float from, to;  // needle angles at rest and at the top of the scale
    };
    // The speedometer's needle sweeps 270 degrees and the tachometer's 300, each evenly about 0.
    for (const Dial& d : {Dial{"SpeedometerBackground", "TextSpeedometer", 135, -135},
                          Dial{"TachometerBackground", "TextTachometer", 150, -150}}) {
        engine::Transform& dial = Object(d.name).transform();
        engine::Transform* needle = dial.Find("Needle");
        ASSERT_NE(needle, nullptr);
        const engine::Rect figure =
            engine::RectTransform::Of(dial.Find(d.readout)->gameObject()).ScreenBounds();
        const engine::Rect unit =
            engine::RectTransform::Of(dial.Find("Unit")->gameObject()).ScreenBounds();
        for (int step = 0; step <= 60; ++step) {
            // 60 steps make 61 positions, both ends included: 4.5 degrees apart on the speedometer
            // and 5 on the tachometer, with step 30 at 0 on both.
            const float angle = d.from + (d.to - d.from) * static_cast<float>(step) / 60;
            needle->SetLocalEulerAngles({0, 0, angle});
            // A Rect has upright sides, so around a slanted needle it takes in more than the
            // needle itself, which makes the check the stricter one.
            const engine::Rect tip = engine::RectTransform::Of(needle->gameObject()).ScreenBounds();
            EXPECT_FALSE(tip.Overlaps(figure)) << d.name << " at " << angle;
            EXPECT_FALSE(tip.Overlaps(unit)) << d.name << " at " << angle;
        }
    }
}

// The out-of-fuel notice keeps a margin between its lines and its edges.
TEST_P(HudLayoutTest, TheFuelNoticeHasRoomAroundItsText) {
    Show(GetParam());
    auto* fuel = engine::FindObjectOfType<ButtonFuel>();
    ASSERT_TRUE(fuel && fuel->panelFuel);
    engine::GameObject& panel = *fuel->panelFuel;
    // The notice is shown by hand, without running the fuel down, and laid out at once because its
    // box is measured next.
    panel.SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect box = engine::RectTransform::Of(panel).ScreenBounds();
    // The canvas is looked for upwards from the panel, whereas UnitsPerPixel searches downwards
    // from a HUD root.
    const float units = 1 / panel.GetComponentInParent<engine::Canvas>()->scaleFactor();
    for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>()) {
        const float glyphs = text->preferredWidth() / units;
        // The margin is 40 canvas units on each side. At a scale factor of 0.5, a line of 300
        // units is 150 pixels wide and the margins add 40, so the box needs at least 190 pixels.
        EXPECT_LE(glyphs + 2 * 40 / units, box.width) << text->text;
    }
}

// The fade at the start and on each train change darkens the screen to its edges.
TEST_P(HudLayoutTest, TheFadeCoversTheWholeScreen) {
    Show(GetParam());
    auto* fade = Object("Fade").GetComponent<engine::Image>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->sprite, nullptr) << "a rounded picture leaves the corners bright";
    const engine::Rect box = engine::RectTransform::Of(fade->gameObject()).ScreenBounds();
    // One-sided checks: the fade may reach past the screen, but a gap of more than half a pixel at
    // an edge fails.
    EXPECT_LE(box.xMin(), 0.5f);
    EXPECT_LE(box.yMin(), 0.5f);
    EXPECT_GE(box.xMax(), static_cast<float>(GetParam().width) - 0.5f);
    EXPECT_GE(box.yMax(), static_cast<float>(GetParam().height) - 0.5f);
}

// The shapes run from 720 x 1280, taller than wide, to 2560 x 1080, more than twice as wide as
// high, so a layout change has to hold at both extremes.
INSTANTIATE_TEST_SUITE_P(
    Screens, HudLayoutTest,
    ::testing::Values(ScreenCase{"WidePhone", 2340, 1080}, ScreenCase{"FullHd", 1920, 1080},
                      ScreenCase{"Window720p", 1280, 720}, ScreenCase{"FourByThree", 1440, 1080},
                      ScreenCase{"Tablet", 2732, 2048}, ScreenCase{"SmallFourByThree", 1024, 768},
                      ScreenCase{"UltraWide", 2560, 1080}, ScreenCase{"TallWindow", 640, 720},
                      ScreenCase{"Portrait", 720, 1280}),
    [](const ::testing::TestParamInfo<ScreenCase>& screen_info) {
        return std::string(screen_info.param.name);
    });

}  // namespace
}  // namespace free_play_testing
