/*
 * Checks the geometry that Image builds for plain, sliced and filled drawing, and the sizes it
 * asks for. Each test changes properties on one image and calls Mesh again, which has the image
 * fill a new mesh in its own space. In each quad checked, vertex 0 is the bottom-left corner and
 * vertex 2 the top-right, so these two give its extent. Where the cut shape has no fixed vertex
 * layout, the tests compare the summed triangle area and test each vertex against a boundary line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Adds half the absolute cross product of two sides per triangle, so winding does not matter but
// overlapping triangles count twice. A 100 x 60 quad gives 3000 + 3000 = 6000.
float Area(const UiMesh& mesh) {
    float area = 0;
    // Adding to i, rather than subtracting from the unsigned size, keeps the test right for an
    // empty mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vector2 a = mesh.vertices[mesh.indices[i]].position;
        Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Images measured in their own space (origin at the pivot, the centre here).
class ImageTest : public ui_testing::UiFixture {
  protected:
    ImageTest() : canvas(MakeCanvas("Hud")) {}
    Image& Make(Vector2 size) { return MakeImage("Image", *canvas, {}, size); }
    UiMesh Mesh(Image& image) {
        // Starts empty on each call, so vertex counts belong to a single build.
        UiMesh mesh;
        image.PopulateMesh(mesh, image.DrawContext());
        return mesh;
    }
    GameObject* canvas;
};

TEST_F(ImageTest, SimpleImageIsOneQuadWithTheSpriteArea) {
    Image& image = Make({100, 60});
    image.color = Color::red;
    UiMesh plain = Mesh(image);
    ASSERT_EQ(plain.vertices.size(), 4u);
    EXPECT_EQ(plain.vertices[0].position, (Vector2{-50, -30}));
    EXPECT_EQ(plain.vertices[2].position, (Vector2{50, 30}));
    EXPECT_EQ(plain.vertices[2].uv, (Vector2{1, 1}));
    EXPECT_EQ(plain.vertices[1].color, Color::red);
    EXPECT_EQ(image.mainTexture(), UiTextureView{});

    // The right half of a 64 x 32 texture.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = "ui/Sheet";
    sprite->textureSize = {64, 32};
    sprite->rect = {32, 0, 32, 32};
    image.sprite = sprite;
    UiMesh textured = Mesh(image);
    // u runs from 32 / 64 = 0.5 to (32 + 32) / 64 = 1, and the rect's full height gives v from 0
    // to 1.
    EXPECT_EQ(textured.vertices[0].uv, (Vector2{0.5f, 0}));
    EXPECT_EQ(textured.vertices[2].uv, (Vector2{1, 1}));
    EXPECT_EQ(image.mainTexture().path, "ui/Sheet");

    // An override wins while it is set.
    image.overrideSprite = MakeSprite("ui/Other", {8, 8});
    EXPECT_EQ(image.mainTexture().path, "ui/Other");
}

TEST_F(ImageTest, SlicedImageKeepsItsBorders) {
    Image& image = Make({100, 60});
    image.type = Image::Type::Sliced;
    image.sprite = MakeSprite("ui/Panel", {30, 30}, {10, 10, 10, 10});
    UiMesh mesh = Mesh(image);
    // Nine pieces with four vertices each; neighbours do not share vertices, since the tests index
    // them as separate quads.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // Bottom-left piece: a 10 x 10 corner with the texture's first third.
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{-50, -30}));
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{-40, -20}));
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.0f / 3, 1e-6f);
    // Middle piece spans the inside: x -40..40, y -20..20, texture thirds 1..2.
    const UiVertex* middle = &mesh.vertices[4 * 4];
    // Pieces count from the bottom left, so the middle one is number 4 and starts at vertex 16.
    EXPECT_EQ(middle[0].position, (Vector2{-40, -20}));
    EXPECT_EQ(middle[2].position, (Vector2{40, 20}));
    EXPECT_NEAR(middle[2].uv.y, 2.0f / 3, 1e-6f);
    // The pieces together cover the full 6000, with no gap or overlap.
    EXPECT_FLOAT_EQ(Area(mesh), 100 * 60);

    image.fillCenter = false;
    EXPECT_EQ(Mesh(image).vertices.size(), 8u * 4);

    // Narrower than both borders: they shrink alike to share the width.
    image.rectTransform().SetSizeDelta({10, 60});
    UiMesh narrow = Mesh(image);
    // The side borders need 10 + 10 but have 10, so each becomes 5 and the corner ends at -5 + 5 =
    // 0. The height has room, so that border stays 10: -30 + 10 = -20.
    EXPECT_EQ(narrow.vertices[2].position, (Vector2{0, -20}));
    // The preferred width is the two borders, 10 + 10, and neither the current width of 10 nor the
    // sprite's 30.
    EXPECT_FLOAT_EQ(image.GetPreferredSize(0), 20);
}

TEST_F(ImageTest, HorizontalAndVerticalFillRevealPartOfTheSprite) {
    Image& image = Make({100, 60});
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    UiMesh left = Mesh(image);
    ASSERT_EQ(left.vertices.size(), 4u);
    EXPECT_EQ(left.vertices[0].position, (Vector2{-50, -30}));
    EXPECT_EQ(left.vertices[2].position, (Vector2{-25, 30}));
    // The texture is cut at the same quarter as the shape, so the sprite is revealed and not
    // squeezed.
    EXPECT_EQ(left.vertices[2].uv, (Vector2{0.25f, 1}));

    image.fillOrigin = static_cast<int>(Image::OriginHorizontal::Right);
    UiMesh right = Mesh(image);
    EXPECT_EQ(right.vertices[0].position, (Vector2{25, -30}));
    EXPECT_EQ(right.vertices[0].uv, (Vector2{0.75f, 0}));

    image.fillMethod = Image::FillMethod::Vertical;
    // fillOrigin is a plain int read according to the fill method, so it is set anew whenever the
    // method changes.
    image.fillOrigin = static_cast<int>(Image::OriginVertical::Bottom);
    image.fillAmount = 0.5f;
    EXPECT_EQ(Mesh(image).vertices[2].position, (Vector2{50, 0}));
    image.fillAmount = 0;
    // A fill of zero gives no vertices at all, not a quad without width.
    EXPECT_TRUE(Mesh(image).vertices.empty());
}

TEST_F(ImageTest, RadialFillSweepsFromItsOrigin) {
    Image& image = Make({100, 100});
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    // On a square, every eighth of a turn from the centre covers an eighth of the area.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        image.fillAmount = amount;
        EXPECT_NEAR(Area(Mesh(image)), amount * 100 * 100, 1e-2f);
    }

    // A quarter turn clockwise from the bottom covers the lower-left quarter.
    image.fillAmount = 0.25f;
    // Looping over a member of the returned mesh keeps that temporary alive until the loop ends.
    for (const UiVertex& v : Mesh(image).vertices) {
        EXPECT_LE(v.position.x, 1e-4f);
        EXPECT_LE(v.position.y, 1e-4f);
        // Texture coordinates follow position: x -50 gives 0 and x 0 gives 0.5, so cutting the
        // shape does not distort the picture.
        EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-5f);
    }
    // The sweep still starts at the bottom but now turns to the right, so no vertex lies left of
    // the centre.
    image.fillClockwise = false;
    for (const UiVertex& v : Mesh(image).vertices)
        EXPECT_GE(v.position.x, -1e-4f);

    // Half of a corner wipe from the bottom-left, clockwise: the half above the diagonal.
    image.fillMethod = Image::FillMethod::Radial90;
    image.fillOrigin = static_cast<int>(Image::Origin90::BottomLeft);
    image.fillClockwise = true;
    image.fillAmount = 0.5f;
    UiMesh corner = Mesh(image);
    EXPECT_NEAR(Area(corner), 5000, 1e-2f);
    for (const UiVertex& v : corner.vertices)
        EXPECT_GE(v.position.y - v.position.x, -1e-3f);

    image.fillMethod = Image::FillMethod::Radial180;
    image.fillOrigin = static_cast<int>(Image::Origin180::Bottom);
    image.fillAmount = 0.5f;
    // Half of a half turn about the middle of the bottom edge is a quarter turn, which covers one
    // 50 x 100 side of the square.
    EXPECT_NEAR(Area(Mesh(image)), 5000, 1e-2f);
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
    Image& image = Make({100, 100});
    image.sprite = MakeSprite("ui/Wide", {200, 100});
    image.preserveAspect = true;
    UiMesh mesh = Mesh(image);
    // The 200 x 100 sprite is scaled by 0.5 to fit the width, giving 100 x 50 centred in the
    // square.
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{-50, -25}));
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{50, 25}));

    RectTransform& rt = image.rectTransform();
    // Stretched anchors would add the parent's size to the size delta, so SetNativeSize has to
    // bring them together for the rectangle to be exactly 200 x 100.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    image.SetNativeSize();
    EXPECT_EQ(rt.anchorMax(), rt.anchorMin());
    EXPECT_EQ(rt.rect().size(), (Vector2{200, 100}));
    EXPECT_FLOAT_EQ(image.GetPreferredSize(0), 200);
    EXPECT_FLOAT_EQ(image.GetPreferredSize(1), 100);
}

}  // namespace
