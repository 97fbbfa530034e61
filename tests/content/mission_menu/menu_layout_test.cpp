// The mission menu on the screens the game meets: phones held sideways, desktops, tablets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "mission_menu_fixture.h"

namespace mission_menu_testing {
namespace {

// The name becomes the test's suffix through the generator at the end, so it must be unique in the
// list and hold only letters, digits and underscores.
struct ScreenCase {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument lookup and prints a failing case as 2340x1080 instead of raw
// bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class MenuLayoutTest : public MissionMenuTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // The screen size is reported before the menu opens, so the menu is laid out for it from the
    // start. The forced canvas update then settles the rectangles that the tests read. Wrap the
    // call in ASSERT_NO_FATAL_FAILURE, as an ASSERT that fails in here returns only from this
    // helper.
    void Show() {
        engine::Screen::Report(GetParam().width, GetParam().height, 96);
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        engine::Canvas::ForceUpdateCanvases();
    }
    static engine::Rect Box(const std::string& path) {
        return engine::RectTransform::Of(Object(path)).ScreenBounds();
    }
    // Turns screen pixels into canvas units: with a scale factor of 0.5, a box 50 pixels wide is
    // 100 units wide.
    static float UnitsPerPixel() {
        return 1 / Object("MissionMenuCanvas").GetComponent<engine::Canvas>()->scaleFactor();
    }
};

TEST_P(MenuLayoutTest, EveryButtonIsOnScreenBigEnoughAndClearOfTheOthers) {
    ASSERT_NO_FATAL_FAILURE(Show());
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height)};
    int buttons = 0;
    for (auto* selectable : Object(Ui("")).GetComponentsInChildren<engine::Selectable>()) {
        const std::string& name = selectable->gameObject().name();
        // The cards scroll through the carousel's view.
        if (selectable->gameObject().GetComponent<TrainConfig>())
            continue;
        ++buttons;
        const engine::Rect box = engine::RectTransform::Of(selectable->gameObject()).ScreenBounds();
        // The shorter side counts, in canvas units rather than pixels. At a scale factor of 0.5 a
        // button 45 pixels high just passes.
        EXPECT_GE(std::min(box.width, box.height) * UnitsPerPixel(), 90) << name;
        // Half a pixel of slack on each side absorbs rounding in the canvas scaling.
        EXPECT_GE(box.xMin(), screen.xMin() - 0.5f) << name;
        EXPECT_LE(box.xMax(), screen.xMax() + 0.5f) << name;
        EXPECT_GE(box.yMin(), screen.yMin() - 0.5f) << name;
        EXPECT_LE(box.yMax(), screen.yMax() + 0.5f) << name;
    }
    // Without this count the loop would also pass if it found no buttons.
    EXPECT_GE(buttons, 5);
    const std::vector<std::string> blocks{"ButtonFreePlay", "TrainTitle", "ButtonQuit",
                                          "TravelPlanner",  "TrainStrip", "DepartNowButton"};
    // Starting k after i compares each pair once and no block with itself: six blocks give 15
    // pairs.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t k = i + 1; k < blocks.size(); ++k)
            EXPECT_FALSE(Box(Ui(blocks[i])).Overlaps(Box(Ui(blocks[k]))))
                << blocks[i] << " and " << blocks[k];
}

// The longest route gives each station the least room: every station's name still fits.
TEST_P(MenuLayoutTest, EveryStationNameFitsItsSlotOnTheLongestRoute) {
    ASSERT_NO_FATAL_FAILURE(Show());
    // The last entry is the panel with the most stations. It is switched on by hand, since the
    // route on show may use another one, and its slots need a canvas update before their width can
    // be read.
    engine::GameObject& route = *Controller()->StationList.back();
    route.SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    const float room =
        engine::RectTransform::Of(route.transform().GetChild(0)->gameObject()).rect().width;
    auto* label =
        route.transform().Find("Station0/Text")->gameObject().GetComponent<engine::Text>();
    // One label tries out the names in turn, and its preferred width is held against the width of
    // the panel's first slot.
    for (int32_t station = 0; station < kMissionStationCount; ++station) {
        label->text = PlannerStationName(station);
        EXPECT_LE(label->preferredWidth(), room) << label->text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         ::testing::Values(ScreenCase{"WidePhone", 2340, 1080},
                                           ScreenCase{"FullHd", 1920, 1080},
                                           ScreenCase{"Window720p", 1280, 720},
                                           ScreenCase{"SmallFourByThree", 1024, 768},
                                           ScreenCase{"Tablet", 2732, 2048},
                                           ScreenCase{"Portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen_info) {
                             // Gives test names that end in /WidePhone or /Tablet instead of /0 or
                             // /4.
                             return std::string(screen_info.param.name);
                         });

}  // namespace
}  // namespace mission_menu_testing
