// Draws small scenes offscreen and looks at the pictures. Skipped, with the reason, only on a
// machine where no OpenGL context can be made at all.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/drawn_window.h"
#include "engine/platform/game_loop.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/screen_capture.h"
#include "engine/render/system_info.h"
#include "engine/resources/resources.h"
#include "engine/sky/sky.h"
#include "tests/support/png_picture.h"

using namespace engine;
using testing_support::Picture;

namespace {

constexpr int kWidth = 320, kHeight = 180;

// Gives each test a fresh runtime and offscreen window. A scene is built with the Make helpers,
// drawn by Shoot and judged by the pixels and statistics of its last frame. Quality and render
// settings are static and would outlive a test, so TearDown puts them back.
class OffscreenRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view = std::make_unique<DrawnWindow>(runtime,
                                             DrawnWindowOptions{kWidth, kHeight, true, false});
        // A machine without OpenGL skips the test, while another failure to get ready fails it.
        // GTEST_SKIP leaves SetUp at once and the test body does not run, but TearDown still does.
        if (view->failure() == DrawnWindow::Failure::NoWindow)
            GTEST_SKIP() << "no OpenGL context can be made on this machine";
        ASSERT_TRUE(view->ready()) << view->failureText();
        RenderSettings::Reset();
    }
    void TearDown() override {
        view.reset();
        QualitySettings::Reset();
        RenderSettings::Reset();
    }

    // Angles are in degrees. Unturned, the camera looks along +z, and a positive x tips it down:
    // {90, 0, 0} looks straight down, {-35, 180, 0} upwards and back along -z.
    Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
        auto* object = CreateGameObject("Camera");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
    // Returns the renderer so that a test can still change this box's own material, as the scaling
    // test does to make it unlit.
    MeshRenderer* MakeBox(const Vector3& at, const Vector3& size, const Color& color) {
        auto* object = CreateGameObject("Box");
        object->transform().SetPosition(at);
        Material m;
        m.color = color;
        return object->AddComponent<MeshRenderer>(MeshBuilder::Box(size), m);
    }
    // A directional light needs only a rotation, so no position is set: {0, 0, 0} shines along +z
    // and {60, 0, 0} falls at 60 degrees to the ground. Shadows start switched on; a test that
    // wants none clears the flag on the returned light.
    Light* MakeSun(const Vector3& euler) {
        auto* object = CreateGameObject("Sun");
        object->transform().SetEulerAngles(euler);
        auto* sun = object->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->shadows = true;
        return sun;
    }

    // Runs a few frames, the last one captured, and reads the file back.
    Picture Shoot(const std::string& name) {
        // The process id keeps runs from other checkouts on this machine off each other's pictures.
        auto path = std::filesystem::path(::testing::TempDir()) /
                    ("railmoor_" + name + "_" + std::to_string(::getpid()) + ".png");
        // A picture left by an earlier shot of the same name would otherwise be read back as this
        // one if the capture wrote nothing.
        std::filesystem::remove(path);
        RunLoop(runtime, &view->window(), 2, Pacing::FixedSteps);
        // This only asks for the capture; the picture is taken during the frame run next, so the
        // request has to come before that frame.
        ScreenCapture::CaptureScreenshot(path.string());
        // The captured frame is also the last one run, so RenderStats::last and the renderer's
        // sizes, read after Shoot, describe the picture it returned.
        RunLoop(runtime, &view->window(), 1, Pacing::FixedSteps);
        // OpenGL holds an error until it is asked for, so one raised in an earlier frame can still
        // show up here.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        Picture picture = Picture::Read(path);
        std::filesystem::remove(path);
        return picture;
    }

    // Declared before view, which is built on it: members are destroyed in reverse order, so the
    // runtime outlives the window even without TearDown's reset.
    Runtime runtime;
    std::unique_ptr<DrawnWindow> view;
};

}  // namespace

