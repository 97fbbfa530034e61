#include "tools/route_generator/blueprint.h"

namespace railmoor::routegen {

const Blueprint& RailmoorBlueprint() {
    // The loop runs anticlockwise seen from above: north along the east side (New York, Boston),
    // west across the snowy north (Montreal, Winnipeg, through the ridge to Vancouver), down a
    // wide hairpin and back east on a long fast run (Detroit), round the tight central hairpin
    // and west again (Chicago, Denver, over the river to Portland), down the west side and east
    // along the southern desert (San Francisco, over the river to Las Vegas, Kansas City).
    static const Blueprint blueprint{
        .seed = 5,
        .corners =
            {
                {1450, -1000, 420},   // south-east corner
                {1490, 60, 2000},     // slight bend between New York and Boston
                {1450, 1150, 450},    // north-east corner
                {350, 1290, 800},     // sweeping bend on the northern line
                {-300, 1100, 220},    // tight bend before the ridge
                {-1550, 1200, 330},   // north-west hairpin
                {-1550, 480, 330},    //
                {800, 310, 190},      // central hairpin, tight
                {800, -80, 190},      //
                {150, -125, 1500},    // slight bend between Chicago and Denver
                {-500, -130, 1200},   // sweeping bend over the river
                {-1500, -250, 330},   // west corner
                {-1500, -1080, 170},  // south-west corner, tight
                {-650, -1140, 1500},  // slight bend between San Francisco and Las Vegas
                {150, -1150, 1000},   // sweeping bend on the southern line
            },
        // Each platform has a straight of its own: a zone must not share a path segment with
        // another, and smoothing leaves a straight as one segment.
        .stations =
            {
                {Cities::New_York, CityAnbient::florest, 0, 0.4},
                {Cities::Boston, CityAnbient::florest, 1, 0.6},
                {Cities::Montreal, CityAnbient::snow, 2, 0.5},
                {Cities::Winnipeg, CityAnbient::snow, 3, 0.5},
                {Cities::Vancouver, CityAnbient::snow, 4, 0.74},
                {Cities::Detroit, CityAnbient::florest, 6, 0.79},
                {Cities::Chicago, CityAnbient::florest, 8, 0.5},
                {Cities::Denver, CityAnbient::desert, 9, 0.5},
                {Cities::Portland, CityAnbient::florest, 10, 0.6},
                {Cities::San_Francisco, CityAnbient::desert, 12, 0.45},
                {Cities::Las_Vegas, CityAnbient::desert, 13, 0.6},
                {Cities::Kansas_City, CityAnbient::florest, 14, 0.45},
            },
        .ridge = {{-590, 800}, {-640, 1500}, 44, 220},
        .river = {{{-420, 900}, {-480, 420}, {-500, -140}, {-560, -1100}, {-600, -1900}},
                  5,
                  24,
                  14,
                  120},
        .southLevel = 18,
        .northLevel = 40,
    };
    return blueprint;
}

}  // namespace railmoor::routegen
