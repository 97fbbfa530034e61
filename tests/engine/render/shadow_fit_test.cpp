/*
 * Fits a sun shadow map to a 1600 x 900 camera and checks the resulting matrix by pushing world
 * points through it. The fixture sets the screen size before any view is fitted and keeps the
 * runtime and the camera for the whole test. The tests place the camera, call FitSunShadow, and
 * look at where view corners, tall casters and the world origin land in clip space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_fit.h"

using namespace engine;

namespace {

class ShadowFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The 16:9 size has to match the aspect ratio that ViewCorner works out by hand, or its
        // corners would not be the camera's.
        Screen::Report(1600, 900, 96);
        camera = CreateGameObject("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 60;
        camera->nearClipPlane = 0.5f;
    }
    void TearDown() override { Screen::Report(1280, 720, 96); }

    // Corners of the camera's view up to `distance`, in the map's clip space.
    static bool Inside(const Vector3& clip) {
        // The extra 0.0001 lets a point that lies exactly on the map's edge pass in spite of float
        // rounding.
        return std::fabs(clip.x) <= 1.0001f && std::fabs(clip.y) <= 1.0001f &&
               std::fabs(clip.z) <= 1.0001f;
    }
    // sx and sy are -1 or 1 and pick the corner. Half of the 60 degree field of view gives the
    // half height: at distance 80 that is about 46.2, and the half width is 16/9 of it, about
    // 82.1.
    Vector3 ViewCorner(float distance, float sx, float sy) const {
        float half_h = distance * std::tan(30 * Mathf::Deg2Rad);
        float half_w = half_h * 1600.0f / 900.0f;
        return camera->transform().TransformPoint({sx * half_w, sy * half_h, distance});
    }

    Runtime runtime;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(ShadowFitTest, TheMapHoldsTheNearPartOfTheViewForAnySunAndHeading) {
    const Vector3 suns[] = {
        {0, -1, 0}, Vector3{0.5f, -1, 0.3f}.Normalized(), Vector3{-1, -0.2f, 0}.Normalized()};
    for (float heading : {0.0f, 90.0f, 215.0f}) {
        camera->transform().SetPosition({100, 20, -40});
        camera->transform().SetEulerAngles({15, heading, 0});
        for (const Vector3& sun : suns) {
            SunShadowView view = FitSunShadow(*camera, 80, sun, 1024);
            // The depths are the near plane, the middle and the full shadow distance of 80, so
            // both ends of the covered range are tested.
            for (float d : {0.5f, 40.0f, 80.0f})
                for (float sx : {-1.0f, 1.0f})
                    for (float sy : {-1.0f, 1.0f})
                        EXPECT_TRUE(
                            Inside(view.viewProjection.MultiplyPoint(ViewCorner(d, sx, sy))))
                            << "heading " << heading << " depth " << d;
        }
    }
}

TEST_F(ShadowFitTest, CastersTowardsTheSunAreStillInTheMap) {
    camera->transform().SetPosition({0, 2, 0});
    // The last argument, 300, exceeds the 200 m height of the mast tested below.
    SunShadowView view = FitSunShadow(*camera, 50, Vector3::down, 512, 300);
    // A tall mast 200 m above the view still shades it.
    EXPECT_TRUE(Inside(view.viewProjection.MultiplyPoint({0, 200, 25})));
    // The light looks down: higher points are nearer the light.
    float high = view.viewProjection.MultiplyPoint({0, 100, 25}).z;
    float low = view.viewProjection.MultiplyPoint({0, 0, 25}).z;
    EXPECT_LT(high, low);
}

TEST_F(ShadowFitTest, TheMapKeepsItsSizeAsTheCameraTurnsAndMovesInWholeTexels) {
    camera->transform().SetEulerAngles({0, 10, 0});
    SunShadowView a = FitSunShadow(*camera, 60, Vector3{0.3f, -1, 0.2f}.Normalized(), 1024);
    camera->transform().SetEulerAngles({0, 130, 0});
    SunShadowView b = FitSunShadow(*camera, 60, Vector3{0.3f, -1, 0.2f}.Normalized(), 1024);
    // A size that changed with the heading would make shadow edges crawl as the camera turns.
    EXPECT_FLOAT_EQ(a.texelSize, b.texelSize);
    // The world origin falls on a texel corner: its map coordinate is a whole number of texels.
    for (const SunShadowView& v : {a, b}) {
        Vector3 o = v.viewProjection.MultiplyPoint({0, 0, 0});
        // Clip space spans 2 units over 1024 texels, so one unit is 512 texels.
        float texels = o.x * 512;
        EXPECT_NEAR(texels, std::round(texels), 2e-3f);
    }
}
