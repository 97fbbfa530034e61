// The small scene-side services: instances, lights, debug lines, captures, screen and device.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/debug_draw.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/system_info.h"

using namespace engine;

namespace {

// The settings, debug lines, device data and capture requests are static, so whatever a test
// leaves in them would reach the next one.
class SceneDataTest : public ::testing::Test {
  protected:
    void TearDown() override {
        RenderSettings::Reset();
        Debug::SetDrawingEnabled(false);
        // An empty set of overrides brings back the machine's own values.
        SystemInfo::Override({});
        SystemInfo::ReportGraphicsDevice("", 0);
        // Taking the requests and dropping the result empties the queue.
        ScreenCapture::TakeRequests();
    }
    Light* MakeLight(LightType type, float intensity) {
        // Every light gets an object of its own, so a test can destroy one without touching the
        // others.
        auto* light = CreateGameObject("Light")->AddComponent<Light>();
        light->type = type;
        light->intensity = intensity;
        return light;
    }
    Runtime runtime;
};

}  // namespace

TEST_F(SceneDataTest, InstancesAreGroupedIntoGroundCells) {
    auto* instances = CreateGameObject("Sleepers")->AddComponent<InstancedMeshRenderer>();
    instances->mesh = MeshBuilder::Box({2, 1, 1});
    instances->cellSize = 100;
    // Added out of cell order on purpose, so that the grouping has to move copies about. They
    // share one z and so differ only in their x cell.
    for (float x : {10.0f, 150.0f, 20.0f, -5.0f})
        instances->matrices.push_back(Matrix4x4::Translate({x, 0, 30}));
    // Has to follow direct edits of the matrices and come before cells() is read, so that the
    // groups are worked out from the new list.
    instances->MarkModified();
    // Cells by floor(x / 100): -5 in cell -1; 10 and 20 in cell 0; 150 in cell 1.
    const auto& cells = instances->cells();
    ASSERT_EQ(cells.size(), 3u);
    // The cells come in ascending order, so index 1 is ground cell 0, with the copies at 10 and
    // 20.
    EXPECT_EQ(cells[1].count, 2u);
    EXPECT_EQ(cells[0].count + cells[1].count + cells[2].count, 4u);
    // The copies are kept once, cell by cell, in the order they were added within a cell.
    std::vector<float> xs;
    // Grouping reorders the public list itself; element (0, 3) of a translation is its x.
    for (const Matrix4x4& m : instances->matrices)
        xs.push_back(m(0, 3));
    EXPECT_EQ(xs, (std::vector<float>{-5, 10, 20, 150}));
    // Cell 0 holds boxes 2 m wide at x = 10 and x = 20.
    EXPECT_TRUE(cells[1].bounds.Min().ApproxEquals({9, -0.5f, 29.5f}));
    // The box reaches 1 m either side in x and 0.5 m in y and z: 10 - 1 = 9 up to 20 + 1 = 21.
    EXPECT_TRUE(cells[1].bounds.Max().ApproxEquals({21, 0.5f, 30.5f}));
    // A cell's first and count mark out a run of the reordered matrices. Each matrix takes the
    // origin to the centre of its copy, which must lie in that cell's bounds.
    for (const auto& cell : cells)
        for (uint32_t i = cell.first; i < cell.first + cell.count; ++i)
            EXPECT_TRUE(cell.bounds.Contains(instances->matrices[i].MultiplyPoint3x4({})));
}

TEST_F(SceneDataTest, TheSunIsTheChosenLightWhileEnabledElseTheBrightestDirectional) {
    // By far the strongest light, so picking by intensity alone would choose it.
    Light* lamp = MakeLight(LightType::Point, 50);
    Light* dim = MakeLight(LightType::Directional, 0.5f);
    Light* bright = MakeLight(LightType::Directional, 1.2f);
    EXPECT_EQ(Light::sun(), bright) << "point lights are never the sun";
    // The chosen light wins although the other directional one is brighter.
    RenderSettings::current().sun = dim;
    EXPECT_EQ(Light::sun(), dim);
    dim->SetEnabled(false);
    EXPECT_EQ(Light::sun(), bright);
    // Destroying the object must also clear the pointer in the settings, or it would be left
    // dangling.
    DestroyImmediate(&dim->gameObject());
    EXPECT_EQ(RenderSettings::current().sun, nullptr) << "no pointer to a destroyed light";
    // The destroyed light leaves the list and the rest keep the order in which they were made.
    EXPECT_EQ(Light::allLights(), (std::vector<Light*>{lamp, bright}));
}

