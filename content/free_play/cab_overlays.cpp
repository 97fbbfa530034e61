/*
 * Builds the three window overlays of the cab view as children of the camera and stores each at
 * its traction kind's index in the controller's list. Every overlay starts from the same glass
 * pane with two reflections, then the diesel and electric gain wipers and the steam engine gains
 * bands of soot. The list has to be sized before any builder writes its entry, and the hiding
 * comes after all three are stored.
 */
#include <string>

#include "content/free_play/cab_interiors.h"
#include "content/free_play/kit_object.h"
#include "content/parts/mesh_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/cameras/cab_controller.h"
#include "game/data/train.h"

namespace railmoor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Just behind the frame, so the pane sits in the opening.
constexpr float kGlassDepth = CabWindow::depth - 0.03f;
constexpr float kGlassHeight = CabWindow::header - CabWindow::sill;
// With the header at 0.6 and the sill at -0.12 the pane is 0.72 high and its middle lies at 0.24,
// not at eye level.
constexpr float kGlassMiddle = (CabWindow::header + CabWindow::sill) / 2;

// A flat see-through piece in the pane: `size` across and up, turned `tilt` degrees about the
// line of sight, drawn blended as `blend`.
void Pane(GameObject& overlay, const std::string& name, const Vector3& centre, engine::Vector2 size,
          float tilt, const Color& color, engine::BlendMode blend) {
    GameObject* piece = engine::CreateGameObject(name, &overlay.transform());
    piece->transform().SetLocalPosition(centre);
    piece->transform().SetLocalRotation(Quaternion::Euler(0, 0, tilt));
    engine::Material material;
    // Unlit keeps the tint the same whatever light falls on the cab.
    material.unlit = true;
    material.blend = blend;
    material.color = color;
    // The piece is a box 2 mm thick. It casts no shadow, or the invisible-looking pane would
    // darken the cab behind it.
    piece
        ->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box({size.x, size.y, 0.002f}),
                                             material)
        ->castShadows = false;
}

// The tinted glass and two long sky reflections slanting across it.
GameObject& Glass(engine::Transform& eye, const char* name, const Color& tint) {
    GameObject* overlay = engine::CreateGameObject(name, &eye);
    Pane(*overlay, "Glass", {0, kGlassMiddle, kGlassDepth},
         {2 * CabWindow::halfWidth, kGlassHeight}, 0, tint, engine::BlendMode::Alpha);
    // Added to the view behind it, so these low values brighten the scene a little instead of
    // covering it with grey.
    const Color sheen{0.09f, 0.1f, 0.11f, 1};
    // At 1.25 times the pane's height the strip is 0.9 long; turned by 28 degrees it still spans
    // about 0.79 upwards, more than the 0.72 opening. It sits 5 mm nearer the eye than the glass
    // so the two surfaces do not coincide.
    Pane(*overlay, "Reflection", {0.45f, kGlassMiddle + 0.05f, kGlassDepth - 0.005f},
         {0.09f, kGlassHeight * 1.25f}, -28, sheen, engine::BlendMode::Additive);
    Pane(*overlay, "ReflectionThin", {0.62f, kGlassMiddle + 0.05f, kGlassDepth - 0.005f},
         {0.03f, kGlassHeight * 1.25f}, -28, sheen, engine::BlendMode::Additive);
    return *overlay;
}

// A wiper at rest: the arm from its spindle under the sill, the blade along it on the glass.
void Wiper(parts::MeshKit& kit, float spindleX, float length, float lean) {
    const Vector3 spindle{spindleX, CabWindow::sill + 0.02f, kGlassDepth - 0.01f};
    // The lean is measured from upright: at 68 degrees a 0.62 long arm rises only about 0.23 and
    // lies about 0.57 to the side.
    const Vector3 along = Quaternion::Euler(0, 0, lean) * Vector3::up;
    const Color arm = Color::FromRgba8(24, 24, 26);
    kit.Cylinder(spindle - Vector3{0, 0, 0.02f}, spindle + Vector3{0, 0, 0.01f}, 0.022f, arm, 10);
    kit.Bar(spindle, spindle + along * length, 0.014f, arm);
    // The blade covers the outer three quarters of the arm, from 0.155 to 0.62 on the diesel.
    kit.Bar(spindle + along * (length * 0.25f), spindle + along * length, 0.022f,
            Color::FromRgba8(12, 12, 12));
}

void Diesel(engine::Transform& eye, CabController& overlays) {
    GameObject& overlay = Glass(eye, "OverlayDiesel", {0.62f, 0.72f, 0.66f, 0.1f});
    parts::MeshKit wiper;
    Wiper(wiper, 0.15f, 0.62f, 68);
    KitObject(&overlay.transform(), "Wiper", wiper, false);
    overlays.listOfCabs[static_cast<size_t>(Train::TrainType::Diesel)] = &overlay;
}

void Electric(engine::Transform& eye, CabController& overlays) {
    GameObject& overlay = Glass(eye, "OverlayElectric", {0.6f, 0.7f, 0.82f, 0.12f});
    parts::MeshKit wipers;
    // Both wipers go into one kit and so end up in a single object.
    Wiper(wipers, -0.55f, 0.5f, 72);
    Wiper(wipers, 0.35f, 0.5f, 72);
    KitObject(&overlay.transform(), "Wipers", wipers, false);
    overlays.listOfCabs[static_cast<size_t>(Train::TrainType::Eletric)] = &overlay;
}

// Smoke and cinders leave the steam engine's glass darker towards the top and the corners.
void Steam(engine::Transform& eye, CabController& overlays) {
    GameObject& overlay = Glass(eye, "OverlaySteam", {0.55f, 0.5f, 0.4f, 0.12f});
    const Color soot{0.1f, 0.08f, 0.06f, 0.32f};
    const float width = 2 * CabWindow::halfWidth;
    // The strong strip covers heights 0.5 to 0.6 and the faint one 0.4 to 0.5, so they meet
    // without overlapping. Both lie 3 mm nearer the eye than the reflections.
    Pane(overlay, "Soot", {0, CabWindow::header - 0.05f, kGlassDepth - 0.008f}, {width, 0.1f}, 0,
         soot, engine::BlendMode::Alpha);
    Pane(overlay, "SootFaint", {0, CabWindow::header - 0.15f, kGlassDepth - 0.008f}, {width, 0.1f},
         0, {soot.r, soot.g, soot.b, 0.14f}, engine::BlendMode::Alpha);
    // Each band is 0.2 wide around 0.95, so it runs from 0.85 to the window's edge at 1.05 and
    // crosses the top strips in the corners.
    for (float side : {-1.0f, 1.0f})
        Pane(overlay, side < 0 ? "SootLeft" : "SootRight",
             {side * (CabWindow::halfWidth - 0.1f), kGlassMiddle, kGlassDepth - 0.008f},
             {0.2f, kGlassHeight}, 0, {soot.r, soot.g, soot.b, 0.18f}, engine::BlendMode::Alpha);
    overlays.listOfCabs[static_cast<size_t>(Train::TrainType::Steam)] = &overlay;
}

}  // namespace

void BuildCabOverlays(engine::Transform& eye, CabController& overlays) {
    // One empty entry per train type; the builders below index into the list without growing it.
    overlays.listOfCabs.assign(static_cast<size_t>(EnumCount<Train::TrainType>()), nullptr);
    Steam(eye, overlays);
    Electric(eye, overlays);
    Diesel(eye, overlays);
    overlays.HideCab();
}

}  // namespace railmoor
