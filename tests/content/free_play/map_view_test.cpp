/*
 * Plays the free play map through taps, wheel notches and touches, then reads the result back from
 * the live scene objects. Each test starts the game, usually opens the map from the station, and
 * checks the canvas, the time scale, the zoom or the city buttons. The fixture looks objects up by
 * path or type, so the paths and the order of a city button's children are part of what the tests
 * rely on. Zoom is counted in steps from 1 to 4 and the content's scale follows from it. The
 * gesture cases add a parameter table and release the simulated input afterwards.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/city.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_active_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

constexpr const char* kMapButton = "StationHUD/BannerControll/MoveToRightAnims/MiniMapButton";
constexpr const char* kMap = "ControlCanvas/MapScroll";
constexpr const char* kZoomIn = "ControlCanvas/MapScroll/ButtonZoomIn";
constexpr const char* kZoomOut = "ControlCanvas/MapScroll/ButtonZoomOut";
// Parent of the city buttons; CityButton appends a city's name to this path.
constexpr const char* kContent = "ControlCanvas/MapScroll/MapViewport/MapContent";

class MapViewTest : public GameTest {
  protected:
    // Looked up again at each call, so no pointer outlives a scene load. The object must exist,
    // because the result is dereferenced unchecked.
    MiniMapMenuManager& Hub() { return *engine::FindObjectOfType<MiniMapMenuManager>(); }
    ImageMiniMapManager& Images() { return *Object(kMap).GetComponent<ImageMiniMapManager>(); }
    SliderZoomControllerBehaviour& Zoom() {
        return *Object(kMap).GetComponent<SliderZoomControllerBehaviour>();
    }
    // The button's object name is City_ followed by the text ToString gives the city, so a renamed
    // city or scene object breaks the lookup.
    engine::GameObject& CityButton(Cities city) {
        return Object(std::string(kContent) + "/City_" + ToString(city));
    }
    // Children are told apart by position: 0 is the station icon, 1 the level badge with its text
    // as child 0, and 2 the capacity gauge. Reordering them in the scene changes what the tests
    // read.
    static engine::GameObject& Child(engine::GameObject& button, int i) {
        return button.transform().GetChild(i)->gameObject();
    }
    static bool Interactable(const char* path) {
        return Object(path).GetComponent<engine::Button>()->IsInteractable();
    }
    // Reads x alone, which stands for the whole scale as long as the map is scaled evenly.
    float ContentScale() { return Object(kContent).transform().localScale().x; }
    // The extra frame lets the opened map settle before a test reads it.
    void OpenMap() {
        Tap(kMapButton);
        Frames(1);
    }
};

// Opening must set the canvas, the hub's flag and the time scale together, and closing must undo
// the canvas and the time scale.
TEST_F(MapViewTest, TheMapButtonOpensTheMapAndStopsTimeUntilItCloses) {
    StartGame();
    OpenMap();
    EXPECT_TRUE(Hub().canvas->IsEnabled());
    EXPECT_TRUE(Hub().isMiniMapMenuOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Images()._cityButtons.size(), 12u);
    Tap("ControlCanvas/MapScroll/ButtonClose");
    EXPECT_FALSE(Hub().canvas->IsEnabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// Walks from the closest step to the widest and back. Each step adds 1.7 to the scale, so step 3
// gives 5.1 and step 4 gives 6.8.
TEST_F(MapViewTest, ZoomStepsScaleTheMapAndTheGaugesShowOnlyClosest) {
    StartGame();
    OpenMap();
    EXPECT_FLOAT_EQ(Zoom()._zoom, 1) << "the map opens on the whole line";
    EXPECT_FALSE(Interactable(kZoomOut));
    for (int i = 0; i < 3; ++i)
        Tap(kZoomIn);
    // The table below starts from step 4, so a wrong start would make its rows meaningless; hence
    // the fatal check.
    ASSERT_FLOAT_EQ(Zoom()._zoom, 4);
    // The reference is kept across the steps, so the same gauge object has to be switched on and
    // off rather than rebuilt.
    engine::GameObject& gauge = Child(CityButton(Cities::New_York), 2);
    struct Step {
        const char* press;
        float scale;
        bool zoomIn, zoomOut, gauges;
    };
    // Rows depend on the ones before them: three presses out go 4, 3, 2, 1, then three in go 2, 3,
    // 4. A zoom button goes dead at its own end of the range, and the gauges show at 6.8 alone.
    const Step steps[] = {
        {kZoomOut, 5.1f, true, true, false},  {kZoomOut, 3.4f, true, true, false},
        {kZoomOut, 1.7f, true, false, false}, {kZoomIn, 3.4f, true, true, false},
        {kZoomIn, 5.1f, true, true, false},   {kZoomIn, 6.8f, false, true, true},
    };
    for (const Step& step : steps) {
        Tap(step.press);
        EXPECT_NEAR(ContentScale(), step.scale, 1e-4) << step.press;
        EXPECT_EQ(Interactable(kZoomIn), step.zoomIn) << step.scale;
        EXPECT_EQ(Interactable(kZoomOut), step.zoomOut) << step.scale;
        EXPECT_EQ(gauge.activeSelf(), step.gauges) << step.scale;
    }
    // The city buttons keep their size on screen at every step.
    EXPECT_NEAR(CityButton(Cities::Boston).transform().localScale().x * ContentScale(), 1.7f, 1e-4);
}

// The wheel and a pinch zoom the open map about the point under them, within the steps' limits.
struct GestureZoom {
    // Also the source of the case's test name, so it must stay unique after its punctuation and
    // spaces become underscores.
    const char* what;
    float wheel;               // notches, 0: a pinch instead
    float pinchFrom, pinchTo;  // the fingers' span before and after, pixels
    engine::Vector2 offset;    // from the viewport's centre, pixels
    float zoom;                // the zoom after, in steps (1 to 4)
};

// Joins the map helpers to a parameter table, so that each row runs as a test of its own.
class MapGestureTest : public MapViewTest, public ::testing::WithParamInterface<GestureZoom> {
  protected:
    // Simulated input is static engine state, so a mouse position or touch left by one case could
    // reach the next.
    void TearDown() override { engine::Input::ReleaseAll(); }
};

// Notes which map point lies under the gesture, performs the gesture, and expects the same map
// point to be there still.
TEST_P(MapGestureTest, ZoomsAboutThePointUnderTheGesture) {
    const GestureZoom& c = GetParam();
    StartGame();
    OpenMap();
    ASSERT_FLOAT_EQ(Zoom()._zoom, 1);
    engine::RectTransform& content = engine::RectTransform::Of(Object(kContent));
    // The gesture point is in screen pixels: the centre of the visible viewport plus the case's
    // offset. The viewport is used because the content itself grows with the zoom.
    const engine::Vector2 at = engine::RectTransform::Of(Object(std::string(kMap) + "/MapViewport"))
                                   .ScreenBounds()
                                   .center() +
                               c.offset;
    // The point in the content's own coordinates, which stay fixed to the map while it is scaled
    // and moved.
    engine::Vector2 before;
    ASSERT_TRUE(content.ScreenPointToLocal(at, before));
    if (c.wheel != 0) {
        engine::Input::SetMousePosition(at);
        engine::Input::AddMouseScroll(c.wheel);
    } else {
        // Each finger travels half of the change. For 200 to 300 pixels that is 50 each: the
        // touches stand at 150 either side of the point and their deltas say they came from 100.
        const float grow = (c.pinchTo - c.pinchFrom) / 2;
        engine::Input::SetTouches({{0,
                                    at - engine::Vector2{c.pinchTo / 2, 0},
                                    {-grow, 0},
                                    engine::Input::TouchPhase::Moved},
                                   {1,
                                    at + engine::Vector2{c.pinchTo / 2, 0},
                                    {grow, 0},
                                    engine::Input::TouchPhase::Moved}});
    }
    // One frame must see the touches before they are lifted, or the pinch would never be read. The
    // second frame runs with no fingers down.
    Frames(1);
    engine::Input::SetTouches({});
    Frames(1);
    EXPECT_NEAR(Zoom()._zoom, c.zoom, 1e-4f);
    // Ties the step count to the drawn scale; at zoom 1.5 and 1.7 per step the content is drawn at
    // 2.55.
    EXPECT_NEAR(ContentScale(), c.zoom * SliderZoomControllerBehaviour::kScalePerStep, 1e-3f);
    engine::Vector2 after;
    ASSERT_TRUE(content.ScreenPointToLocal(at, after));
    // Compared in map units, with half a unit allowed for rounding. A zoom about the centre would
    // fail the cases that have an offset and change the zoom.
    EXPECT_LT((after - before).Magnitude(), 0.5f) << "the same map point under the gesture";
    EXPECT_EQ(Interactable(kZoomIn), c.zoom < 4);
    EXPECT_EQ(Interactable(kZoomOut), c.zoom > 1);
    // An exact comparison works because c.zoom is the literal from the table, not a computed
    // value.
    EXPECT_EQ(Images().showDetail, c.zoom == 4) << "gauges only at the closest";
}

// Two notches multiply the zoom by 1.25 each, giving 1.5625. Twelve would pass 4 and three outward
// would fall below 1, so those rows test the limits. The pinch grows by 300 / 200, which is 1.5.
INSTANTIATE_TEST_SUITE_P(
    WheelAndPinch, MapGestureTest,
    ::testing::Values(GestureZoom{"two notches", 2, 0, 0, {120, -80}, 1.5625f},
                      GestureZoom{"many notches stop at the closest step", 12, 0, 0, {0, 0}, 4},
                      GestureZoom{"notches out stop at the whole line", -3, 0, 0, {-200, 0}, 1},
                      GestureZoom{"fingers apart", 0, 200, 300, {-150, 60}, 1.5f}),
    [](const auto& param_info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "two
        // notches" becomes "two_notches". The cast matters because isalnum is undefined for
        // negative char values.
        std::string name = param_info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Uses the two notches that take an open map to 1.5625, so an unchanged zoom shows the gesture was
// refused and not merely too small.
TEST_F(MapViewTest, GesturesOffTheMapOrWithTheMapClosedLeaveTheZoomAlone) {
    StartGame();
    engine::Input::SetMousePosition({960, 540});
    engine::Input::AddMouseScroll(2);
    Frames(1);
    EXPECT_FLOAT_EQ(Zoom()._zoom, 1) << "the map is closed";
    OpenMap();
    engine::Input::SetMousePosition({4, 4});
    engine::Input::AddMouseScroll(2);
    Frames(1);
    EXPECT_FLOAT_EQ(Zoom()._zoom, 1) << "the wheel is off the map";
    // This fixture has no TearDown that releases input, so the test does it itself.
    engine::Input::ReleaseAll();
}

TEST_F(MapViewTest, CityButtonsShowWhatIsOwnedAndOpenItsDetailOrOffer) {
    StartGame();
    // Set before the map opens, so the button shows these values. A limit of 0 cannot divide the
    // stock, so it counts as 1 and 0.25 / 1 fills a quarter of the gauge.
    Hub().trainManager->FindCity(Cities::New_York)->Productions()[0]->MaximumCapacity = 0;
    Hub().trainManager->FindCity(Cities::New_York)->Productions()[0]->CurrentCapacity = 0.25;
    OpenMap();
    engine::GameObject& owned = CityButton(Cities::New_York);
    engine::GameObject& other = CityButton(Cities::Denver);
    const ImageMiniMapManager& images = Images();
    using Icons = ImageMiniMapManager::StationIcons;
    EXPECT_EQ(Child(owned, 0).GetComponent<engine::Image>()->sprite,
              images.Icon(Icons::ActiveStation));
    // A city's Level counts from 0 while the badge counts from 1, so the new station reads "1".
    EXPECT_EQ(Child(Child(owned, 1), 0).GetComponent<engine::Text>()->text, "1");
    EXPECT_FLOAT_EQ(Child(owned, 2).GetComponent<engine::Image>()->fillAmount, 0.25f)
        << "a limit of 0 counts as 1";
    EXPECT_EQ(Child(other, 0).GetComponent<engine::Image>()->sprite,
              images.Icon(Icons::DeactiveStation));
    EXPECT_EQ(Child(other, 1).GetComponent<engine::Image>()->sprite,
              images.Icon(Icons::DeactiveIcon));
    // A city that is not owned has no level to show, so the badge's text is hidden along with
    // children 2 to 4.
    EXPECT_FALSE(Child(Child(other, 1), 0).activeSelf());
    for (int i = 2; i <= 4; ++i)
        EXPECT_FALSE(Child(other, i).activeSelf());

    // Three steps out reach the widest view from any step, since zooming out stops at 1.
    Zoom().ZoomOut();  // the widest view shows every city
    Zoom().ZoomOut();
    Zoom().ZoomOut();
    Frames(1);
    // The same tap leads to two places: a purchase offer for a city not owned, the detail panel
    // for an owned one.
    Tap(other);
    EXPECT_NE(engine::GameObject::Find("ControlCanvas/BuyCityMenu"), nullptr);
    Tap("ControlCanvas/BuyCityMenu/Offer/ButtonExit");
    EXPECT_EQ(engine::GameObject::Find("ControlCanvas/BuyCityMenu"), nullptr);
    EXPECT_TRUE(Hub().isMiniMapMenuOn) << "closing the offer keeps the map";
    Tap(owned);
    EXPECT_NE(engine::GameObject::Find("ControlCanvas/DetailPanel"), nullptr);
    Tap("ControlCanvas/DetailPanel/ButtonClose");
    EXPECT_EQ(engine::GameObject::Find("ControlCanvas/DetailPanel"), nullptr);
    EXPECT_TRUE(Hub().canvas->IsEnabled()) << "the map stays open under the detail";
}

TEST_F(MapViewTest, ATopLevelCityShowsTheTopLevelBadgeWithoutText) {
    StartGame();
    City* city = Hub().trainManager->FindCity(Cities::New_York);
    // Upgrades the city object directly, so no cash is needed. The loop relies on each call
    // raising Level.
    while (city->Level < kMaxCityLevel)
        city->Upgrade();
    OpenMap();
    engine::GameObject& badge = Child(CityButton(Cities::New_York), 1);
    EXPECT_EQ(badge.GetComponent<engine::Image>()->sprite,
              Images().Icon(ImageMiniMapManager::StationIcons::IconMaxLevel));
    EXPECT_FALSE(Child(badge, 0).activeSelf());
}

TEST_F(MapViewTest, TheMarkerSitsWhereTheLocomotiveIsAndFollowsANewOne) {
    StartGame();
    auto* marker = engine::FindObjectOfType<MiniMapMenuActiveBehaviour>();
    VortTrainEngine* locomotive = engine::FindObjectOfType<MenuController>()->Locomotive();
    // World x and z are shifted by sum to give map x and y, so the point at minus sum lands on the
    // origin. The height of 5 must have no effect.
    EXPECT_NEAR(marker->WorldToMap({-marker->sum.x, 5, -marker->sum.y}).x, 0, 1e-4);
    EXPECT_NEAR(marker->WorldToMap({-marker->sum.x, 5, -marker->sum.y}).y, 0, 1e-4);
    OpenMap();
    const engine::Vector2 pin = marker->playerPin->anchoredPosition();
    const engine::Vector2 expected = marker->WorldToMap(locomotive->transform().position());
    EXPECT_NEAR(pin.x, expected.x, 1e-3);
    EXPECT_NEAR(pin.y, expected.y, 1e-3);
    Tap("ControlCanvas/MapScroll/ButtonClose");

    // Another train at the station is a new locomotive; the marker takes it up.
    Tap("StationHUD/BannerControll/MoveToLeftAnims/StationBottom/TrainScroll/Viewport/"
        "TrainScrollContent/TrainVORTAN");
    // Gives the train change time to finish before the locomotive is asked for again.
    Frames(30);
    VortTrainEngine* replaced = engine::FindObjectOfType<MenuController>()->Locomotive();
    // Without a different locomotive the rest would only show the marker following the first one.
    ASSERT_NE(replaced, locomotive);
    // The map is closed by now, so the pin has to keep following even while nobody sees it.
    replaced->transform().SetPosition(replaced->transform().position() + engine::Vector3{50, 0, 0});
    Frames(10);
    EXPECT_NEAR(marker->playerPin->anchoredPosition().x,
                marker->WorldToMap(replaced->transform().position()).x, 1e-3);
}

// The message and the map share one canvas, so the end of the message must not switch it off under
// an open map.
TEST_F(MapViewTest, TheMapOpenedDuringAMessageStaysOpenWhenTheMessageEnds) {
    StartGame();
    Hub().OnNoMoneyMessage("You must turn safe brake off.");
    Frames(5);
    ASSERT_TRUE(Hub().canvas->IsEnabled()) << "the message opened the canvas";
    OpenMap();
    Frames(150);  // the message slides away
    EXPECT_TRUE(Hub().canvas->IsEnabled());
    EXPECT_NE(engine::GameObject::Find(kMap), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    Tap("ControlCanvas/MapScroll/ButtonClose");
    EXPECT_FALSE(Hub().canvas->IsEnabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace free_play_testing
