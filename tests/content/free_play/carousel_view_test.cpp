// The train carousel as the player sees it: the mark on the train in use after a restart, and
// the open card clear of the wagon row on every screen shape.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/free_play/carousel_arrows.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/main_menu_manager.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

ButtonTrain* Card(const std::string& shortName) {
    for (ButtonTrain* button : engine::FindObjectsOfType<ButtonTrain>())
        if (button->trainName == shortName)
            return button;
    ADD_FAILURE() << "no card for " << shortName;
    return nullptr;
}

bool Marked(const std::string& shortName) {
    engine::Transform* mark = Card(shortName)->transform().Find(ButtonTrain::kSelectMark);
    return mark && mark->gameObject().activeSelf();
}

class CarouselViewTest : public GameTest {
  protected:
    void Choose(const std::string& shortName) {
        Card(shortName)->OnSelectTrain();
        for (int i = 0; i < 90; ++i)  // the respawn's fade and the carousel's slide
            runtime.Frame(kFrame);
    }
};

TEST_F(CarouselViewTest, AfterARestartTheMarkIsOnTheTrainInUse) {
    for (const char* train : {"VIS", "VORTAN", "LK06"}) {
        SCOPED_TRACE(train);
        StartGame();
        Choose(train);
        ASSERT_TRUE(Marked(train));
        StartGame();  // the next run of the game reads the stored convoys
        EXPECT_TRUE(Marked(train));
        for (const char* other : {"LS08", "LK14", "181"}) {
            if (std::string(other) != train) {
                EXPECT_FALSE(Marked(other)) << other;
            }
        }
    }
}

// The wagon bar is as long as the train needs: a short one for two slots, the full width for
// twenty (where the rest scrolls).
TEST_F(CarouselViewTest, TheWagonBarIsSizedToTheTrain) {
    StartGame();
    auto panelWidth = [] {
        engine::Canvas::ForceUpdateCanvases();
        return engine::RectTransform::Of(Object("WagonAttachedPanel")).rect().width;
    };
    Choose("LS08");  // two slots
    const float two = panelWidth();
    engine::Transform* holder =
        Object("WagonAttachedPanel").transform().Find("WagonScroll/Viewport/Content");
    ASSERT_NE(holder, nullptr);
    engine::RectTransform* slots = &engine::RectTransform::Of(holder->gameObject());
    EXPECT_GE(two, slots->rect().width) << "every slot fits";
    EXPECT_LT(two, 500);
    Choose("LS08");
    Choose("VORTAN");  // twenty slots
    EXPECT_FLOAT_EQ(panelWidth(), 1180);
    EXPECT_GT(slots->rect().width, 1180) << "the rest scrolls";
}

// Arrows show that the row of ten trains scrolls, and a press moves it by one card.
TEST_F(CarouselViewTest, ArrowsShowAndScrollTheRow) {
    engine::Screen::Report(1280, 720, 96);
    StartGame();
    auto* arrows = engine::FindObjectOfType<CarouselArrows>();
    ASSERT_TRUE(arrows && arrows->left && arrows->right);
    engine::GameObject& left = *arrows->left;
    engine::GameObject& right = *arrows->right;
    engine::RectTransform& row = engine::RectTransform::Of(Object("TrainScrollContent"));
    runtime.Frame(kFrame);
    EXPECT_FALSE(left.activeSelf()) << "nothing before the first train";
    ASSERT_TRUE(right.activeSelf()) << "more trains than the view holds";
    const float start = row.anchoredPosition().x;
    for (int press = 1; press <= 20 && right.activeSelf(); ++press) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Vector2 at = engine::RectTransform::Of(right).ScreenBounds().center();
        engine::EventSystem::PointerDown(engine::EventSystem::kMouse, at);
        engine::EventSystem::PointerUp(engine::EventSystem::kMouse, at);
        runtime.Frame(kFrame);
        if (press == 1) {
            EXPECT_FLOAT_EQ(row.anchoredPosition().x, start - 316) << "one card";
            EXPECT_TRUE(left.activeSelf());
        }
    }
    EXPECT_FALSE(right.activeSelf()) << "the last train reached";
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(engine::RectTransform::Of(Card("4268")->gameObject())
                    .ScreenBounds()
                    .Overlaps(engine::RectTransform::Of(Object("TrainScroll")).ScreenBounds()));
    Choose("VIS");
    EXPECT_FALSE(left.activeSelf()) << "no arrows while a train is open";
    EXPECT_FALSE(right.activeSelf());
}

struct ScreenCase {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class OpenCardTest : public CarouselViewTest, public ::testing::WithParamInterface<ScreenCase> {};

// The open card's name and kind stay readable beside the wagon row.
TEST_P(OpenCardTest, TheOpenCardIsClearOfTheWagonRow) {
    engine::Screen::Report(GetParam().width, GetParam().height, 96);
    StartGame();
    for (const char* train : {"LS08", "VIS", "VORTAN"}) {
        SCOPED_TRACE(train);
        Choose(train);
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect card =
            engine::RectTransform::Of(Card(train)->gameObject()).ScreenBounds();
        const engine::Rect row =
            engine::RectTransform::Of(Object("WagonAttachedPanel")).ScreenBounds();
        EXPECT_FALSE(card.Overlaps(row))
            << "card " << card.xMin() << ".." << card.xMax() << ", row from " << row.xMin();
        EXPECT_GE(card.xMin(), 0);
        Choose(train);  // closes it again
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenCardTest,
                         ::testing::Values(ScreenCase{"Window720p", 1280, 720},
                                           ScreenCase{"SmallFourByThree", 1024, 768},
                                           ScreenCase{"UltraWide", 2560, 1080},
                                           ScreenCase{"TallWindow", 640, 720}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen_info) {
                             return std::string(screen_info.param.name);
                         });

}  // namespace
}  // namespace free_play_testing
