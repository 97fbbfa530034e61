// The route board while driving up to a station, through it without stopping, and on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "content/free_play/route_board.h"
#include "content/ui_kit/hud_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/cities.h"
#include "game/data/enum_text.h"
#include "game/economy/citie_manager.h"
#include "game/menus/deppart_button.h"
#include "game/menus/route_ahead.h"
#include "game_fixture.h"

namespace free_play_testing {
namespace {

// Sets a departed convoy down at chosen points of the line and reads what the route board shows
// there. SetUp departs and builds a RouteAhead from the locomotive's own waypoints, so distances
// worked out here and places on the track agree. A test picks a zone or curve from that route,
// PlaceAt moves the locomotive there and runs one frame, and the board's texts and notices are
// compared. The board reacts to the step from one place to the next, so the order of the PlaceAt
// calls matters.
class RouteBoardDriveTest : public GameTest {
  protected:
    void SetUp() override {
        StartGame();
        controller = engine::FindObjectOfType<MenuController>();
        engine::FindObjectOfType<DeppartButton>()->OnDepart();
        for (int i = 0; i < 5 / kFrame; ++i)
            runtime.Frame(kFrame);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use these
        // pointers without checking them.
        ASSERT_TRUE(controller->gameHud->activeSelf());
        board = engine::FindObjectOfType<RouteBoard>();
        ASSERT_NE(board, nullptr);
        e = controller->Locomotive();
        route = RouteAhead::Packaged(*e->waypoints, controller->SelectedTrain().model);
    }
    // Puts the locomotive at `along` metres, rolling on at 8 m/s so that it does not stop.
    void PlaceAt(float along) {
        // Speed carries the sign of the running direction: a convoy going down the path needs -8
        // to roll forwards.
        e->speed = 8 * static_cast<float>(e->movementDirection);
        // Adding one loop length first keeps a place just below zero valid: on a 1000 m loop, -5
        // becomes 995 and 1020 becomes 20. It covers up to one loop below zero.
        along = std::fmod(along + route->loopLength(), route->loopLength());
        const TrainPath& path = *e->waypoints;
        float start = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            // Finds the segment that holds the place; with 10 m segments, 25 m gives index 2 and
            // position 5. The last segment also takes whatever is left when rounding puts the
            // place at or past the summed end.
            if (along < start + path[i].distance || i + 1 == path.size()) {
                e->SetWaypointIndex(static_cast<int32_t>(i));
                e->position = along - start;
                break;
            }
            start += path[i].distance;
        }
        // The board has to see the new place before it is read. The locomotive rolls about 8 *
        // kFrame metres in this frame, so the tests stay at least a metre from a zone's ends.
        runtime.Frame(kFrame);
    }
    // The first zone ahead of the convoy's own station, in its running direction.
    RouteAhead::Zone ZoneAhead() const {
        const int32_t here = static_cast<int32_t>(controller->currentCitie->citie);
        const float at = route->Along(e->waypointIndex(), e->position);
        auto next = route->NextZone(at, e->movementDirection, here);
        // NextZone tells the city and the distance but not the two ends, so the zone is looked up
        // again by its city.
        for (const RouteAhead::Zone& z : route->zones())
            if (z.city == next->city)
                return z;
        return {};
    }
    std::string Station() const { return board->station->text; }
    std::string Distance() const { return board->distance->text; }
    std::string CityLabel(int32_t city) const {
        return LabelText(ToString(static_cast<Cities>(city)));
    }

