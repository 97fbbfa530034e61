#include "content/parts/end_gear.h"
#include "content/parts/lamps.h"
#include "content/parts/mesh_kit.h"
#include "content/parts/outlines.h"
#include "content/parts/palette.h"
#include "content/parts/vehicle_parts.h"
#include "content/parts/wheel_spin.h"
#include "content/vehicles/locomotive_builders.h"
#include "content/vehicles/wagon_builders.h"
#include "engine/core/game_object.h"
#include "game/track/wheel_animation.h"

namespace railmoor::vehicles {

using engine::Vector3;
using namespace parts;

namespace {

constexpr float kTenderFloor = 1.45f;

}  // namespace

void BuildSteamTender(VehicleParts& v, const WagonDesign& design) {
    const Livery& l = design.livery;
    MeshKit& k = v.paint;
    float half = design.length / 2;
    // Coupled to the engine by a drawbar, so buffers only at the back.
    AddWagonChassis(v, design, kTenderFloor, false);
    float front = half - 0.3f, back = -half + 0.2f;
    float tank_top = design.height - 0.45f;
    auto tank = RoundedRect(design.width - 0.1f, tank_top - kTenderFloor, 0.12f, 0, 3);
    k.Prism(tank, back, front - 1.1f, l.body, {0, kTenderFloor});
    // The coal space at the front: low sides, the coal heaped over them, the shovelling plate.
    float hw = (design.width - 0.1f) / 2;
    for (float side : {-1.0f, 1.0f}) {
        k.Box({side * (hw - 0.04f), (kTenderFloor + tank_top + 0.3f) / 2, front - 0.55f},
              {0.08f, tank_top + 0.3f - kTenderFloor, 1.1f}, l.body);
        // Coal boards flaring out over the tank top.
        k.Box({side * (hw - 0.08f), tank_top + 0.2f, (back + front) / 2 + 0.6f},
              {0.06f, 0.4f, (front - back) * 0.6f}, l.body);
        k.Box({side * (hw + 0.012f), kTenderFloor + 0.25f, (back + front) / 2},
              {0.005f, 0.04f, front - back - 0.2f}, l.stripe);
        k.Box({side * (hw + 0.012f), tank_top - 0.25f, (back + front) / 2},
              {0.005f, 0.04f, front - back - 0.2f}, l.stripe);
    }
    k.Box({0, kTenderFloor + 0.6f, front - 0.02f}, {design.width - 0.3f, 1.2f, 0.05f}, l.body);
    k.Box({0, tank_top + 0.15f, (back + front) / 2 + 0.7f},
          {design.width - 0.35f, 0.45f, (front - back) * 0.55f}, palette::kCoal);
    k.Box({0, tank_top + 0.42f, (back + front) / 2 + 0.9f},
          {design.width - 0.9f, 0.25f, (front - back) * 0.35f}, palette::kCoal);
    k.Box({0, kTenderFloor + 0.5f, front - 0.6f}, {design.width - 0.3f, 0.8f, 1.0f},
          palette::kCoal);
    k.Box({0, kTenderFloor - 0.02f, front + 0.1f}, {1.4f, 0.04f, 0.6f}, palette::kIronBlack);
    // Water filler at the back, tool boxes, the rear ladder and lamps.
    k.Cylinder({0, tank_top, back + 0.9f}, {0, tank_top + 0.18f, back + 0.9f}, 0.35f,
               palette::kIronBlack, 16);
    for (float side : {-1.0f, 1.0f})
        k.Box({side * 0.8f, tank_top + 0.12f, back + 1.8f}, {0.6f, 0.24f, 0.4f}, l.body);
    for (float dx : {-0.2f, 0.2f})
        k.Bar({dx, 1.1f, back - 0.04f}, {dx, tank_top, back - 0.04f}, 0.04f, palette::kHandrail);
    AddMarkerLamps(v, kBufferHeight + 0.6f, back - 0.02f, -1, 1.6f, palette::kTailLamp);
}

void BuildBoosterUnit(VehicleParts& v, const WagonDesign& design) {
    // The Vortan's body without the driving cab, wheels driven by its wheel clip.
    LocoDesign unit = DesignFor(design.engine);
    unit.length = design.length;
    unit.body.cabs = 0;
    BuildCowlLocomotive(v, unit);
    auto* clip = v.body.AddComponent<WheelAnimation>();
    for (const WheelSpin::Wheel& wheel : v.wheels.wheels)
        clip->wheels.push_back(wheel.transform);
    v.wheels.wheels.clear();
    // Still until the locomotive sets the clip's speed.
    clip->SetSpeed(clip->clipName, 0);
}

}  // namespace railmoor::vehicles