TEST_F(SceneDataTest, DebugLinesLastTheirDurationAndAtLeastOneFrame) {
    Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Debug::Lines().empty()) << "dropped while drawing is off";
    Debug::SetDrawingEnabled(true);
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red);
    Debug::DrawRay({0, 0, 0}, {0, 2, 0}, Color::green, 0.5f);
    ASSERT_EQ(Debug::Lines().size(), 2u);
    EXPECT_EQ(Debug::Lines()[1].end, (Vector3{0, 2, 0}));
    // The red line has no duration and goes at the first end of frame, while the green one has 0.5
    // s to run.
    Debug::EndFrame();
    ASSERT_EQ(Debug::Lines().size(), 1u) << "the one-frame line is gone after its frame";
    // After this quarter second 0.25 s is left and the line stays. The second quarter brings it to
    // exactly 0.5 s, which is enough to drop it.
    runtime.Frame(0.25);
    Debug::EndFrame();
    EXPECT_EQ(Debug::Lines().size(), 1u);
    runtime.Frame(0.25);
    Debug::EndFrame();
    EXPECT_TRUE(Debug::Lines().empty()) << "half a second of real time has passed";
}

TEST_F(SceneDataTest, CaptureRequestsWaitForTheRendererInOrder) {
    ScreenCapture::CaptureScreenshot("ScreenshotFront.png");
    ScreenCapture::CaptureScreenshot("/tmp/b.png");
    EXPECT_TRUE(ScreenCapture::HasRequests());
    // Hands the waiting names over in the order of asking and leaves the queue empty.
    auto taken = ScreenCapture::TakeRequests();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], "ScreenshotFront.png");
    EXPECT_FALSE(ScreenCapture::HasRequests());
}

TEST_F(SceneDataTest, SystemInfoReportsTheMachineUnlessOverridden) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_GE(SystemInfo::processorCount(), 1);
    SystemInfo::Override(
        {.systemMemorySize = 1500, .graphicsMemorySize = 256, .processorCount = 8});
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1500);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 256);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    // Fields left unset count as not overridden. Each Override() replaces the whole earlier set,
    // so the 1500 does not survive.
    SystemInfo::Overrides only_processors;
    only_processors.processorCount = 2;
    SystemInfo::Override(only_processors);
    EXPECT_EQ(SystemInfo::processorCount(), 2);
    EXPECT_NE(SystemInfo::systemMemorySize(), 1500) << "the earlier overrides are cleared";
}

TEST_F(SceneDataTest, ASoftwareRendererHasAllOfSystemMemoryAsGraphicsMemory) {
    struct Case {
        const char* device;
        int reported;  // megabytes the driver says it has
        bool software;
    };
    // One hardware row also reports 0 and must stay at 0: a missing figure does not make a device
    // a software one, only its name does.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, true},
        {"softpipe", 0, true},
        {"Google SwiftShader", 0, true},
        {"Software Rasterizer", 0, true},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 6144, false},
        {"Mali-G52", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        SystemInfo::ReportGraphicsDevice(c.device, c.reported);
        EXPECT_EQ(SystemInfo::graphicsDeviceIsSoftware(), c.software);
        EXPECT_EQ(SystemInfo::graphicsMemorySize(),
                  c.software ? SystemInfo::systemMemorySize() : c.reported);
    }
    // Reports a software device again, as the last row was not one, so the override has to beat
    // the use of system memory.
    SystemInfo::ReportGraphicsDevice("llvmpipe", 0);
    SystemInfo::Overrides graphics_only;
    graphics_only.graphicsMemorySize = 128;
    SystemInfo::Override(graphics_only);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 128) << "an override still wins";
}