    MenuController* controller = nullptr;
    RouteBoard* board = nullptr;
    VortTrainEngine* e = nullptr;
    // The one member the fixture owns; the pointers above belong to the scene.
    std::unique_ptr<RouteAhead> route;
};

TEST_F(RouteBoardDriveTest, CountsToTheZoneSaysStopNowInsideAndTellsWhenAStationIsPassed) {
    const RouteAhead::Zone zone = ZoneAhead();
    const int32_t d = e->movementDirection;
    // Which end comes first depends on the direction: for a zone of 200 to 300 m, a convoy running
    // down the path enters at 300 and leaves at 200.
    const float nearEnd = d > 0 ? zone.start : zone.end;
    const float farEnd = d > 0 ? zone.end : zone.start;

    // A little under 505 m is left after the frame and must read as 500. Counting to the middle
    // would add half the zone's length.
    PlaceAt(nearEnd - 505 * static_cast<float>(d));
    EXPECT_EQ(Station(), CityLabel(zone.city));
    EXPECT_EQ(Distance(), "500 M") << "to where the zone begins, not its middle";
    EXPECT_FALSE(board->passedNotice->activeSelf());

    // Just inside, in the middle and a metre before the far end, measured from the end where the
    // convoy enters.
    for (const float into : {1.0f, (zone.end - zone.start) / 2, zone.end - zone.start - 1}) {
        PlaceAt(nearEnd + into * static_cast<float>(d));
        EXPECT_EQ(Station(), CityLabel(zone.city)) << into << " m into the zone";
        EXPECT_EQ(Distance(), RouteBoard::kStopNow) << into << " m into the zone";
    }

    PlaceAt(farEnd + 20 * static_cast<float>(d));
    EXPECT_NE(Station(), CityLabel(zone.city)) << "the next station once this one is behind";
    ASSERT_TRUE(board->passedNotice->activeSelf());
    EXPECT_EQ(board->passedText->text, CityLabel(zone.city) + " PASSED");
    // The notice must still stand after 3.5 seconds and be gone one second later, so its time may
    // lie between 3.5 and 4.5 seconds.
    for (int i = 0; i < 3.5 / kFrame; ++i)
        runtime.Frame(kFrame);
    EXPECT_TRUE(board->passedNotice->activeSelf()) << "for a moment";
    for (int i = 0; i < 1 / kFrame; ++i)
        runtime.Frame(kFrame);
    EXPECT_FALSE(board->passedNotice->activeSelf());
}

TEST_F(RouteBoardDriveTest, LeavingTheStationStoodAtPassesNothing) {
    const int32_t here = static_cast<int32_t>(controller->currentCitie->citie);
    for (const RouteAhead::Zone& z : route->zones())
        if (z.city == here) {
            // First inside the convoy's own zone, then 20 m beyond the end it runs towards. This
            // is the same move that raises the notice for another city.
            PlaceAt((z.start + z.end) / 2);
            PlaceAt(e->movementDirection > 0 ? z.end + 20 : z.start - 20);
        }
    EXPECT_NE(Station(), CityLabel(here));
    EXPECT_FALSE(board->passedNotice->activeSelf());
}

TEST_F(RouteBoardDriveTest, ACurveWarningShowsABendSignBesideItsWords) {
    // Somewhere ahead of the convoy where a tight curve lies a few hundred metres on.
    const int32_t d = e->movementDirection;
    float at = route->Along(e->waypointIndex(), e->position);
    std::optional<RouteAhead::CurveAhead> curve;
    // Searches in steps of 25 m, up to 10 km in the running direction. The place may run past the
    // loop's end here, since PlaceAt wraps it.
    for (int step = 0; step < 400; ++step, at += 25 * static_cast<float>(d)) {
        curve = route->NextCurve(at, d, RouteBoard::kCurveHorizon);
        if (curve && curve->distance > 300 && curve->distance < 700)
            break;
    }
    // The distance is tested again because a search that ran out leaves its last curve behind,
    // which may be too near.
    ASSERT_TRUE(curve && curve->distance > 300) << "the line has tight curves";
    PlaceAt(at);
    ASSERT_TRUE(board->curveWarning->activeInHierarchy());
    EXPECT_EQ(board->curveText->text.rfind("CURVE IN", 0), 0u) << board->curveText->text;
    engine::Transform* sign = board->curveWarning->transform().Find("CurveSign/Icon");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->gameObject().activeInHierarchy());
    EXPECT_EQ(sign->gameObject().GetComponent<engine::Image>()->sprite,
              ui_kit::HudSprite(ui_kit::HudArt::IconCurve));
    // The sign and the words do not overlap.
    const engine::Rect signBox = engine::RectTransform::Of(sign->gameObject()).ScreenBounds();
    const engine::Rect wordsBox =
        engine::RectTransform::Of(board->curveText->gameObject()).ScreenBounds();
    EXPECT_LE(signBox.xMax(), wordsBox.xMin());
}

}  // namespace
}  // namespace free_play_testing
