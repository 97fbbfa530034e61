/*
 * Models a station as a fixed base plus eleven building stages, all written into the caller's
 * BodyKits in the station's own frame. BuildStationBase lays the platform, stop markers and
 * forecourt; BuildStationStage looks up one stage function in a table and runs it. Most buildings
 * start from House, which carries the station's style into a plan that the stage then adjusts. The
 * stages share no state, but their positions are chosen to fit together, so moving one means
 * checking its neighbours.
 */
#include "content/stations/station_stages.h"

#include <algorithm>
#include <array>

#include "content/parts/body_kits.h"
#include "content/parts/building.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/station_props.h"
#include "content/stations/station_layout.h"

namespace railmoor::stations {

namespace {

using engine::Color;
using engine::Vector3;
using parts::BodyKits;
using parts::BuildingPlan;
using parts::RoofStyle;

constexpr float kHalfPlatform = kPlatformLength / 2;
// Slightly past the platform's middle, away from the track: 1.7 + 3.85 = 5.55.
constexpr float kCanopyX = kPlatformEdge + kPlatformWidth * 0.55f;

BuildingPlan House(const StationStyle& s, Vector3 centre, float width, float length, int floors) {
    BuildingPlan b;
    b.centre = centre;
    b.width = width;
    b.length = length;
    b.floors = floors;
    b.roof = s.roofStyle;
    // The style's rise is meant for a roof 10 wide and scales with the width: an 8.4 wide house
    // gets 0.84 of it.
    b.roofRise = s.roofRise * width / 10;
    b.wall = s.wall;
    b.trim = s.trim;
    b.roofColor = s.roof;
    b.snow = s.snow;
    return b;
}

// The station house, bought with the city, and its name boards on the platform.
void StationHouse(BodyKits& k, const StationStyle& s) {
    // The centre is 4.4 behind the platform and half the width is 4.2, which leaves 0.2 between
    // wall and platform.
    BuildingPlan house = House(s, {kPlatformBack + 4.4f, kGroundY, 0}, 8.4f, 22, 1);
    house.floorHeight = 4.4f;
    // Under a flat roof the house gets a second floor.
    if (s.roofStyle == RoofStyle::Flat)
        house.floors = 2;
    parts::AddBuilding(k.paint, k.glass, house);
    for (float z : {-30.0f, 30.0f})
        parts::AddNameBoard(k.paint, {kPlatformEdge + 5.8f, parts::kPlatformHeight, z}, s.steel);
}

void StationCanopy(BodyKits& k, const StationStyle& s, float z0, float z1) {
    parts::AddCanopy(k.paint, kCanopyX, 6, z0, z1, parts::kPlatformHeight, 3.6f, s.canopy, s.steel);
    // The snow lies as a thin slab over the roof, 0.3 longer than the canopy at each end.
    if (s.snow)
        k.paint.Box({kCanopyX, parts::kPlatformHeight + 3.6f + 0.42f, (z0 + z1) / 2},
                    {5.4f, 0.1f, z1 - z0 + 0.6f}, Color::FromRgba8(236, 240, 244));
}

void Canopy(BodyKits& k, const StationStyle& s) {
    // LongCanopy continues from z = 36 and -36, so these ends and its start must stay equal.
    StationCanopy(k, s, -36, 36);
}

void GoodsShed(BodyKits& k, const StationStyle& s) {
    BuildingPlan shed = House(s, {kPlatformBack + 7, kGroundY, 54}, 12, 26, 1);
    shed.floorHeight = 5.5f;
    shed.windowSpacing = 4.5f;
    parts::AddBuilding(k.paint, k.glass, shed);
    // Its loading dock and a few crates.
    k.paint.Box({kPlatformBack + 0.6f, parts::kPlatformHeight - 0.6f, 54}, {1.2f, 1.2f, 22},
                parts::palette::kConcrete);
    // The crates stand at z = 46, 48.2, 50.4 and 52.6. Each is 0.9 high and centred 0.45 up, so it
    // rests on the platform.
    for (int i = 0; i < 4; ++i)
        k.paint.Box({kPlatformBack - 1.5f, parts::kPlatformHeight + 0.45f,
                     46 + 2.2f * static_cast<float>(i)},
                    {1.1f, 0.9f, 1.1f}, parts::palette::kTimber);
}

void WaterTower(BodyKits& k, const StationStyle& s) {
    parts::AddWaterTower(k.paint, {kPlatformEdge + 4.2f, parts::kPlatformHeight, 84}, s.steel);
}

// Canopies over the rest of the platform's middle, lamps along its ends.
void LongCanopy(BodyKits& k, const StationStyle& s) {
    for (float dir : {-1.0f, 1.0f}) {
        // For dir = -1 these come out as -36 and -78, the larger first; the min and max below put
        // them back in rising order.
        float z0 = dir * 36, z1 = dir * 78;
        StationCanopy(k, s, std::min(z0, z1), std::max(z0, z1));
        // The limit is 165 - 5 = 160, so the lamps stand at 90, 104, 118, 132 and 146, five at
        // each end.
        for (float z = 90; z < kHalfPlatform - 5; z += 14)
            parts::AddLampPost(k.paint, k.lamps,
                               {kPlatformEdge + 3.2f, parts::kPlatformHeight, dir * z});
    }
}

// Benches and a kiosk under the canopy.
void Furniture(BodyKits& k, const StationStyle& s) {
    // Twelve benches, from z = -63 to 69 after the shift of 3.
    for (float z = -66; z <= 66; z += 12)
        parts::AddBench(k.paint, {kPlatformBack - 1.2f, parts::kPlatformHeight, z + 3}, 0);
    BuildingPlan kiosk =
        House(s, {kPlatformEdge + 4.5f, parts::kPlatformHeight, 100}, 2.6f, 3.4f, 1);
    kiosk.floorHeight = 2.8f;
    // Replaces the style's roof, so the kiosk is flat in every region.
    kiosk.roof = RoofStyle::Flat;
    kiosk.windowSpacing = 1.4f;
    parts::AddBuilding(k.paint, k.glass, kiosk);
}

// Half the width equals the offset, so the front wall stands right at the platform's back. It
// spans z = -30 to -14, clear of the station house, which ends at -11.
void Hall(BodyKits& k, const StationStyle& s) {
    parts::AddBuilding(k.paint, k.glass,
                       House(s, {kPlatformBack + 6.2f, kGroundY, -22}, 12.4f, 16, 2));
}

void Silos(BodyKits& k, const StationStyle& s) {
    Color concrete = s.region == CityAnbient::desert ? Color::FromRgba8(222, 210, 190)
                                                     : Color::FromRgba8(188, 186, 180);
    parts::AddSilos(k.paint, {kPlatformBack + 16, kGroundY, 76}, 4, 3, 18, concrete);
}

void Offices(BodyKits& k, const StationStyle& s) {
    BuildingPlan offices = House(s, {kPlatformBack + 17, kGroundY, -44}, 12, 18, 4);
    offices.roof = RoofStyle::Flat;
    parts::AddBuilding(k.paint, k.glass, offices);
}

// Shares the station house's x and stands at z = 13, just past the house's end at 11.
void ClockTower(BodyKits& k, const StationStyle& s) {
    parts::AddClockTower(k.paint, k.glass, {kPlatformBack + 4.4f, kGroundY, 13}, 19, s.wall,
                         s.roof);
}

void Hotel(BodyKits& k, const StationStyle& s) {
    BuildingPlan hotel = House(s, {kPlatformBack + 22, kGroundY, 8}, 14, 22, 8);
    // A flat style stays flat; any other roof becomes hipped. The fixed rise below replaces the
    // one House scaled by width.
    hotel.roof = s.roofStyle == RoofStyle::Flat ? RoofStyle::Flat : RoofStyle::Hipped;
    hotel.roofRise = 4;
    parts::AddBuilding(k.paint, k.glass, hotel);
}

using Stage = void (*)(BodyKits&, const StationStyle&);
// The position here is the stage number, so the order is the order in which the city grows. There
// must be kStageCount entries: extra ones do not compile, and absent ones would be null pointers.
constexpr std::array<Stage, kStageCount> kStages{StationHouse, Canopy,     GoodsShed, WaterTower,
                                                 LongCanopy,   Furniture,  Hall,      Silos,
                                                 Offices,      ClockTower, Hotel};

}  // namespace

namespace {

// Where stopping counts: a yellow line along the platform edge the length of the stopping
// zone, and at each end a stop board beside the track, which a driver coming the other way
// sees ahead as the zone's far end.
void StopMarkers(BodyKits& k) {
    constexpr Color kLine = Color::FromRgba8(250, 206, 40);
    constexpr Color kBoard = Color::FromRgba8(206, 32, 30);
    constexpr Color kBar = Color::FromRgba8(250, 250, 246);
    constexpr Color kPost = Color::FromRgba8(90, 92, 96);
    const float top = parts::kPlatformHeight;
    // The underside is 0.002 above the platform, so the two surfaces do not coincide and flicker.
    k.paint.Box({kPlatformEdge + 0.35f, top + 0.012f, 0}, {0.3f, 0.02f, kPlatformLength}, kLine);
    for (const float z : {-kHalfPlatform + 1.5f, kHalfPlatform - 1.5f}) {
        const float x = kPlatformEdge + 1.1f;
        k.paint.Box({x, top + 1.3f, z}, {0.14f, 2.6f, 0.14f}, kPost);
        k.paint.Box({x, top + 3.0f, z}, {1.3f, 1.3f, 0.08f}, kBoard);
        // The bar is 0.1 deep against the board's 0.08, so it stands out by 0.01 on both faces and
        // can be seen from either direction.
        k.paint.Box({x, top + 3.0f, z}, {0.9f, 0.24f, 0.1f}, kBar);
    }
}

}  // namespace

// Holds what does not depend on the city level, so it is kept apart from the stages.
void BuildStationBase(BodyKits& k, const StationStyle& s) {
    parts::AddPlatform(k.paint, kPlatformEdge, kPlatformWidth, -kHalfPlatform, kHalfPlatform,
                       kGroundY);
    StopMarkers(k);
    // The forecourt round the buildings, paved, a hand's breadth over the ground.
    k.paint.Box({kPlatformBack + 18, kGroundY + 0.03f, 10}, {36, 0.06f, 190},
                s.region == CityAnbient::desert ? Color::FromRgba8(190, 170, 140)
                                                : Color::FromRgba8(118, 116, 112));
}

// Adds this one stage and none of the earlier ones; a number outside the table adds nothing.
void BuildStationStage(int stage, BodyKits& kits, const StationStyle& style) {
    if (stage >= 0 && stage < kStageCount)
        kStages[static_cast<size_t>(stage)](kits, style);
}

}  // namespace railmoor::stations
