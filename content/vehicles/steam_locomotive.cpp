/*
 * Turns one LocoDesign into the shapes of a steam locomotive, adding them to the VehicleParts it
 * is given and leaving the design unchanged. BuildSteamLocomotive lays down frames and running
 * board, then wheels and rods, boiler, cab and tanks, calling the helpers above it for splashers,
 * carrying axles and boiler fittings. Coordinates run x across, y up from the rail and z forward
 * from mid-length, so the front end is at half the length. The tankEngine flag decides where the
 * frames end and whether the rear gets end gear, bunker and tail lamps or a drawbar.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/parts/cab_parts.h"
#include "content/parts/end_gear.h"
#include "content/parts/exhaust.h"
#include "content/parts/lamps.h"
#include "content/parts/mail_hook_arm.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/palette.h"
#include "content/parts/running_gear.h"
#include "content/parts/steam_parts.h"
#include "content/parts/vehicle_parts.h"
#include "content/vehicles/locomotive_builders.h"
#include "engine/math/quaternion.h"

namespace railmoor::vehicles {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using namespace parts;

namespace {

// The highest a chimney or dome may reach over the rail.
constexpr float kLoadingGaugeTop = 4.4f;

// Positions run from front to back, as each step subtracts the spacing: firstZ 2, spacing 1.5 and
// count 3 give 2, 0.5 and -1.
std::vector<float> AxleZs(const AxleGroup& group) {
    std::vector<float> zs;
    for (int i = 0; i < group.count; ++i)
        zs.push_back(group.firstZ - group.spacing * static_cast<float>(i));
    return zs;
}

// Small carrying wheels in a truck frame of their own.
void AddCarryingAxles(VehicleParts& v, const AxleGroup& group, const Color& frame) {
    // front() and back() below are undefined on an empty list, so a group without axles has to
    // leave here.
    if (group.count == 0)
        return;
    std::vector<float> zs = AxleZs(group);
    for (float z : zs)
        AddWheelset(v, z, {group.radius, WheelStyle::Disc, frame});
    float mid = (zs.front() + zs.back()) / 2;
    // The bars reach 0.1 past the outer wheels' rims at each end; with one axle, front() equals
    // back() and the length is the wheel's diameter plus 0.2.
    float length = zs.front() - zs.back() + group.radius * 2 + 0.2f;
    for (float side : {-1.0f, 1.0f})
        v.paint.Box({side * 0.55f, group.radius + 0.05f, mid}, {0.1f, 0.28f, length}, frame);
}

// Covers over driving wheels that reach above the running board.
void AddSplashers(VehicleParts& v, const SteamLayout& s, const Color& color) {
    float r = s.drivers.radius + 0.06f;
    float above = s.runningBoardY - s.drivers.radius;  // board height over the axle
    // With the board at or above the cover's top, nothing would show over it.
    if (above >= r)
        return;
    // The angle at which the cover's circle crosses the board. With a driver radius of 0.9 and the
    // board at 1.5, above is 0.6, r is 0.96 and a0 about 0.68 rad; the arc runs from there to pi -
    // a0.
    float a0 = std::asin(above / r);
    std::vector<Vector2> arc;
    for (int i = 0; i <= 10; ++i) {
        float a = a0 + (3.1415927f - 2 * a0) * static_cast<float>(i) / 10;
        // Subtracting above puts both ends of the arc on the board; in the same example the crown
        // stands 0.36 over it.
        arc.push_back({r * std::cos(a), r * std::sin(a) - above});
    }
    Quaternion across = Quaternion::Euler(0, 90, 0);  // the outline's z runs along +x
    for (float z : AxleZs(s.drivers)) {
        for (float side : {-1.0f, 1.0f}) {
            v.paint.SetFrame(At({0, s.runningBoardY, z}, across));
            float x0 = side > 0 ? 0.62f : -0.98f;
            v.paint.Prism(arc, x0, x0 + 0.36f, color);
            // Later parts are given in vehicle coordinates, so the turned frame must not stay set.
            v.paint.SetFrame(engine::Matrix4x4::identity);
        }
    }
}

void AddBoilerFittings(VehicleParts& v, const LocoDesign& design) {
    const SteamLayout& s = design.steam;
    const Livery& l = design.livery;
    float top = s.boilerY + s.boilerRadius;
    float chimney_base = s.boilerY + s.boilerRadius * 1.06f - 0.06f;
    // The height is whatever remains up to the gauge, so a higher or fatter boiler gets a shorter
    // chimney.
    Vector3 stack = AddChimney(v.paint, {0, chimney_base, s.chimneyZ},
                               kLoadingGaugeTop - chimney_base, 0.24f, palette::kIronBlack);
    AddSmoke(v, stack + Vector3{0, 0.1f, 0}, ExhaustKind::Coal);
    for (float dz : s.domeZ) {
        // 0 marks an unused slot, so no dome can stand at exactly z = 0.
        if (dz == 0)
            continue;
        // A dome is 0.6 high unless the boiler leaves less room: with top at 3.9 it is cut to 0.4.
        // The colour test below compares positions, not indexes, so brass goes to a dome standing
        // at the first slot's z.
        float height = std::min(0.6f, kLoadingGaugeTop - 0.1f - top);
        AddDome(v.paint, {0, top - 0.06f, dz}, 0.36f, height,
                dz == s.domeZ[0] ? palette::kBrass : l.body);
    }
    // Safety valves over the firebox, the whistle beside them.
    for (float dx : {-0.1f, 0.1f})
        v.paint.Cylinder({dx, top - 0.1f, s.cabFront + 0.45f},
                         {dx, top + 0.28f, s.cabFront + 0.45f}, 0.06f, palette::kBrass, 10);
    v.paint.Cylinder({0.35f, top - 0.15f, s.cabFront + 0.2f},
                     {0.35f, top + 0.35f, s.cabFront + 0.2f}, 0.04f, palette::kBrass, 8);
    // Handrails along the boiler on short posts.
    float rail_y = s.boilerY + s.boilerRadius * 0.45f;
    // At rail height the boiler reaches about 0.89 of its radius to each side, so 0.95 of it plus
    // 0.1 keeps the rail clear.
    float rail_x = s.boilerRadius * 0.95f + 0.1f;
    for (float side : {-1.0f, 1.0f}) {
        v.paint.Bar({side * rail_x, rail_y, s.cabFront + 0.1f},
                    {side * rail_x, rail_y, s.smokeboxFront - 0.3f}, 0.035f, palette::kHandrail);
        for (float z = s.cabFront + 0.5f; z < s.smokeboxFront - 0.3f; z += 1.4f)
            v.paint.Bar({side * (rail_x - 0.12f), rail_y, z}, {side * rail_x, rail_y, z}, 0.03f,
                        palette::kHandrail);
    }
    // The headlight on a bracket at the top of the smokebox.
    float lamp_y = s.boilerY + s.boilerRadius * 1.06f + 0.22f;
    v.paint.Box({0, lamp_y - 0.16f, s.smokeboxFront - 0.25f}, {0.3f, 0.14f, 0.4f},
                palette::kIronBlack);
    AddHeadlight(v, {0, lamp_y, s.smokeboxFront - 0.2f}, 0.2f);
}

}  // namespace

// Needs smokeboxFront ahead of cabFront and a running board higher than 0.55; otherwise the frame,
// firebox or boiler measures drop to zero or below.
void BuildSteamLocomotive(VehicleParts& v, const LocoDesign& design) {
    const SteamLayout& s = design.steam;
    const Livery& l = design.livery;
    MeshKit& k = v.paint;
    float half = design.length / 2;
    float board = s.runningBoardY;
    // A tank engine's frames run on to the rear end to carry the bunker; a tender engine's stop at
    // the cab back.
    float rear = s.tankEngine ? -half : s.cabBack;

    // Plate frames inside the wheels, the running board over them with its valance.
    for (float side : {-1.0f, 1.0f})
        k.Box({side * 0.56f, (0.55f + board) / 2, (rear + half) / 2},
              {0.08f, board - 0.55f, half - rear}, l.frame);
    k.Box({0, board - 0.04f, (rear + half) / 2}, {design.width, 0.08f, half - rear},
          palette::kIronBlack);
    for (float side : {-1.0f, 1.0f}) {
        k.Box({side * design.width / 2, board - 0.1f, (rear + half) / 2},
              {0.04f, 0.12f, half - rear}, l.body);
        // The stripe's outer face stands 0.0035 beyond the valance's, so the two surfaces do not
        // coincide.
        k.Box({side * (design.width / 2 + 0.021f), board - 0.09f, (rear + half) / 2},
              {0.005f, 0.03f, half - rear - 0.1f}, l.stripe);
    }
    AddEndGear(k, half, 1, design.width - 0.2f, palette::kBufferBeamRed);
    if (s.tankEngine) {
        AddEndGear(k, -half, -1, design.width - 0.2f, palette::kBufferBeamRed);
    } else {
        // The drawbar and the fall plate that bridge the gap to the tender.
        k.Box({0, board - 0.35f, rear - 0.3f}, {0.3f, 0.2f, 0.6f}, palette::kIronBlack);
        k.Box({0, board - 0.02f, rear - 0.25f}, {1.4f, 0.04f, 0.5f}, palette::kIronBlack);
    }

    // Driving wheels with their rods, and the carrying axles ahead and behind.
    std::vector<float> drivers = AxleZs(s.drivers);
    for (float z : drivers)
        AddWheelset(v, z, {s.drivers.radius, WheelStyle::Spoked, l.frame});
    AddCouplingRods(v, drivers, s.drivers.radius, palette::kWheelTread);
    AddSplashers(v, s, l.body);
    AddCarryingAxles(v, s.leading, l.frame);
    AddCarryingAxles(v, s.trailing, l.frame);
    AddSteamCylinders(k, s.cylinderZ, s.drivers.radius, 0.3f, l.trim);

    // The smokebox takes a fifth of the distance from cab to smokebox front, up to 1.6: a distance
    // of 7 gives 1.4, and from 8 upwards it stays 1.6.
    BoilerPlan boiler{.zBack = s.cabFront,
                      .zFront = s.smokeboxFront,
                      .radius = s.boilerRadius,
                      .centreY = s.boilerY,
                      .smokeboxLength = std::min(1.6f, (s.smokeboxFront - s.cabFront) * 0.2f),
                      .jacket = l.body,
                      .bands = l.stripe};
    AddBoiler(k, boiler);
    // The firebox between the frames, under the back of the boiler.
    k.Box({0, (board + s.boilerY) / 2, s.cabFront + 0.6f}, {1.3f, s.boilerY - board, 1.2f},
          palette::kIronBlack);
    AddBoilerFittings(v, design);

    AddSteamCab(v, {.zBack = s.cabBack,
                    .zFront = s.cabFront,
                    .width = design.width - 0.1f,
                    .floorY = board,
                    .roofY = 4.1f,
                    .body = l.body,
                    .roof = l.roof});
    if (s.tankEngine) {
        float tank_front = s.drivers.firstZ + s.drivers.radius * 0.2f;
        AddSideTanks(k, s.cabFront + 0.05f, tank_front, board, s.boilerY + 0.25f, l.body);
        // The coal bunker behind the cab, heaped with coal.
        float bunker_len = s.cabBack + half - 0.1f;
        float bunker_top = s.boilerY + 0.45f;
        // The bunker runs from 0.1 inside the rear end to the cab back: length 11 and cabBack -3.5
        // give a bunker_len of 1.9, from -5.4 to -3.5. The coal is 0.4 shorter, so bunker_len has
        // to exceed 0.4.
        k.Box({0, (board + bunker_top) / 2, -half + 0.1f + bunker_len / 2},
              {design.width - 0.15f, bunker_top - board, bunker_len}, l.body);
        k.Box({0, bunker_top + 0.1f, -half + 0.1f + bunker_len / 2},
              {design.width - 0.5f, 0.25f, bunker_len - 0.4f}, palette::kCoal);
        // A tender engine gets no tail lamps here, as BuildSteamTender puts them on the tender's
        // back.
        AddMarkerLamps(v, kBufferHeight + 0.55f, -half - 0.05f, -1, 1.5f, palette::kTailLamp);
    }
    AddMarkerLamps(v, kBufferHeight + 0.55f, half + 0.05f, 1, 1.5f, palette::kLampGlass);
    AddMailHookArm(v, {-(design.width / 2 + 0.08f), board + 1.3f, (s.cabBack + s.cabFront) / 2});
}

}  // namespace railmoor::vehicles
