/*
 * Checks the camera's geometry: which boxes its view volume keeps, how world points map to the
 * viewport and to pixels, and how pixels turn back into rays. It also covers looking up cameras
 * and the world bounds of renderers. Cameras here get a 90 degree view on a square screen with
 * clip planes at 1 and 100, so expected values follow from simple arithmetic. The screen size is
 * static, so TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::Report(200, 200, 96); }
    void TearDown() override { Screen::Report(1280, 720, 96); }

    // Square view, 90 degrees: the side planes are x = +-z and y = +-z.
    Camera* MakeCamera(const std::string& name = "Camera") {
        auto* camera = CreateGameObject(name)->AddComponent<Camera>();
        camera->fieldOfView = 90;
        camera->nearClipPlane = 1;
        camera->farClipPlane = 100;
        return camera;
    }

    Runtime runtime;
};

}  // namespace

TEST_F(CameraTest, FrustumKeepsWhatIsInViewAndDropsTheRest) {
    Camera* camera = MakeCamera();
    Frustum f = camera->frustum();
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // Boxes are a centre and half sizes. The one across the right plane spans x 49.5 to 51.5 and z
    // 49 to 51, so part of it has x below z and is in view. The one at x = 60 starts at x = 59,
    // past its largest z of 51.
    const std::vector<Case> cases = {
        {"straight ahead", {{0, 0, 50}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"beyond far", {{0, 0, 150}, {1, 1, 1}}, false},
        {"closer than near", {{0, 0, 0.2f}, {0.1f, 0.1f, 0.1f}}, false},
        {"right of the view", {{60, 0, 50}, {1, 1, 1}}, false},
        {"above the view", {{0, 60, 50}, {1, 1, 1}}, false},
        {"across the right plane", {{50.5f, 0, 50}, {1, 1, 1}}, true},
        {"across the far plane", {{0, 0, 100.5f}, {1, 1, 1}}, true},
        {"around the camera", {{0, 0, 0}, {500, 500, 500}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.Intersects(c.box), c.visible) << c.what;
}

TEST_F(CameraTest, FrustumPlanesAreUnitAndPassThroughTheClipDistances) {
    Frustum f = MakeCamera()->frustum();
    // Signed distances come out in world units only if the normals have length 1.
    for (const Plane& p : f.planes())
        EXPECT_NEAR(p.normal.Magnitude(), 1, 1e-5f);
    // These checks also pin the order of the planes: index 1 is right, 4 is near and 5 is far.
    EXPECT_NEAR(f.planes()[4].SignedDistance({0, 0, 1}), 0, 1e-4f) << "near";
    EXPECT_NEAR(f.planes()[5].SignedDistance({0, 0, 100}), 0, 1e-3f) << "far";
    EXPECT_NEAR(f.planes()[1].SignedDistance({10, 0, 10}), 0, 1e-4f) << "right edge, x = z";
    EXPECT_TRUE(f.Contains({0, 0, 2}));
    EXPECT_FALSE(f.Contains({3, 0, 2}));
}

TEST_F(CameraTest, FrustumTurnsWithTheCamera) {
    Camera* camera = MakeCamera();
    camera->transform().SetPosition({100, 0, 0});
    camera->transform().SetEulerAngles({0, 90, 0});  // now looking along +x
    Frustum f = camera->frustum();
    // The first box is now 50 m ahead, the second is off to the side and the third is behind. Had
    // the camera moved without turning, the second would be the one straight ahead.
    EXPECT_TRUE(f.Intersects({{150, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(f.Intersects({{100, 0, 50}, {1, 1, 1}}));
    EXPECT_FALSE(f.Intersects({{50, 0, 0}, {1, 1, 1}}));
}

TEST_F(CameraTest, WorldPointsMapToTheViewportAndScreen) {
    Camera* camera = MakeCamera();
    camera->rect = {0.5f, 0, 0.5f, 1};  // right half: 100 x 200 pixels
    Vector3 ahead = camera->WorldToViewportPoint({0, 0, 10});
    EXPECT_TRUE(ahead.ApproxEquals({0.5f, 0.5f, 10}));
    // Aspect 0.5 with 90 degrees vertically: at distance 10 the view spans y +-10, x +-5.
    Vector3 corner = camera->WorldToViewportPoint({5, 10, 10});
    EXPECT_TRUE(corner.ApproxEquals({1, 1, 10}, 1e-4f));
    // The viewport starts at pixel 100 and is 100 wide, so its middle is 100 + 0.5 * 100 = 150.
    // The z value stays the distance ahead, not a depth between 0 and 1.
    Vector3 pixel = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_TRUE(pixel.ApproxEquals({150, 100, 10}, 1e-3f));
}

TEST_F(CameraTest, TheRayThroughAPointsPixelPassesThroughThePoint) {
    Camera* camera = MakeCamera();
    camera->transform().SetPosition({3, 4, -5});
    camera->transform().SetEulerAngles({20, 30, 0});
    for (Vector3 world : {Vector3{3, 4, 20}, Vector3{10, -2, 15}, Vector3{-4, 8, 30}}) {
        Vector3 pixel = camera->WorldToScreenPoint(world);
        Vector3 origin, direction;
        camera->ScreenPointToRay({pixel.x, pixel.y}, origin, direction);
        Vector3 along = world - origin;
        // The dot product gives the distance along the ray to the spot nearest the point. The sum
        // below comes back to the point only if the direction has length 1, so that is tested too.
        float t = Vector3::Dot(along, direction);
        EXPECT_GT(t, 0) << "ahead of the camera";
        EXPECT_LT((origin + direction * t - world).Magnitude(), 1e-2f);
    }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCameraAndAllAreInDepthOrder) {
    Camera* side = MakeCamera("Side");
    // The camera created first gets the greater depth, so creation order would give the wrong
    // answer below.
    side->depth = 5;
    Camera* main = MakeCamera("Main");
    main->depth = -1;
    EXPECT_EQ(Camera::main(), nullptr) << "no camera is tagged yet";
    main->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, side}));
    // Disabling removes the camera from both lookups even though it keeps its tag.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{side}));
}

TEST_F(CameraTest, RendererWorldBoundsFollowTheTransform) {
    auto* object = CreateGameObject("Box");
    auto* renderer = object->AddComponent<MeshRenderer>(MeshBuilder::Box({2, 2, 4}), Material{});
    object->transform().SetPosition({10, 0, 0});
    object->transform().SetEulerAngles({0, 90, 0});  // the long side now lies along x
    Bounds b = renderer->worldBounds();
    EXPECT_TRUE(b.center.ApproxEquals({10, 0, 0}, 1e-4f));
    // Extents are half sizes: the 2 x 2 x 4 box turned a quarter about y measures 4 x 2 x 2.
    EXPECT_TRUE(b.extents.ApproxEquals({2, 1, 1}, 1e-4f));
    // Turned 45 degrees, a 2 x 2 square reaches sqrt(2) either way.
    object->transform().SetEulerAngles({0, 45, 0});
    // Scale acts along the box's own axes, before the turn, so the length of 4 becomes 2 and the
    // footprint is a 2 x 2 square. Its half diagonal is sqrt(1 + 1).
    object->transform().SetLocalScale({1, 1, 0.5f});
    EXPECT_NEAR(renderer->worldBounds().extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(MeshRenderer::allRenderers(), (std::vector<MeshRenderer*>{renderer}));
    object->SetActive(false);
    EXPECT_TRUE(MeshRenderer::allRenderers().empty()) << "inactive objects are not drawn";
}
