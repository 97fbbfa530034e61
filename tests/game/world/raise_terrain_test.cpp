/*
 * Drives RaiseTerrain against a small flat tile and reads the result back one sample or splat cell
 * at a time. The fixture puts the renderer and the tool on one object, and init runs once the tile
 * has its heights. The cases then go through whole patches, craters, tracked points that are
 * raised and restored, and the mouse test mode. Expected values are worked out from the grid: a
 * world position divided by the cell size gives the sample, so 64 m is sample 32.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/heightfield_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/terrain_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/world/raise_terrain.h"

using namespace railmoor;
using engine::Vector3;

namespace {

// 65 x 65 samples, 2 m cells (128 m), flat at 0, heights normalised to 100 m.
class RaiseTerrainTest : public ::testing::Test {
  protected:
    RaiseTerrainTest() {
        engine::GameObject* object = engine::CreateGameObject("Main Terrain_Slice_0_0");
        terrain = object->AddComponent<engine::TerrainRenderer>();
        terrain->heightScale = 100;
        terrain->SetHeights(65, 128, std::vector<float>(65 * 65, 0.0f));
        raise = object->AddComponent<RaiseTerrain>();
        raise->init();
    }
    // Reads one sample in metres, whereas toSmooth and raiselowerTerrainPoint work in shares of
    // heightScale.
    float H(int x, int z) const { return terrain->GetHeights(x, z, 1, 1)[0]; }
    float Layer(int x, int z, int k) const {
        return terrain->GetAlphamaps(x, z, 1, 1)[static_cast<size_t>(k)];
    }

    // The runtime is a member, so it exists before the constructor body creates any object. The
    // two pointers below are borrowed and never deleted here.
    engine::Runtime runtime;
    engine::TerrainRenderer* terrain = nullptr;
    RaiseTerrain* raise = nullptr;
};

}  // namespace

TEST_F(RaiseTerrainTest, PatchesRiseInRingsOfTheirSmoothing) {
    struct Case {
        int smooth;
        int size;                  // the patch's side in samples
        std::vector<float> rings;  // heights from the outermost ring in, the last one filling
    };
    // Target 30 m at sample (32, 32); the patch starts half its size before it.
    const std::vector<Case> cases{
        {0, 11, {30}},
        {2, 13, {10, 30}},
        {3, 14, {7.5f, 22.5f, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.smooth);
        // Flattens the tile again, since the previous case's wider or narrower patch would still
        // be standing.
        terrain->SetHeights(65, 128, std::vector<float>(65 * 65, 0.0f));
        raise->raiselowerTerrainArea({64, 30, 64}, 10, 10, c.smooth, 0);
        // Integer division gives first samples 27, 26 and 25 for the sizes 11, 13 and 14.
        int x0 = 32 - c.size / 2;
        EXPECT_FLOAT_EQ(H(x0 - 1, 32), 0) << "outside the patch";
        EXPECT_FLOAT_EQ(H(x0 + c.size, 32), 0) << "outside the patch";
        // Walks in from the low x side and from the high z side at once, so an off-by-one in
        // either the start or the end of the patch shows. With smooth 3, inset 0 expects 7.5,
        // inset 1 expects 22.5 and the insets 2 to 6 stay on the last ring, 30.
        for (int inset = 0; inset < c.size / 2; ++inset) {
            float expected = c.rings[std::min(static_cast<size_t>(inset), c.rings.size() - 1)];
            EXPECT_NEAR(H(x0 + inset, 32), expected, 1e-4f) << "inset " << inset;
            EXPECT_NEAR(H(32, x0 + c.size - 1 - inset), expected, 1e-4f) << "inset " << inset;
        }
    }
}

TEST_F(RaiseTerrainTest, PatchesAtTheEdgesMoveInsideTheMapAtFullSize) {
    raise->raiselowerTerrainArea({1, 20, 1}, 10, 10, 0, 0);  // the lower-left corner
    EXPECT_FLOAT_EQ(H(0, 0), 20);
    EXPECT_FLOAT_EQ(H(10, 10), 20) << "all 11 x 11 samples from (0, 0)";
    EXPECT_FLOAT_EQ(H(11, 0), 0);

    // 127 m falls past sample 63, so a centred patch would overrun; 11 samples ending on 64 start
    // on 54.
    raise->raiselowerTerrainArea({127, 20, 127}, 10, 10, 0, 0);  // the upper-right corner
    EXPECT_FLOAT_EQ(H(64, 64), 20);
    EXPECT_FLOAT_EQ(H(54, 54), 20) << "moved in to end on the last sample";
    EXPECT_FLOAT_EQ(H(53, 64), 0);

    // A patch larger than the map is cut down to it; a point off the map changes nothing.
    raise->raiselowerTerrainArea({64, 40, 64}, 100, 100, 0, 0);
    EXPECT_FLOAT_EQ(H(0, 64), 40);
    // The x is negative, so the 90 m target must leave the 40 m of the previous call in place.
    raise->raiselowerTerrainArea({-5, 90, 64}, 10, 10, 0, 0);
    EXPECT_FLOAT_EQ(H(0, 32), 40);
}

TEST_F(RaiseTerrainTest, ACraterRepaintsOnlyTheCellsWithinItsRadius) {
    // 1000 m with a 512-cell splat map: a 20 m crater spans 10 cells, ~1.95 m each.
    terrain->SetHeights(11, 1000, std::vector<float>(121, 0.0f));
    // Three weights per cell, one for each layer; the loop sets the first of each triple, so the
    // whole map starts as layer 0.
    std::vector<float> natural(512 * 512 * 3, 0.0f);
    for (size_t i = 0; i < natural.size(); i += 3)
        natural[i] = 1;
    terrain->SetSplatMap(512, 512, 3, natural);
    // Runs again because the grid and the splat map were both replaced after the fixture's init.
    raise->init();
    raise->TextureDeformation({500, 0, 500}, 20, 2);  // cell (256, 256) in the middle
    EXPECT_FLOAT_EQ(Layer(256, 256, 2), 1);
    EXPECT_FLOAT_EQ(Layer(256, 256, 0), 0);
    EXPECT_FLOAT_EQ(Layer(260, 256, 2), 1) << "4 cells, 7.8 m from the middle";
    EXPECT_FLOAT_EQ(Layer(251, 251, 2), 0) << "the patch's corner lies 13.8 m out";
    EXPECT_FLOAT_EQ(Layer(251, 251, 0), 1);
    EXPECT_FLOAT_EQ(Layer(262, 256, 0), 1) << "beyond the patch";

    // The patch now starts on cell 0, which leaves the corner cell as far from the patch's middle
    // as (251, 251) was above. It is painted all the same, so distance has to be measured from the
    // crater's own point.
    raise->TextureDeformation({0.5f, 0, 0.5f}, 20, 1);  // at the corner: moved in
    EXPECT_FLOAT_EQ(Layer(0, 0, 1), 1);
    EXPECT_FLOAT_EQ(Layer(0, 0, 0), 0);

    // The map has layers 0 to 2, so 3 is the first index past the end. 800 m lies in cell 409,
    // which must still be pure layer 0 after both calls.
    raise->TextureDeformation({800, 0, 800}, 20, 3);  // no such layer: ignored
    raise->TextureDeformation({800, 0, 800}, 20, -1);
    EXPECT_FLOAT_EQ(Layer(409, 409, 0), 1);
}

TEST_F(RaiseTerrainTest, TrackingKeepsTheHigherTargetAndRestoresTheGround) {
    raise->initRaising();
    // The half metre above 20 is taken off the target before the 0.5 progress is applied.
    raise->trackRaisingTerrain({10, 20.5f, 10}, 0.5f);        // target 20 m, halfway: 10 m
    // 10.5 m over 2 m cells is 5.25, which lands on sample 5 like the call before it; one entry
    // per sample remains, with the higher value.
    raise->trackRaisingTerrain({10.5f, 10.5f, 10.5f}, 0.5f);  // same sample, lower: 5 m
    raise->trackRaisingTerrain({-10, 50, 10}, 1);             // off the map: ignored
    ASSERT_EQ(raise->toSmooth.size(), 1u);
    EXPECT_EQ(raise->toSmooth[0].x, 5);
    EXPECT_EQ(raise->toSmooth[0].z, 5);
    // 10 m as a share of the 100 m height scale.
    EXPECT_NEAR(raise->toSmooth[0].y, 0.1f, 1e-6f);
    raise->applySmooth();
    raise->updateRaising();
    EXPECT_NEAR(H(5, 5), 10, 1e-4f);
    // Restoring is also followed by updateRaising before the heights are read, just as applySmooth
    // was.
    raise->restoreHeights();
    raise->updateRaising();
    EXPECT_FLOAT_EQ(H(5, 5), 0);

    // The amounts add up as shares of the height scale: 0.3 and 0.9 make 1.2, which is held at 1,
    // or 100 m. The second amount alone would have given 90 m.
    raise->raiselowerTerrainPoint({20, 0, 20}, 0.3f);
    raise->raiselowerTerrainPoint({20, 0, 20}, 0.9f);
    EXPECT_FLOAT_EQ(H(10, 10), 100) << "clamped to the height scale";
    raise->raiselowerTerrainPoint({20, 0, 20}, -5);
    EXPECT_FLOAT_EQ(H(10, 10), 0);
}

TEST_F(RaiseTerrainTest, TheTestModeRaisesUnderThePointerButNotThroughTheUi) {
    engine::EventSystem::Reset();
    engine::Screen::Report(1920, 1080, 96);
    auto* ground = engine::CreateGameObject("Ground")->AddComponent<engine::HeightfieldCollider>();
    // Same 2 m spacing as the tile, so the point hit at (64, 64) is sample (32, 32) in both.
    ground->SetHeights(65, 65, std::vector<float>(65 * 65, 0.0f), {2, 2});
    engine::GameObject* eye = engine::CreateGameObject("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPositionAndRotation({64, 50, 64}, engine::Quaternion::Euler(90, 0, 0));
    // With the drawn ground at 10 m and the collider at 0 m, the height left by the press tells
    // which of the two the ray met.
    terrain->SetHeights(65, 128, std::vector<float>(65 * 65, 10.0f));  // drawn above the collider
    runtime.Frame(0.02);

    const engine::Vector2 centre{960, 540};
    EXPECT_TRUE(raise->TestPress(centre, 1));
    EXPECT_FLOAT_EQ(H(32, 32), 0) << "the ground was hit at 0 m: the patch is set to 0";
    EXPECT_FLOAT_EQ(H(32 - 8, 32), 10) << "13 samples wide";
    EXPECT_FLOAT_EQ(Layer(128, 128, 1), 1) << "and painted";

    engine::GameObject* canvas = engine::CreateGameObject("Hud");
    canvas->AddComponent<engine::Canvas>();
    // The reference equals the reported screen size, so the button's 400 units are 400 pixels,
    // enough to cover the pointer at the centre.
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
    engine::GameObject* button = engine::CreateGameObject("Button", &canvas->transform());
    engine::RectTransform::Of(*button).SetSizeDelta({400, 400});
    button->AddComponent<engine::Image>();
    engine::EventSystem::PointerMove(engine::EventSystem::kMouse, centre);
    EXPECT_FALSE(raise->TestPress(centre, 2)) << "a press on a button stays on the button";
    EXPECT_FLOAT_EQ(Layer(128, 128, 2), 0);

    // The frame tick's test mode exists only in development builds.
    engine::EventSystem::Reset();
    // The reset above drops the pointer's place over the button, which would otherwise block this
    // press too.
    raise->TestWithMouse = true;
    raise->DeformationTextureNum = 2;
    engine::Input::SetMousePosition(centre);
    engine::Input::SetMouseButton(0, true);
    runtime.Frame(0.02);
    // Input is shared state, so the held button is let go before another test can see it.
    engine::Input::ReleaseAll();
    // Layer 2 was still 0 here after the blocked press, so a 1 can come only from the frame just
    // run. Builds without the test mode must leave it at 0.
    EXPECT_EQ(Layer(128, 128, 2) == 1, kTerrainTestModeBuild);
}
