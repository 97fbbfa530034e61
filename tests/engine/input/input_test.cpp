/*
 * Checks how key, button, stick and touch events turn into per-frame state and smoothed axis
 * values, and how axis mappings are read from JSON text and written back. Input is reached through
 * static calls, so its state carries over from test to test, while each test gets a fresh Runtime.
 * The fixture therefore releases everything and reloads the default axes first, and releases again
 * at the end. Most tests make a change with a Set call, run a frame, then read what that frame
 * produced.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/axes_text.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
  protected:
    // The frame comes last so that the releases take effect here, and no key edge from an earlier
    // test shows up in the first frame of this one.
    void SetUp() override {
        Input::ReleaseAll();
        Input::LoadDefaultAxes();
        runtime.Frame(0.02);
    }
    void TearDown() override { Input::ReleaseAll(); }
    Runtime runtime;
};

TEST_F(InputTest, PackagedMappingHasEveryAxisTheDriverUses) {
    std::vector<std::string> names;
    for (const auto& a : Input::Axes())
        names.push_back(a.name);
    // Only presence is checked, so the mapping may hold further axes: a later test counts seven
    // entries against these six names.
    for (const char* axis : {"Vertical", "Brake", "Camera", "Horn", "Bell", "SafeBrake"})
        EXPECT_NE(std::find(names.begin(), names.end(), axis), names.end()) << axis;
}

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Input::SetKey("h", true);
    runtime.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyDown("h"));
    EXPECT_TRUE(Input::GetKey("h"));
    // No key event comes before this frame, so the down edge must clear by itself while the key
    // still counts as held.
    runtime.Frame(0.02);
    EXPECT_FALSE(Input::GetKeyDown("h"));
    EXPECT_TRUE(Input::GetKey("h"));
    Input::SetKey("h", false);
    runtime.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyUp("h"));
    EXPECT_FALSE(Input::GetKey("h"));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeen) {
    Input::SetKey("c", true);
    // Press and release both arrive before a frame runs. The press is reported in the first frame
    // and the release in the next, so neither edge is lost.
    Input::SetKey("c", false);
    runtime.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyDown("c"));
    runtime.Frame(0.02);
    EXPECT_TRUE(Input::GetKeyUp("c"));
}

TEST_F(InputTest, KeyboardAxisRampsAtItsSensitivityAndFallsBackWithGravity) {
    Input::SetKey("w", true);
    runtime.Frame(0.1);  // sensitivity 3: 0.3 per 0.1 s
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1);
    // Ten more steps of 0.3 would take the ramp to 3.3, so this also checks the limit at 1.
    runtime.RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    Input::SetKey("w", false);
    // Both changes fall in one frame. The value drops from 1 to 0 and then moves 3 * 0.1 the other
    // way, giving -0.3; without the snap it would still be positive.
    Input::SetKey("s", true);
    runtime.Frame(0.1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.3f, 1e-5f) << "reversing snaps through zero";
    Input::SetKey("s", false);
    // Gravity has to bring -0.3 back to exactly 0 within these two frames, without overshooting.
    runtime.RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputTest, ControllerStickBeyondTheDeadZoneDrivesTheAxis) {
    // Ten frames are run so that even a slow drift would have become visible.
    Input::SetControllerAxis("lefty", -0.1f);  // inside the dead zone
    runtime.RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    // The sign flips because the axis is inverted, and the full 0.6 comes through: the dead zone
    // cuts off small values but does not rescale larger ones.
    Input::SetControllerAxis("lefty", -0.6f);  // stick pushed up
    runtime.RunFrames(10, 0.1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.6f, 1e-5f);
}

TEST_F(InputTest, BadMappingKeepsTheOldOneWithOneErrorLine) {
    LogCapture capture;
    // The first text is valid JSON with an unusable axis entry, the second is not JSON at all.
    // Each adds one error, hence two in total.
    EXPECT_FALSE(Input::LoadAxes("{\"axes\": [{\"nom\": 1}]}"));
    EXPECT_FALSE(Input::LoadAxes("not json"));
    EXPECT_EQ(capture.ErrorCount(), 2);
    EXPECT_EQ(Input::Axes().size(), 7u);
}

// Returns null when no axis has the name. The pointer leads into the current bindings, so look it
// up again after every LoadAxes.
const Input::AxisBinding* Binding(std::string_view name) {
    for (const auto& a : Input::Axes())
        if (a.name == name)
            return &a;
    return nullptr;
}

// A rate out of range costs only that rate: the mapping still loads, one error names the axis and
// member, and the default stands in.
TEST_F(InputTest, RatesOutsideSaneRangesAreRefusedAndKeepTheirDefaults) {
    struct Case {
        const char* member;
        const char* value;
    };
    for (const Case& c :
         {Case{"sensitivity", "-3"}, Case{"sensitivity", "0"}, Case{"sensitivity", "1e30"},
          Case{"sensitivity", "1e300"}, Case{"gravity", "-1"}, Case{"gravity", "5000"},
          Case{"dead", "1.5"}, Case{"dead", "-0.1"}}) {
        SCOPED_TRACE(std::string(c.member) + " " + c.value);
        LogCapture capture;
        // For the first case this builds {"axes": [{"name": "Vertical", "positive_keys": ["w"],
        // "sensitivity": -3}]}. The value goes in without quotes, so it is read as a number.
        const std::string mapping = std::string(R"({"axes": [{"name": "Vertical", )") +
                                    R"("positive_keys": ["w"], ")" + c.member + "\": " + c.value +
                                    "}]}";
        ASSERT_TRUE(Input::LoadAxes(mapping));
        const Input::AxisBinding defaults;
        const Input::AxisBinding* read = Binding("Vertical");
        ASSERT_NE(read, nullptr);
        // All three rates are compared although the text sets just one, since those left out must
        // have their defaults too.
        EXPECT_EQ(read->sensitivity, defaults.sensitivity);
        EXPECT_EQ(read->gravity, defaults.gravity);
        EXPECT_EQ(read->dead, defaults.dead);
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.Contains(std::string("Vertical ") + c.member));

        // The throttle still moves the way it is pushed, by a finite amount.
        Input::SetKey("w", true);
        runtime.Frame(0.1);
        // The default sensitivity of 3 gives 0.3 in 0.1 s. Had -3 been accepted, pushing forward
        // would have moved the axis backward.
        EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
        Input::SetKey("w", false);
        // Lets the axis fall back to rest, because the next case again expects a ramp from 0.
        runtime.RunFrames(5, 0.1);
    }
    LogCapture capture;
    // A rate of the wrong type is treated more strictly than one out of range: the whole mapping
    // is refused.
    EXPECT_FALSE(Input::LoadAxes(R"({"axes": [{"name": "Vertical", "sensitivity": "fast"}]})"));
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(InputTest, ADamagedPackagedMappingNamesItsFileOnceAndTheBuiltInKeysDrive) {
    // One text is not JSON, the other is well formed but holds a sensitivity out of range. Both
    // must count as damaged.
    for (const char* text : {"\x89PNG\r\n garbage", R"({"axes": [{"name": "Vertical",
          "positive_keys": ["w"], "sensitivity": -40}]})"}) {
        SCOPED_TRACE(text);
        Resources::RegisterText("input/axes", text);
        LogCapture capture;
        Input::LoadDefaultAxes();
        // The second load meets the same bad text and must not log it again. The capture is new
        // for each text, so the second text has to be reported as well.
        Input::LoadDefaultAxes();
        EXPECT_EQ(capture.ErrorCount(), 1);
        EXPECT_TRUE(capture.Contains("input/axes"));
        Input::SetKey("w", true);
        runtime.Frame(0.1);
        EXPECT_GT(Input::GetAxis("Vertical"), 0);
        Input::SetKey("w", false);
        runtime.RunFrames(5, 0.1);
    }
    // The registered text would otherwise stay in place and be loaded by the SetUp of later tests.
    Resources::UnregisterText("input/axes");
    Input::LoadDefaultAxes();
}

TEST_F(InputTest, TheDeviceLastUsedAndTheInputPressedThisFrameAreKnown) {
    Input::SetControllerButton("a", true);
    runtime.Frame(0.02);
    EXPECT_EQ(Input::lastDevice(), Input::Device::Controller);
    EXPECT_EQ(Input::ControllerButtonPressedThisFrame(), "a");
    EXPECT_EQ(Input::KeyPressedThisFrame(), "");
    runtime.Frame(0.02);
    EXPECT_EQ(Input::ControllerButtonPressedThisFrame(), "") << "only in the frame it went down";
    Input::SetControllerAxis("leftx", 0.2f);  // a resting stick's drift says nothing
    Input::SetKey("j", true);
    runtime.Frame(0.02);
    EXPECT_EQ(Input::lastDevice(), Input::Device::Keyboard);
    EXPECT_EQ(Input::KeyPressedThisFrame(), "j");
    Input::SetControllerAxis("lefty", -0.9f);
    // No frame runs between the Set call and this check, so the device has to change within the
    // call itself.
    EXPECT_EQ(Input::lastDevice(), Input::Device::Controller);
    Input::SetTouches({Input::Touch{}});
    EXPECT_EQ(Input::lastDevice(), Input::Device::Touch);
    Input::SetControllerButton("a", false);
    Input::SetKey("j", false);
}

TEST_F(InputTest, TheMappingTextOfTheBindingsReadsBackAsTheSameBindings) {
    std::vector<Input::AxisBinding> axes = Input::Axes();
    // A list of two keys, a fraction and a false flag make the round trip cover several kinds of
    // value.
    axes[0].positive_keys = {"j", "k"};
    axes[0].dead = 0.3f;
    axes[0].snap = false;
    Input::SetAxes(axes);
    // The bindings are compared with the local copy in axes, not with Input's own list, which this
    // call replaces.
    ASSERT_TRUE(Input::LoadAxes(Input::AxesText(Input::Axes())));
    const std::vector<Input::AxisBinding>& read = Input::Axes();
    ASSERT_EQ(read.size(), axes.size());
    for (size_t i = 0; i < axes.size(); ++i) {
        SCOPED_TRACE(axes[i].name);
        EXPECT_EQ(read[i].name, axes[i].name);
        EXPECT_EQ(read[i].positive_keys, axes[i].positive_keys);
        EXPECT_EQ(read[i].negative_keys, axes[i].negative_keys);
        EXPECT_EQ(read[i].positive_buttons, axes[i].positive_buttons);
        EXPECT_EQ(read[i].negative_buttons, axes[i].negative_buttons);
        EXPECT_EQ(read[i].controller_axis, axes[i].controller_axis);
        EXPECT_EQ(read[i].controller_axis_invert, axes[i].controller_axis_invert);
        // Rates pass through decimal text, so these comparisons allow for float rounding.
        EXPECT_FLOAT_EQ(read[i].gravity, axes[i].gravity);
        EXPECT_FLOAT_EQ(read[i].sensitivity, axes[i].sensitivity);
        EXPECT_FLOAT_EQ(read[i].dead, axes[i].dead);
        EXPECT_EQ(read[i].snap, axes[i].snap);
    }
    Input::LoadDefaultAxes();
}

}  // namespace
