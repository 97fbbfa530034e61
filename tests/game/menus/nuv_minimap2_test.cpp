// The texture map: its window follows the locomotive every 0.2 s of game time, under a fixed
// arrow turned to the locomotive's heading.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "game/menus/nuv_minimap2.h"
#include "game/track/vort_train_engine.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using railmoor::NuvMinimap2;
using railmoor::VortTrainEngine;

// Sets up a canvas holding a map picture, an arrow and the component under test, then steps time
// and reads back the picture's uvRect and the arrow's rotation. A test places a train with
// Locomotive(), runs Frames() and compares the picture with WindowAt(), which works out the
// expected window on its own. Time passes in steps of kFrame, so ten frames make up one update
// interval of 0.2 s.
class NuvMinimap2Test : public ::testing::Test {
  protected:
    NuvMinimap2Test() {
        engine::Time::SetFixedDeltaTime(kFrame);
        GameObject* canvas = engine::CreateGameObject("MapCanvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* picture = engine::CreateGameObject("Terrain", &canvas->transform());
        image = picture->AddComponent<engine::RawImage>();
        // The width and height are set here because the component must keep them: ExpectWindow()
        // looks for the same 0.2 by 0.1 after each move.
        image->uvRect = {0, 0, 0.2f, 0.1f};
        arrow = engine::CreateGameObject("Arrow", &canvas->transform());
        minimap = canvas->AddComponent<NuvMinimap2>();
        minimap->map = image;
        minimap->trainArrow = &arrow->transform();
    }
    // The pointer is static and outlives the fixture, so without this reset the next test would
    // start with the address of a locomotive from this one.
    ~NuvMinimap2Test() override { VortTrainEngine::instance = nullptr; }

    GameObject* Locomotive(Vector3 at, float yaw) {
        GameObject* object = engine::CreateGameObject("Locomotive");
        object->transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
        object->AddComponent<VortTrainEngine>();
        return object;
    }
    // The window a locomotive at (x, z) gives.
    static engine::Rect WindowAt(float x, float z) {
        // The window moves against the locomotive. At (382, -30) the offsets are 500 and 250,
        // which gives 0.5 - 0.2 = 0.3 and 0.5 - 0.1 = 0.4.
        return {0.5f - (x + 118) / 2500, 0.5f - (z + 280) / 2500, 0.2f, 0.1f};
    }
    void ExpectWindow(const engine::Rect& expected) const {
        EXPECT_NEAR(image->uvRect.x, expected.x, 1e-5f);
        EXPECT_NEAR(image->uvRect.y, expected.y, 1e-5f);
        EXPECT_FLOAT_EQ(image->uvRect.width, expected.width) << "the size stays";
        EXPECT_FLOAT_EQ(image->uvRect.height, expected.height);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(kFrame);
    }

    static constexpr float kFrame = 0.02f;
    engine::Runtime runtime;
    engine::RawImage* image = nullptr;
    GameObject* arrow = nullptr;
    NuvMinimap2* minimap = nullptr;
};

TEST_F(NuvMinimap2Test, TheWindowFollowsTheLocomotiveEveryFifthOfASecond) {
    GameObject* locomotive = Locomotive({382, 5, -30}, 30);
    Frames(1);
    ExpectWindow(WindowAt(382, -30));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 360 - 120, 1e-3f) << "-(yaw + 90)";

    // This spot cancels both offsets in WindowAt(), so the window lands on exactly 0.5, 0.5.
    locomotive->transform().SetPosition({-118, 5, -280});
    Frames(5);  // 0.1 s: not yet
    ExpectWindow(WindowAt(382, -30));
    // Eleven frames since the first update make 0.22 s, one frame past the interval, so rounding
    // in the summed time cannot decide the result.
    Frames(6);
    ExpectWindow({0.5f, 0.5f, 0.2f, 0.1f});

    // Paused, the map stands still.
    engine::Time::SetTimeScale(0);
    // Followed, this position would give x = 0.5 - 1118 / 2500, about 0.05, so a map that moved
    // while paused could not pass unnoticed.
    locomotive->transform().SetPosition({1000, 5, 1000});
    Frames(30);
    engine::Time::SetTimeScale(1);
    ExpectWindow({0.5f, 0.5f, 0.2f, 0.1f});

    // A respawned convoy is followed at the next update, and the old one is forgotten.
    engine::DestroyImmediate(locomotive);
    GameObject* fresh = Locomotive({-618, 5, 220}, 0);
    Frames(11);
    EXPECT_EQ(minimap->player, fresh);
    ExpectWindow(WindowAt(-618, 220));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 270, 1e-3f);
}

TEST_F(NuvMinimap2Test, WorldToMinimapScalesByTheTerrainAndCentres) {
    Frames(1);
    EXPECT_EQ(minimap->player, nullptr) << "no locomotive yet";
    struct Case {
        Vector3 world;
        engine::Vector2 map;
    };
    // The world origin maps to the centre, without the offsets of the window: -625 / 2500 + 0.5 =
    // 0.25 and 250 / 2500 + 0.5 = 0.6. Height is ignored.
    for (const Case& c : {Case{{0, 9, 0}, {0.5f, 0.5f}}, Case{{1250, 0, -1250}, {1, 0}},
                          Case{{-625, 0, 250}, {0.25f, 0.6f}}}) {
        EXPECT_TRUE(minimap->WorldToMinimap(c.world).ApproxEquals(c.map));
        EXPECT_TRUE(minimap->w2mReturn.ApproxEquals(c.map)) << "kept";
    }
}

}  // namespace