TEST_F(OffscreenRenderTest, TestSceneBecomesAPictureWithMoreThanOneColour) {
    RenderSettings::current().fog = true;
    MakeSun({50, -30, 0});
    // The box's centre is 2 m lower and 12 m ahead, atan(2 / 12) = 9.5 degrees down, so a tilt of
    // 10 degrees puts it almost exactly in the middle of the picture.
    MakeCamera({0, 3, -12}, {10, 0, 0});
    auto* ground = CreateGameObject("Ground");
    Material grass;
    grass.color = {0.3f, 0.5f, 0.2f, 1};
    ground->AddComponent<MeshRenderer>(MeshBuilder::Plane(200, 200, 4, 4), grass);
    MakeBox({0, 1, 0}, {2, 2, 2}, {0.7f, 0.2f, 0.15f, 1});
    auto* post = CreateGameObject("Post");
    post->transform().SetPosition({3, 1.5f, 1});
    // Sixteen sides take 32 triangles round the wall and 16 on each end, which makes the 64
    // counted below.
    post->AddComponent<MeshRenderer>(MeshBuilder::Cylinder(0.3f, 3, 16), Material{});

    Picture picture = Shoot("scene");
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    std::set<unsigned> colours;
    // Red, green and blue are packed into one number and alpha is dropped, so the set counts
    // distinct visible colours. A frame that was only cleared would give one.
    for (size_t i = 0; i < picture.rgba.size(); i += 4)
        colours.insert(static_cast<unsigned>(picture.rgba[i]) << 16 |
                       static_cast<unsigned>(picture.rgba[i + 1]) << 8 | picture.rgba[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "sky gradient, lit faces and ground";
    // Sky at the top, the red box in the middle, grass at the bottom.
    const unsigned char* sky = picture.At(kWidth / 2, 2);
    const unsigned char* box = picture.At(kWidth / 2, kHeight / 2);
    const unsigned char* grass_px = picture.At(10, kHeight - 3);
    EXPECT_GT(sky[2], sky[0]) << "the sky is blue";
    EXPECT_GT(box[0], box[1] + 40) << "the box is red";
    EXPECT_GT(grass_px[1], grass_px[0]) << "the ground is green";

    const RenderStats& stats = RenderStats::last();
    EXPECT_EQ(stats.visibleRenderers, 3);
    // These are lower bounds because a shadow pass adds its own draws and triangles to the same
    // counts. The culling test drops to level 0 so that it can compare exactly.
    EXPECT_GE(stats.drawCalls, 3);
    // 32 ground triangles, 12 of the box and 64 of the post are all in view.
    EXPECT_GE(stats.triangles, 32 + 12 + 64);
}

TEST_F(OffscreenRenderTest, WhatIsOutOfViewIsNotDrawn) {
    QualitySettings::SetQualityLevel(0);  // no shadow pass: every triangle counted is the camera's
    MakeSun({50, 0, 0});
    MakeCamera({0, 0, 0}, {0, 0, 0});
    // One box ahead, one behind the camera and one too far away cover both reasons for leaving a
    // renderer out.
    MakeBox({0, 0, 10}, Vector3::one, Color::white);
    MakeBox({0, 0, -10}, Vector3::one, Color::white);
    MakeBox({0, 0, 5000}, Vector3::one, Color::white);  // beyond every draw distance
    // The picture is not looked at; Shoot is called for the frames that fill the statistics.
    Shoot("culling");
    const RenderStats& stats = RenderStats::last();
    EXPECT_EQ(stats.visibleRenderers, 1);
    EXPECT_EQ(stats.culledRenderers, 2);
    // Six faces of two triangles: exactly the one box that is in view.
    EXPECT_EQ(stats.triangles, 12);
}

TEST_F(OffscreenRenderTest, TheSunCastsShadowsFromQualityThreeUp) {
    // A 2 m box floats 6 m above the ground; the sun, 60 degrees up and shining towards +z,
    // throws its shadow between 1.9 m and 5 m further along z. The camera looks straight down
    // with +z towards the top of the picture: 90 rows cover 11.5 m at the ground.
    auto* ground = CreateGameObject("Ground");
    ground->AddComponent<MeshRenderer>(MeshBuilder::Plane(100, 100), Material{});
    MakeBox({0, 6, 0}, {2, 2, 2}, Color::white);
    MakeSun({60, 0, 0});
    MakeCamera({0, 20, 0}, {90, 0, 0});
    // 27 rows up is 27 x 11.5 / 90 = 3.45 m along z, well inside the shadow. The box itself does
    // not hide that spot: its top, 13 m below the camera, covers the ground only to 20 / 13 = 1.5
    // m from the middle, about 12 rows. 60 rows down is 7.7 m the other way, in the open.
    const int shadow_row = kHeight / 2 - 27, open_row = kHeight / 2 + 60;

    QualitySettings::SetQualityLevel(5);
    Picture with = Shoot("shadow_on");
    // Only the sky's ambient light reaches the shadow.
    EXPECT_LT(with.Luminance(kWidth / 2, shadow_row), 0.7f * with.Luminance(kWidth / 2, open_row));

    // The same two spots must match once the shadow pass is gone; otherwise the dark row above
    // could come from uneven lighting of the ground and not from the shadow.
    QualitySettings::SetQualityLevel(0);
    Picture without = Shoot("shadow_off");
    EXPECT_NEAR(without.Luminance(kWidth / 2, shadow_row), without.Luminance(kWidth / 2, open_row),
                6);
}

TEST_F(OffscreenRenderTest, MultisamplingNeverExceedsTheRequestAndIsOffOnASoftwareRasteriser) {
    MakeCamera({0, 0, 0}, {0, 0, 0});
    MakeBox({0, 0, 10}, Vector3::one, Color::white);
    for (int level : {0, 3, 4, 5}) {
        SCOPED_TRACE(level);
        QualitySettings::SetQualityLevel(level);
        // One plain frame is enough, as only the sample count is read and no picture is needed.
        RunLoop(runtime, &view->window(), 1, Pacing::FixedSteps);
        // A driver may grant fewer samples than were asked for, so on real graphics hardware only
        // the upper limit can be checked. On a software rasteriser the count must be 0 whatever
        // the level asks for.
        if (SystemInfo::graphicsDeviceIsSoftware())
            EXPECT_EQ(view->renderer().frameSamples(), 0) << SystemInfo::graphicsDeviceName();
        else
            EXPECT_LE(view->renderer().frameSamples(), QualitySettings::antiAliasing());
    }
}

TEST_F(OffscreenRenderTest, TheLowestLevelsDrawTheSceneSmallerAndStretchItToTheScreen) {
    Camera* camera = MakeCamera({0, 0, -6}, {0, 0, 0});
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    // The scene has no light, so the box is unlit to show its own red. Its near face is 5 m away
    // and reaches about 31 rows either side of the middle, which keeps the centre pixel far from
    // edges that the stretching may blur.
    MakeBox({0, 0, 0}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1})->material.unlit = true;
    for (int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        QualitySettings::SetQualityLevel(level);
        Picture p = Shoot("scale");
        float scale = QualitySettings::Level(level).renderScale;
        // The scene's size is the window's times the level's scale, rounded to the nearest pixel:
        // a scale of 0.75 would give 240 x 135. The screenshot shows the stretched result, so its
        // own size must stay 320 x 180 at each level.
        EXPECT_EQ(view->renderer().sceneWidth(), static_cast<int>(std::lround(kWidth * scale)));
        EXPECT_EQ(view->renderer().sceneHeight(), static_cast<int>(std::lround(kHeight * scale)));
        ASSERT_EQ(p.width, kWidth);
        ASSERT_EQ(p.height, kHeight);
        // The box stays where it was, filling the middle; the corners stay black.
        const unsigned char* centre = p.At(kWidth / 2, kHeight / 2);
        EXPECT_GT(centre[0], 150);
        EXPECT_LT(centre[1], 60);
        EXPECT_LT(p.Luminance(2, 2), 5);
        EXPECT_LT(p.Luminance(kWidth - 3, kHeight - 3), 5);
    }
}

TEST_F(OffscreenRenderTest, AFrameWithoutACameraIsNotMultisampled) {
    // No camera is made, so even at level 5 there is nothing to smooth and the frame must not ask
    // for samples.
    QualitySettings::SetQualityLevel(5);
    RunLoop(runtime, &view->window(), 1, Pacing::FixedSteps);
    EXPECT_EQ(view->renderer().frameSamples(), 0);
}

TEST_F(OffscreenRenderTest, CamerasDrawIntoTheirOwnPartOfTheScreenInDepthOrder) {
    Camera* left = MakeCamera({0, 0, 0}, {0, 0, 0});
    // A rect is x, y, width and height as fractions of the screen. The halves meet at column 160,
    // and the inset covers columns 80 to 240 and rows 45 to 135, over parts of both.
    left->rect = {0, 0, 0.5f, 1};
    left->clearFlags = Camera::ClearFlags::SolidColor;
    left->backgroundColor = {1, 0, 0, 1};
    Camera* right = MakeCamera({0, 0, 0}, {0, 0, 0});
    right->rect = {0.5f, 0, 0.5f, 1};
    right->clearFlags = Camera::ClearFlags::SolidColor;
    right->backgroundColor = {0, 0, 1, 1};
    // Drawn last, over the middle of the screen.
    Camera* inset = MakeCamera({0, 0, 0}, {0, 0, 0});
    inset->rect = {0.25f, 0.25f, 0.5f, 0.5f};
    inset->clearFlags = Camera::ClearFlags::SolidColor;
    inset->backgroundColor = {0, 1, 0, 1};
    inset->depth = 1;
    // The halves do not overlap, so they can share a depth. The inset needs the higher one:
    // cameras draw in rising depth, and a half drawn after it would clear over its green.
    left->depth = right->depth = 0;

    Picture p = Shoot("viewports");
    // Exact values can be compared because the scene holds nothing but cameras: each pixel is a
    // clear colour whose channels are 0 or 1, stored as 0 or 255.
    auto expect = [&](int x, int row, unsigned char r, unsigned char g, unsigned char b) {
        const unsigned char* px = p.At(x, row);
        EXPECT_EQ(px[0], r) << x << "," << row;
        EXPECT_EQ(px[1], g) << x << "," << row;
        EXPECT_EQ(px[2], b) << x << "," << row;
    };
    expect(10, 10, 255, 0, 0);
    expect(kWidth - 10, kHeight - 10, 0, 0, 255);
    expect(kWidth / 2, kHeight / 2, 0, 255, 0);
}

TEST_F(OffscreenRenderTest, TexturesComeFromTheAssetsFolder) {
    auto root = std::filesystem::path(::testing::TempDir()) /
                ("railmoor_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "textures");
    std::vector<unsigned char> teal;
    for (int i = 0; i < 4 * 4; ++i)
        teal.insert(teal.end(), {30, 190, 200, 255});
    // Width, height and channel count are all 4, and the closing 16 is the length of a row in
    // bytes, 4 pixels of 4 channels. A failed write ends the test here, before the resource root
    // has been changed.
    ASSERT_TRUE(stbi_write_png((root / "textures" / "teal.png").string().c_str(), 4, 4, 4,
                               teal.data(), 16));
    auto previous = Resources::Root();
    Resources::SetRoot(root);
    MakeCamera({0, 0, -3}, {0, 0, 0});
    Material painted;
    painted.texture = "textures/teal";  // the extension is found
    painted.unlit = true;
    auto* object = CreateGameObject("Board");
    object->AddComponent<MeshRenderer>(MeshBuilder::Box({4, 4, 0.1f}), painted);
    Picture p = Shoot("texture");
    // The root is static and would carry over into later tests, so it is put back before the
    // checks. The folder may go only now, after Shoot has drawn with the texture from it.
    Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
    const unsigned char* px = p.At(kWidth / 2, kHeight / 2);
    // The file's teal has 190 - 30 = 160 more green than red, so a margin of 80 leaves room for
    // filtering, while white would give no difference at all.
    EXPECT_GT(px[1], px[0] + 80) << "teal, not the white of a missing texture";
    EXPECT_GT(px[2], px[0] + 80);
}

TEST_F(OffscreenRenderTest, ParticlesAreQuadsFacingTheCamera) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    auto* object = CreateGameObject("Glow");
    // The object is inactive while its fields are set, so playOnAwake is already false when it
    // becomes active and the single particle comes from Emit alone.
    object->SetActive(false);
    auto* glow = object->AddComponent<ParticleSystem>();
    glow->playOnAwake = false;
    // With no speed and no cone radius the particle stays where the object is, in the middle of
    // the view, and a lifetime of 100 keeps it alive through Shoot's frames.
    glow->startSpeed = 0;
    glow->startLifetime = 100;
    glow->startSize = 3;
    glow->coneRadius = 0;
    glow->blend = BlendMode::Additive;
    object->SetActive(true);
    glow->Emit(1);
    Picture p = Shoot("particles");
    EXPECT_GT(p.Luminance(kWidth / 2, kHeight / 2), 200) << "the dot's bright middle";
    // At 10 m the 90 rows from the middle to the edge span about 5.8 m, so a radius of 1.5 m is
    // some 23 pixels and 60 is well outside.
    EXPECT_LT(p.Luminance(kWidth / 2 + 60, kHeight / 2), 5) << "beyond its 1.5 m radius";
    EXPECT_LT(p.Luminance(5, 5), 5);
    const RenderStats& stats = RenderStats::last();
    EXPECT_EQ(stats.particles, 1);
    // One quad is two triangles, and nothing else is in the scene.
    EXPECT_EQ(stats.triangles, 2);
}

namespace {

struct SkyShot {
    // The brightness figures run from 0 to 255. blueOverRed divides the picture's total blue by
    // its total red, so a grey sky gives 1 and a blue one more.
    float meanLuma = 0, brightest = 0, blueOverRed = 0;
    int brightSpots = 0;  // pixels far above their neighbourhood: stars
};

// Reduces a sky picture to a few figures, so that hours and weathers can be compared without
// relying on single pixels. A border two pixels wide is left out, because the search for stars
// reads neighbours two pixels away on each side.
SkyShot LookAt(const Picture& p) {
    SkyShot s;
    auto luma = [&](int x, int y) {
        const unsigned char* c = p.At(x, y);
        return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2];
    };
    // The totals are doubles because 316 x 176 pixels of up to 255 add up to about 14 million,
    // where a float has no bits left for fractions.
    double sum = 0, blue = 0, red = 0;
    for (int y = 2; y < p.height - 2; ++y)
        for (int x = 2; x < p.width - 2; ++x) {
            float l = luma(x, y);
            sum += l;
            blue += p.At(x, y)[2];
            red += p.At(x, y)[0];
            s.brightest = std::max(s.brightest, l);
            // A star is small, so its neighbours two pixels off are still dark sky: 200 among
            // neighbours of 10 counts, since 200 > 50. A pixel inside a wide bright area has
            // neighbours as bright as itself and does not.
            float around = (luma(x - 2, y) + luma(x + 2, y) + luma(x, y - 2) + luma(x, y + 2)) / 4;
            s.brightSpots += l > around + 40 ? 1 : 0;
        }
    s.meanLuma = static_cast<float>(sum / ((p.width - 4) * (p.height - 4)));
    // A picture without any red is divided by 1, not by 0.
    s.blueOverRed = static_cast<float>(blue / std::max(red, 1.0));
    return s;
}

}  // namespace

