#include <gtest/gtest.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/ui_draw.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class RawImageTest : public ui_testing::UiFixture {};

// The texture window is what the quad samples: moving it scrolls the picture in the same
// rectangle, and the draw list batches it under the image's texture.
TEST_F(RawImageTest, TheWindowGivesTheQuadsTextureCoordinates) {
    GameObject* canvas = MakeCanvas("Hud");
    GameObject* object = CreateGameObject("Map", &canvas->transform());
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta({200, 100});
    auto* map = object->AddComponent<RawImage>();
    map->texture = "ui/Map";
    map->color = Color::green;
    map->uvRect = {0.25f, 0.5f, 0.5f, 0.25f};

    UiMesh mesh;
    map->PopulateMesh(mesh, map->DrawContext());
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{-100, -50}));
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{100, 50}));
    EXPECT_EQ(mesh.vertices[0].uv, (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vector2{0.75f, 0.75f}));
    EXPECT_EQ(mesh.vertices[1].color, Color::green);

    map->uvRect.x = -0.1f;  // past the edge: the window may leave the texture
    mesh.Clear();
    map->PopulateMesh(mesh, map->DrawContext());
    EXPECT_EQ(mesh.vertices[0].uv, (Vector2{-0.1f, 0.5f}));
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{-100, -50})) << "the rectangle stays";

    UiDrawList list;
    BuildUiDrawList(list);
    ASSERT_FALSE(list.commands().empty());
    EXPECT_EQ(list.commands().back().texture.path, "ui/Map");
}

}  // namespace
