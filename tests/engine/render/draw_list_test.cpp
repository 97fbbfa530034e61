/*
 * Checks how a scene becomes a draw list: what is culled, how items are ordered, which lights they
 * get and which level of detail they use. The fixture's camera stands at the origin looking along
 * +z with a square 90 degree view, so the side planes are x = +-z and y = +-z and visibility can
 * be read off the coordinates. Tests place objects, collect into the one list the fixture holds,
 * and recognise items by the address of their mesh or material. Screen size and quality level are
 * static, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/terrain_renderer.h"

using namespace engine;

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::Report(100, 100, 96);
        // Level 3 leaves far-level distances unscaled, so a boundary of 100 means 100 m unless a
        // test picks another level.
        QualitySettings::SetQualityLevel(3);
        camera = CreateGameObject("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90;
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 500;
    }
    void TearDown() override {
        Screen::Report(1280, 720, 96);
        QualitySettings::Reset();
    }

    // All boxes share one mesh, so tests tell their items apart by the address of each renderer's
    // own material.
    MeshRenderer* Box(const Vector3& at, BlendMode blend = BlendMode::Opaque) {
        auto* object = CreateGameObject("Box");
        object->transform().SetPosition(at);
        Material m;
        m.blend = blend;
        return object->AddComponent<MeshRenderer>(box, m);
    }
    Light* Lamp(const Vector3& at, float range) {
        auto* object = CreateGameObject("Lamp");
        object->transform().SetPosition(at);
        auto* light = object->AddComponent<Light>();
        light->range = range;
        return light;
    }
    void Collect(DrawPurpose purpose = DrawPurpose::Camera) {
        CollectDrawItems(camera->frustum(), camera->transform().position(), purpose, list);
    }

    // Declared before the list and so destroyed after it, because list items point at materials
    // that belong to renderers in the scene.
    Runtime runtime;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> box = MeshBuilder::Box(Vector3::one);
    DrawList list;
};

}  // namespace

// Both visible pairs are created in the opposite of the expected order, so a list left in creation
// order fails.
TEST_F(DrawListTest, KeepsWhatTheCameraSeesOpaqueNearFirstTransparentFarFirst) {
    MeshRenderer* far_box = Box({0, 0, 80});
    MeshRenderer* near_box = Box({0, 0, 10});
    Box({0, 0, -20});   // behind
    Box({300, 0, 20});  // off to the side
    MeshRenderer* glass_near = Box({0, 0, 20}, BlendMode::Alpha);
    MeshRenderer* glass_far = Box({0, 0, 40}, BlendMode::Additive);
    Collect();
    EXPECT_EQ(list.culled, 2);
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_EQ(list.opaque[0].material, &near_box->material);
    EXPECT_EQ(list.opaque[1].material, &far_box->material);
    ASSERT_EQ(list.transparent.size(), 2u);
    EXPECT_EQ(list.transparent[0].material, &glass_far->material);
    EXPECT_EQ(list.transparent[1].material, &glass_near->material);
    EXPECT_FLOAT_EQ(list.opaque[0].distance, 9.5f) << "to the near face of the 1 m box";
}

TEST_F(DrawListTest, ShadowViewsKeepOnlyCastersAndAssignNoLights) {
    Box({0, 0, 10});
    Box({0, 0, 12})->castShadows = false;
    Lamp({0, 0, 11}, 5);
    Collect(DrawPurpose::Shadows);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.opaque[0].lightCount, 0);
    EXPECT_TRUE(list.lights.empty());
    // The same list is filled again without being cleared here. Two items instead of three show
    // that collecting starts by emptying it.
    Collect();
    EXPECT_EQ(list.size(), 2u) << "a fresh list for the camera";
    EXPECT_EQ(list.opaque[0].lightCount, 1);
}

TEST_F(DrawListTest, EachItemGetsTheNearestLightsThatReachIt) {
    Box({0, 0, 10});
    // Ten lamps in a row along x, 1 m apart from x = 2, each reaching 20 m; one far away.
    for (int i = 0; i < 10; ++i)
        Lamp({2.0f + static_cast<float>(i), 0, 10}, 20);
    // This lamp is too far away to light the box but still counts among the 11 in the list,
    // because reach is tested per item and not when lights are gathered.
    Lamp({0, 100, 10}, 20);
    Collect();
    ASSERT_EQ(list.lights.size(), 11u);
    // All ten lamps in the row reach the box: the farthest, at x = 11, is 10.5 m from its side
    // face. They were created nearest first, so the expected index equals the rank.
    const DrawItem& item = list.opaque[0];
    ASSERT_EQ(item.lightCount, kMaxLightsPerDraw);
    for (int k = 0; k < kMaxLightsPerDraw; ++k)
        EXPECT_EQ(item.lights[static_cast<size_t>(k)], k) << "nearest first";
}

TEST_F(DrawListTest, SelectLightsKeepsTheNearestWhenLightsArriveInAnyOrder) {
    std::vector<LightData> lights;
    for (float x : {30.0f, 5.0f, 12.0f, 2.0f, 100.0f}) {
        LightData l;
        l.position = {x, 0, 0};
        l.range = 50;
        lights.push_back(l);
    }
    std::array<int16_t, kMaxLightsPerDraw> chosen{};
    // The bounds are a centre and half sizes, so the box ends at x = 1 and the lights are 29, 4,
    // 11, 1 and 99 m from it. Sorted by distance, that gives indices 3, 1, 2, 0, with the last
    // light left out.
    int count = SelectLights({{0, 0, 0}, {1, 1, 1}}, lights, chosen);
    ASSERT_EQ(count, 4) << "the one 99 m from the box is out of its 50 m range";
    EXPECT_EQ(chosen[0], 3);
    EXPECT_EQ(chosen[1], 1);
    EXPECT_EQ(chosen[2], 2);
    EXPECT_EQ(chosen[3], 0);
}

TEST_F(DrawListTest, InstanceCellsAreCulledOneByOne) {
    auto* posts = CreateGameObject("Posts")->AddComponent<InstancedMeshRenderer>();
    posts->mesh = box;
    // With 50 m cells, z = 10 and 20 share one cell, -30 and -40 share the one behind the camera,
    // and 120 falls in the cell from 100 to 150.
    posts->cellSize = 50;
    for (float z : {10.0f, 20.0f, -30.0f, -40.0f, 120.0f})
        posts->matrices.push_back(Matrix4x4::Translate({0, 0, z}));
    posts->MarkModified();
    Collect();
    ASSERT_EQ(list.opaque.size(), 2u) << "cells from z = 0 and z = 100 are ahead";
    // Culling counts cells, not instances: the two posts behind the camera add one.
    EXPECT_EQ(list.culled, 1) << "the cell behind";
    EXPECT_EQ(list.opaque[0].instanceCount, 2u);
    EXPECT_EQ(list.opaque[1].instanceCount, 1u);
}

TEST_F(DrawListTest, TerrainChunksGetCoarserWithDistance) {
    auto* terrain = CreateGameObject("Terrain")->AddComponent<TerrainRenderer>();
    terrain->transform().SetPosition({-64, -2, 0});
    terrain->SetHeights(129, 1024, std::vector<float>(129 * 129, 0.0f));  // 8 m cells, 4 x 4 chunks
    // The far corner chunk is over 1000 m away, beyond the fixture's 500 m far plane.
    camera->farClipPlane = 2000;
    Collect();
    ASSERT_FALSE(list.opaque.empty());
    // Opaque items are sorted nearest first, so the ends of the list are the nearest and farthest
    // chunks.
    const DrawItem& nearest = list.opaque.front();
    const DrawItem& farthest = list.opaque.back();
    EXPECT_EQ(*nearest.mesh, terrain->ChunkMesh(0, 0))
        << "the chunk under the camera is full detail";
    // The far corner chunk (x 704..960 m, z 768..1024 m) is nearest at (704, -2, 768) from
    // the camera: about 1042 m, past the 600 m step and short of 1200 m.
    EXPECT_NEAR(farthest.distance, std::sqrt(704.0f * 704.0f + 768.0f * 768.0f + 4.0f), 0.1f);
    // Chunk 15 is the last of the 16, farthest along both x and z. The second argument is the
    // detail level, where 0 is the finest.
    EXPECT_EQ(*farthest.mesh, terrain->ChunkMesh(15, 3));
    EXPECT_GT(list.culled, 0) << "chunks behind the camera";
}

TEST_F(DrawListTest, DistantScenerySwapsToItsFarLevelAndHigherLevelsKeepDetailFarther) {
    // The same three distances twice: copies of an instanced mesh, then single renderers.
    auto coarse = MeshBuilder::Box(Vector3::one);
    // The coarse mesh has the same shape as the fine one, so only its address shows which level
    // was chosen.
    GameObject* copies = CreateGameObject("Trees");
    auto* trees = copies->AddComponent<InstancedMeshRenderer>();
    trees->mesh = box;
    trees->farLevels.push_back({coarse, 100});
    // Cells of 10 m put each of the three copies in a cell of its own, so each can get its own
    // level.
    trees->cellSize = 10;
    GameObject* singles = CreateGameObject("Wheels");
    for (float z : {20.0f, 90.0f, 150.0f}) {
        trees->matrices.push_back(Matrix4x4::TRS({0, 0, z}, Quaternion::identity, Vector3::one));
        // Sharing one parent lets a single SetActive call hide all three wheels while the
        // instanced copies are tested.
        GameObject* wheel = CreateGameObject("Wheel", &singles->transform());
        wheel->transform().SetPosition({0, 0, z});
        wheel->AddComponent<MeshRenderer>(box, Material{})->farLevels.push_back({coarse, 100});
    }
    trees->MarkModified();
    // The 100 m boundary becomes 50 m at level 0, so only the mesh at z = 20 stays fine. At level
    // 5 it becomes 200 m, which is beyond all three.
    struct Case {
        int level;
        std::vector<const Mesh*> meshes;  // nearest first
    };
    // Level 3 multiplies the far boundary by 1.0, level 5 by 2.0, level 0 by 0.5.
    const Case cases[] = {
        {3, {box.get(), box.get(), coarse.get()}},
        {5, {box.get(), box.get(), box.get()}},
        {0, {box.get(), coarse.get(), coarse.get()}},
    };
    for (bool instanced : {true, false}) {
        copies->SetActive(instanced);
        singles->SetActive(!instanced);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << (instanced ? " copies" : ""));
            QualitySettings::SetQualityLevel(c.level);
            camera->farClipPlane = 200;
            Collect();
            std::vector<const Mesh*> drawn;
            for (const DrawItem& item : list.opaque)
                drawn.push_back(item.mesh->get());
            EXPECT_EQ(drawn, c.meshes);
        }
    }
}

TEST_F(DrawListTest, WhatLiesBeyondTheReachIsLeftOut) {
    Box({0, 0, 10});
    Box({0, 0, 60});
    auto* trees = CreateGameObject("Trees")->AddComponent<InstancedMeshRenderer>();
    trees->mesh = box;
    trees->matrices.push_back(Matrix4x4::TRS({0, 0, 300}, Quaternion::identity, Vector3::one));
    trees->MarkModified();
    // The last argument is the reach. The far plane at 500 would keep the box at 60 and the tree
    // at 300, so the 50 m reach alone removes them, and both count as culled.
    CollectDrawItems(camera->frustum(), camera->transform().position(), DrawPurpose::Shadows, list,
                     50);
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_FLOAT_EQ(list.opaque[0].distance, 9.5f);
    EXPECT_EQ(list.culled, 2);
}
