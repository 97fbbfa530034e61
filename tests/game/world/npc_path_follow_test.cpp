/*
 * Tests walkers that follow a closed path of waypoints: order of visits, pauses, turning, links to
 * destroyed objects and the cruising used out of sight. NpcPathTest walks single followers round a
 * small square and watches their target index, position and heading from frame to frame.
 * TraceFollowers records a larger scene over 80 s, so that runs with and without cruising can be
 * compared step by step. In both, the followers and waypoints are fully configured before the
 * first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_stats.h"
#include "game/world/npc_path.h"
#include "game/world/npc_path_follow.h"

using namespace railmoor;
using engine::Vector3;

namespace {

class NpcPathTest : public ::testing::Test {
  protected:
    // A 10 m square loop: waypoints 0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10) on the ground.
    void SetUp() override {
        path = engine::CreateGameObject("Path")->AddComponent<NPCPath>();
        // The points are created in walking order, and the tests rely on that order being their
        // index in listOfWayPoint.
        for (Vector3 at :
             {Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{10, 0, 10}, Vector3{0, 0, 10}}) {
            engine::GameObject* point = engine::CreateGameObject("Point", &path->transform());
            point->transform().SetPosition(at);
            point->AddComponent<engine::MeshRenderer>();
            point->AddComponent<WayPoint>();
        }
        // Must come after the loop, as it gathers the waypoints that exist under the path at this
        // moment.
        path->CollectChildWayPoints();
    }

    NPCPathFollow* Follower(Vector3 at, bool reverse, bool smooth = false) {
        auto* f = engine::CreateGameObject("Walker")->AddComponent<NPCPathFollow>();
        f->transform().SetPosition(at);
        f->npcPath = path;
        // At 5 m/s a frame of 0.02 s covers 0.1 m, which the frame counts in the tests are based
        // on.
        f->speed = 5;
        f->reverse = reverse;
        f->smooth = smooth;
        f->rotationSpeed = 20;
        return f;
    }

    // The waypoints it heads for, in order, over `seconds` of play.
    std::vector<int> Targets(NPCPathFollow& f, float seconds) {
        // Starts with the current target and adds an entry only when the target changes, so a
        // point appears once per approach however many frames that takes.
        std::vector<int> seen{f.wayPointIndex};
        for (float t = 0; t < seconds; t += 0.02f) {
            runtime.Frame(0.02);
            if (f.wayPointIndex != seen.back())
                seen.push_back(f.wayPointIndex);
        }
        return seen;
    }

    engine::Runtime runtime;
    NPCPath* path = nullptr;
};

}  // namespace

TEST_F(NpcPathTest, FollowersGoRoundTheLoopEitherWayAndTheMarkersHide) {
    NPCPathFollow* forward = Follower({0, 0, 0}, false);
    runtime.Frame(0.02);
    EXPECT_FALSE(path->listOfWayPoint[0]->GetComponent<engine::MeshRenderer>()->IsEnabled());
    // 40 m round at 5 m/s: one lap and a bit in 10 s.
    std::vector<int> ahead = Targets(*forward, 10);
    ASSERT_GE(ahead.size(), 5u);
    // Only the first five targets are compared, as the 50 m walked in 10 s may add more. The
    // follower starts on point 0, so after the first frame it is already heading for 1.
    EXPECT_EQ(std::vector<int>(ahead.begin(), ahead.begin() + 5),
              (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(NpcPathTest, AReverseFollowerVisitsThePointsBackwards) {
    NPCPathFollow* f = Follower({0, 0, 5}, true);  // on the side between 3 and 0
    runtime.Frame(0.02);
    std::vector<int> seen = Targets(*f, 9);
    ASSERT_GE(seen.size(), 5u);
    // Point 3 is 5 m away and the others follow at 10 m each, so point 0 is reached after 35 m or
    // 7 s, and 3 becomes the target again within the 9 s.
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 5), (std::vector<int>{3, 2, 1, 0, 3}));
}

TEST_F(NpcPathTest, APausePointHoldsOncePerVisitAndRearmsAfterwards) {
    WayPoint& stop = *path->listOfWayPoint[2];
    stop.isPausePoint = true;
    stop.pauseTime = 1.5f;
    NPCPathFollow* f = Follower({0, 0, 0}, false);
    // Reach point 1 after 2 s: point 2 becomes the target and the follower halts there, at 1.
    for (int i = 0; i < 105 && f->wayPointIndex != 2; ++i)
        runtime.Frame(0.02);
    ASSERT_EQ(f->wayPointIndex, 2);
    runtime.Frame(0.02);
    EXPECT_TRUE(f->stopMove);
    Vector3 held = f->transform().position();
    EXPECT_NEAR(held.x, 10, 0.6f) << "within the arrival distance of point 1";
    EXPECT_NEAR(held.z, 0, 0.01f);
    // With the frame already spent standing this makes 1.42 s, just short of the 1.5 s pause. The
    // ten frames after it bring 1.62 s and end it.
    for (int i = 0; i < 70; ++i)
        runtime.Frame(0.02);  // 1.4 s
    EXPECT_TRUE(f->stopMove);
    EXPECT_TRUE(f->transform().position().ApproxEquals(held));
    for (int i = 0; i < 10; ++i)
        runtime.Frame(0.02);
    EXPECT_FALSE(f->stopMove) << "the pause lasts its time";
    // The mark stays set while the follower walks on, otherwise it would halt for the same point
    // again at once.
    EXPECT_TRUE(stop.alreadyStopHere);
    // Reaching point 2 and then 3 re-arms it (the point before 3).
    for (int i = 0; i < 250 && f->wayPointIndex != 0; ++i)
        runtime.Frame(0.02);
    EXPECT_FALSE(stop.alreadyStopHere);
}

TEST_F(NpcPathTest, TurningAtOnceFacesTheWaypointAndStandingOnItTurnsNowhere) {
    NPCPathFollow* f = Follower({-10, 0, 0}, false);  // target 0 lies 10 m along +x
    // Starts facing away from the direction of travel, so a single frame has to make the whole
    // turn, as smooth is off.
    f->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    runtime.Frame(0.02);
    EXPECT_TRUE(f->transform().forward().ApproxEquals(Vector3::right, 1e-4f));
    EXPECT_GT(f->transform().position().x, -10) << "it walks toward its waypoint";

    NPCPathFollow* on_point = Follower({10, 0, 0}, false);
    on_point->startWayPoint = 1;
    // The distance to the point and the arrival distance are both 0, so arriving has to include
    // equality, and there is no direction left from which to work out a heading.
    on_point->wayPointArrivedDistance = 0;
    on_point->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    runtime.Frame(0.02);
    EXPECT_TRUE(on_point->transform().forward().ApproxEquals(Vector3::right, 1e-4f))
        << "no direction to turn to: the heading stays";
    EXPECT_EQ(on_point->wayPointIndex, 2) << "arrived, with its heading kept";
}

TEST_F(NpcPathTest, AWaypointOrPathThatGoesLeavesNoDanglingLink) {
    NPCPathFollow* f = Follower({0, 0, 0}, false);
    // Destroying a waypoint must take it out of the path's list, and destroying the path must
    // clear the follower's pointer. Either one left behind would be followed in the next frame.
    engine::DestroyImmediate(&path->listOfWayPoint[3]->gameObject());
    EXPECT_EQ(path->listOfWayPoint.size(), 3u);
    engine::DestroyImmediate(&path->gameObject());
    EXPECT_EQ(f->npcPath, nullptr);
    runtime.Frame(0.02);  // and the follower just stands
}

namespace {

// Where each of three followers sharing one 60 x 20 m loop (two pause points) is at every
// step over 80 s, and whether any of them cruised in the first and the second half, with a
// camera in the loop's middle from `cameraFrom` seconds (never, when negative) and, if `drawn`,
// a renderer drawing every frame.
struct FollowerTrace {
    // Three entries per step in the order of the followers, so the same index in two traces means
    // the same walker at the same moment.
    std::vector<Vector3> positions;
    bool cruisedEarly = false, cruisedLate = false;
};
constexpr float kHalfTime = 40.5f;  // a camera coming at 40 s is looked for within 0.5 s

FollowerTrace TraceFollowers(float cameraFrom, bool drawn) {
    // A runtime of its own keeps the scene of one trace apart from the next.
    engine::Runtime runtime;
    engine::GameObject* town = engine::CreateGameObject("Town");
    // The town is shifted and turned by 30 degrees, so a follower that mixed up local and world
    // coordinates would leave the path.
    town->transform().SetPosition({120, 3, -40});
    town->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    auto* path = engine::CreateGameObject("Path", &town->transform())->AddComponent<NPCPath>();
    const std::vector<std::pair<Vector3, float>> corners{
        {{0, 0, 0}, 0}, {{60, 0, 0}, 2}, {{60, 0, 20}, 0}, {{0, 0, 20}, 1.5f}};
    for (const auto& [at, pause] : corners) {
        engine::GameObject* point = engine::CreateGameObject("Point", &path->transform());
        point->transform().SetLocalPosition(at);
        auto* w = point->AddComponent<WayPoint>();
        w->isPausePoint = pause > 0;
        w->pauseTime = pause;
    }
    path->CollectChildWayPoints();
    struct Setting {
        Vector3 at;
        int target;
        float speed;
        bool reverse, smooth;
    };
    std::vector<NPCPathFollow*> followers;
    // The three differ in speed, direction and turning: two walk forward and turn smoothly, the
    // third goes in reverse and turns at once.
    for (const Setting& s :
         {Setting{{10, 0, 0}, 1, 1.3f, false, true}, Setting{{40, 0, 20}, 3, 7, false, true},
          Setting{{0, 0, 12}, 0, 1.2f, true, false}}) {
        engine::GameObject* object = engine::CreateGameObject("Walker", &town->transform());
        object->transform().SetLocalPosition(s.at);
        auto* f = object->AddComponent<NPCPathFollow>();
        f->npcPath = path;
        f->startWayPoint = s.target;
        f->speed = s.speed;
        f->reverse = s.reverse;
        f->smooth = s.smooth;
        f->rotationSpeed = 5;
        followers.push_back(f);
    }
    engine::GameObject* camera = engine::CreateGameObject("Camera");
    camera->transform().SetPosition(town->transform().TransformPoint({30, 2, 10}));
    camera->AddComponent<engine::Camera>();
    // Active from the start only at exactly 0. A positive time wakes the camera in the loop below,
    // and a negative one meets neither condition, so it stays asleep.
    camera->SetActive(cameraFrom == 0);

    FollowerTrace trace;
    for (int step = 0; step < 4000; ++step) {
        const float t = static_cast<float>(step) * 0.02f;
        if (cameraFrom > 0 && t >= cameraFrom)
            camera->SetActive(true);
        if (drawn)  // the frame before was drawn
            engine::RenderStats::last().drawnFrame = engine::Time::frameCount();
        runtime.Frame(0.02);
        for (NPCPathFollow* f : followers) {
            trace.positions.push_back(f->transform().position());
            (t < kHalfTime ? trace.cruisedEarly : trace.cruisedLate) |= f->cruising();
        }
    }
    // The render figures outlive this runtime, so they are reset; a later trace without drawing
    // would otherwise inherit a drawn frame.
    engine::RenderStats::last().drawnFrame = -1;
    return trace;
}

}  // namespace

TEST(NpcPathCruiseTest, OutOfSightFollowersGoWhereTheFullStepTakesThem) {
    // The reference run: the camera is there from the start and frames are drawn, so no follower
    // cruises at any time.
    const FollowerTrace seen = TraceFollowers(0, true);
    EXPECT_FALSE(seen.cruisedEarly || seen.cruisedLate)
        << "in sight of a drawn camera every step is the full one";
    struct Case {
        float cameraFrom;
        bool drawn, cruisesLate;
    };
    // No camera at all lets them cruise in both halves, a camera from 40 s on ends it in the
    // second, and a camera without drawn frames does not prevent it.
    for (const Case& c : {Case{-1, true, true}, Case{40, true, false}, Case{0, false, true}}) {
        SCOPED_TRACE(testing::Message() << "camera from " << c.cameraFrom << ", drawn " << c.drawn);
        const FollowerTrace trace = TraceFollowers(c.cameraFrom, c.drawn);
        EXPECT_TRUE(trace.cruisedEarly);
        EXPECT_EQ(trace.cruisedLate, c.cruisesLate)
            << "a camera coming near a drawn scene ends the cruising; an undrawn one does not";
        ASSERT_EQ(trace.positions.size(), seen.positions.size());
        float worst = 0;
        for (size_t i = 0; i < seen.positions.size(); ++i)
            worst = std::max(worst, (trace.positions[i] - seen.positions[i]).Magnitude());
        // The slowest follower covers 0.024 m in a step, so lagging even one step behind the
        // reference while walking would exceed this limit.
        EXPECT_LT(worst, 0.02f) << "pauses, turns and arrivals as ever, 80 s on";
    }
}

TEST_F(NpcPathTest, ACruisingFollowerMovedFromOutsideSetsOffFromWhereItWasPut) {
    NPCPathFollow* f = Follower({0, 0, 0}, false);
    // This fixture has no camera, so the follower soon begins to cruise. Fifty frames are at most
    // 5 m, which leaves it on the first side with point 1 still ahead.
    for (int i = 0; i < 50 && !f->cruising(); ++i)
        runtime.Frame(0.02);
    ASSERT_TRUE(f->cruising());
    ASSERT_EQ(f->wayPointIndex, 1);
    const Vector3 put{5, 0, 7};
    f->transform().SetPosition(put);
    runtime.Frame(0.02);
    const Vector3 toward = (Vector3{10, 0, 0} - put).Normalized();
    // One step of 0.1 m from the new place toward (10, 0, 0) ends near (5.058, 0, 6.919). A
    // follower that kept to its earlier course would jump back to the first side.
    EXPECT_TRUE(f->transform().position().ApproxEquals(put + toward * (5 * 0.02f), 1e-4f));
}