TEST_F(OffscreenRenderTest, TheSkyShowsTheHourAndTheClouds) {
    MakeSun({50, -30, 0});
    MakeCamera({0, 2, 0}, {-35, 180, 0});  // looking up towards the south
    auto* sky = CreateGameObject("Sky")->AddComponent<Sky>();
    sky->cycle.dayLengthMinutes = 0;

    sky->cycle.SetHour(12);
    const SkyShot noon = LookAt(Shoot("sky_noon"));
    sky->cycle.SetHour(0.5f);
    const SkyShot night = LookAt(Shoot("sky_night"));
    // Back to noon, so that the cloud cover is what differs from the first shot.
    sky->cycle.SetHour(12);
    sky->weather.SetCloudCover(CloudCover::Overcast);
    sky->weather.Settle();
    const SkyShot overcast = LookAt(Shoot("sky_overcast"));

    EXPECT_GT(noon.blueOverRed, 1.2f) << "a blue noon sky";
    EXPECT_LT(night.meanLuma, noon.meanLuma * 0.2f) << "a dark night sky";
    EXPECT_GT(night.brightSpots, 10) << "stars";
    // With no spots by day, the night's count can be put down to stars and not to noise or
    // gradients in the sky.
    EXPECT_EQ(noon.brightSpots, 0);
    EXPECT_LT(overcast.blueOverRed, noon.blueOverRed - 0.2f) << "grey cloud over the blue";
    // Overcast must still look like day. A black picture has a blueOverRed of 0 and would pass the
    // check above on its own.
    EXPECT_GT(overcast.meanLuma, night.meanLuma * 3);
}

