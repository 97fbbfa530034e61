#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/route_generator/blueprint.h"
#include "tools/route_generator/line_design.h"
#include "tools/route_generator/line_profile.h"
#include "tools/route_generator/natural_land.h"

using namespace railmoor::routegen;
using railmoor::CityAnbient;

namespace {

// The railway's own land and line, with the stations levelled at the middle of three edges.
class LineProfileTest : public ::testing::Test {
  protected:
    const Blueprint& blueprint = RailmoorBlueprint();
    LineDesign line{blueprint.corners};
    NaturalLand land{blueprint,
                     {{0, 1200, CityAnbient::snow},
                      {0, 0, CityAnbient::florest},
                      {-1000, -1100, CityAnbient::desert}}};
    std::vector<LineStretch> flats{{line.Straight(0).start + 100, 300},
                                   {line.Straight(6).start + 500, 300},
                                   {line.Straight(12).start + 100, 300}};
    LineProfile profile = DesignProfile(line, land, flats);
};

TEST_F(LineProfileTest, NeverSteeperThanTheRulingGradient) {
    double steepest = 0;
    for (std::size_t i = 0; i < profile.count(); ++i) {
        double rise = profile.rail[(i + 1) % profile.count()] - profile.rail[i];
        steepest = std::max(steepest, std::fabs(rise) / profile.step);
    }
    EXPECT_LE(steepest, 0.03 + 1e-9);
    EXPECT_GT(steepest, 0.01);  // the line does climb
}

TEST_F(LineProfileTest, FlatStretchesAreLevel) {
    for (const LineStretch& flat : flats) {
        // The vertical curves (120 m) reach half their length into a flat; the rest is level,
        // as a station zone inside a flat with 60 m to spare at each end.
        double level = profile.RailAt(flat.start + flat.length / 2);
        for (double s = flat.start + 62; s <= flat.start + flat.length - 62; s += 5)
            EXPECT_NEAR(profile.RailAt(s), level, 1e-9) << s;
    }
}

TEST_F(LineProfileTest, TunnelsAndBridgesAreWhereTheLandLeavesTheRails) {
    ASSERT_FALSE(profile.tunnels.empty());
    ASSERT_FALSE(profile.bridges.empty());
    for (const LineStretch& tunnel : profile.tunnels) {
        double middle = tunnel.start + tunnel.length / 2;
        std::size_t i = profile.SampleAt(middle);
        EXPECT_GT(profile.ground[i] - profile.rail[i], 9);
        EXPECT_TRUE(profile.InTunnel(middle));
        EXPECT_FALSE(profile.OnBridge(middle));
    }
    for (const LineStretch& bridge : profile.bridges) {
        double middle = bridge.start + bridge.length / 2;
        std::size_t i = profile.SampleAt(middle);
        EXPECT_GT(profile.rail[i] - profile.ground[i], 6);
    }
}

}  // namespace