// The lit program is built without the parts a draw does not use; each part, switched on
// alone, must still change the ball in the middle of the picture the way it should.
TEST_F(OffscreenRenderTest, EachShadingPartShowsOnlyWhenItIsOn) {
    Camera* camera = MakeCamera({0, 0, -6}, {0, 0, 0});
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    Light* sun = MakeSun({0, 0, 0});  // shining along +z, from behind the camera
    sun->shadows = false;
    auto* ball = CreateGameObject("Ball")->AddComponent<MeshRenderer>(
        MeshBuilder::Sphere(1.5f, 32, 16), Material{});
    auto* lamp = CreateGameObject("Lamp");
    // The ball's nearest point is at z = -1.5, so the lamp hangs 1 m in front of it, well within
    // its range of 5, and lights the side that the camera sees.
    lamp->transform().SetPosition({0, 0, -2.5f});
    lamp->AddComponent<Light>()->range = 5;

    // Each case is shot twice from the same starting state. set runs for both shots and may
    // prepare the scene in both; only what depends on its argument tells them apart. shows then
    // compares the centre pixels, off first.
    struct Case {
        const char* part;
        std::function<void(bool on)> set;
        std::function<bool(const unsigned char* off, const unsigned char* on)> shows;
    };
    auto luma = [](const unsigned char* p) {
        return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
    };
    const Case cases[] = {
        {"mesh colours",
         [&](bool on) {
             // The red colours are in the mesh for both shots, so the off shot also proves that
             // they are ignored without the flag. They stay there for the later cases too, as the
             // loop resets the material but not the mesh.
             ball->mesh->colors.assign(ball->mesh->vertexCount(), Color::red);
             ball->mesh->MarkModified();
             ball->material.useVertexColor = on;
         },
         [](auto off, auto on) { return on[0] > on[1] + 80 && std::abs(off[0] - off[1]) < 20; }},
        {"highlight",
         [&](bool on) {
             // A dark grey leaves room above the diffuse light. A white ball facing the sun could
             // already be near full brightness, and the highlight would then add too little to
             // notice.
             ball->material.color = {0.3f, 0.3f, 0.3f, 1};
             ball->material.smoothness = on ? 0.9f : 0;
         },
         [&](auto off, auto on) { return luma(on) > luma(off) + 30; }},
        {"lamp",
         [&](bool on) {
             // The sun would light the same side of the ball and hide much of the lamp's effect,
             // so it is off in both shots.
             sun->gameObject().SetActive(false);
             lamp->SetActive(on);
         },
         [&](auto off, auto on) { return luma(on) > luma(off) + 60; }},
        {"unlit",
         [&](bool on) {
             // Without the sun the lit ball has only ambient light, while the unlit one shows its
             // full colour.
             sun->gameObject().SetActive(false);
             ball->material.unlit = on;
         },
         [&](auto off, auto on) { return luma(on) > luma(off) + 60; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        std::array<std::array<unsigned char, 3>, 2> centre{};
        for (bool on : {false, true}) {
            // The material, sun and lamp go back to a common start before each shot, so that a
            // case does not inherit the sun or material of the one before.
            ball->material = Material{};
            sun->gameObject().SetActive(true);
            lamp->SetActive(false);
            c.set(on);
            Picture p = Shoot(std::string("part_") + (on ? "on" : "off"));
            // The picture is gone at the end of this pass, so its three bytes are copied out. The
            // flag is the index: false fills entry 0, true entry 1.
            std::copy_n(p.At(kWidth / 2, kHeight / 2), 3, centre[on].begin());
        }
        // The message converts each channel to int, as a stream would print an unsigned char as a
        // character.
        EXPECT_TRUE(c.shows(centre[0].data(), centre[1].data()))
            << "off " << int{centre[0][0]} << "," << int{centre[0][1]} << "," << int{centre[0][2]}
            << " on " << int{centre[1][0]} << "," << int{centre[1][1]} << "," << int{centre[1][2]};
    }
}

// Each fog mode tints the far ball towards the fog's colour; without fog it stays grey.
TEST_F(OffscreenRenderTest, EveryFogModeTintsTheFarBall) {
    Camera* camera = MakeCamera({0, 0, -6}, {0, 0, 0});
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    MakeSun({0, 0, 0})->shadows = false;
    CreateGameObject("Ball")->AddComponent<MeshRenderer>(MeshBuilder::Sphere(1.5f, 32, 16),
                                                         Material{});
    RenderSettings& settings = RenderSettings::current();
    settings.fogColor = Color::blue;
    // The ball's nearest point is 4.5 m from the camera, past the linear fog's end at 2. At
    // density 1 the usual exponential leaves e^-4.5, about 1 %, of the ball's own colour, and the
    // squared form even less, so all three modes should come out almost pure blue.
    settings.fogStartDistance = 0.5f;
    settings.fogEndDistance = 2;
    settings.fogDensity = 1;
    struct Case {
        bool fog;
        FogMode mode;
    };
    // The first case is the control: with fog off the ball must stay grey despite the blue
    // settings above.
    for (Case c : {Case{false, FogMode::Linear}, Case{true, FogMode::Linear},
                   Case{true, FogMode::Exponential}, Case{true, FogMode::ExponentialSquared}}) {
        // The trace is one number: its tens digit tells whether fog is on, its last digit the
        // mode.
        SCOPED_TRACE(static_cast<int>(c.mode) + (c.fog ? 1 : 0) * 10);
        settings.fog = c.fog;
        settings.fogMode = c.mode;
        Picture picture = Shoot("fog");
        const unsigned char* px = picture.At(kWidth / 2, kHeight / 2);
        if (c.fog)
            EXPECT_GT(int{px[2]}, px[0] + 100) << int{px[0]} << "," << int{px[2]};
        else
            EXPECT_LT(std::abs(px[2] - px[0]), 30) << int{px[0]} << "," << int{px[2]};
    }
}
