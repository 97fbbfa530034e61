#include "content/free_play/cab_interiors.h"

#include <string>

#include "content/free_play/kit_object.h"
#include "content/parts/cab_interior.h"
#include "content/parts/palette.h"
#include "engine/core/game_object.h"
#include "game/cameras/cab_gauge.h"
#include "game/cameras/camera_controller.h"
#include "game/data/train.h"
#include "toolkit/scene_names.h"

namespace railmoor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using parts::CabColours;
using parts::MeshKit;

constexpr float kWindowHalfWidth = CabWindow::halfWidth;
constexpr float kSill = CabWindow::sill;
constexpr float kHeader = CabWindow::header;
constexpr float kWindowDepth = CabWindow::depth;
constexpr Color kDialFace = Color::FromRgba8(236, 230, 212);
constexpr Color kNeedle = Color::FromRgba8(200, 40, 30);

// A dial whose needle follows `reading`.
void Gauge(GameObject& cab, const std::string& name, const Vector3& centre, float radius,
           CabGauge::Reading reading, const Color& rim) {
    MeshKit dial;
    parts::GaugeDial(dial, centre, radius, kDialFace, rim);
    KitObject(&cab.transform(), name + "Dial", dial, false);
    GameObject* gauge = engine::CreateGameObject(name, &cab.transform());
    gauge->transform().SetLocalPosition(centre);
    gauge->AddComponent<CabGauge>()->reading = reading;
    MeshKit needle;
    parts::GaugeNeedle(needle, radius * 0.8f, kNeedle);
    KitObject(&gauge->transform(), names::kNeedle, needle, false);
}

GameObject& NewCab(engine::Transform& eye, const char* name) {
    GameObject* cab = engine::CreateGameObject(name, &eye);
    return *cab;
}

// A diesel or electric cab: window, desk and a console of two dials left of the controls.
void DeskCab(GameObject& cab, const CabColours& colours, MeshKit& kit) {
    parts::CabWindowFrame(kit, colours, kWindowHalfWidth, kSill, kHeader, kWindowDepth);
    parts::DriverDesk(kit, colours, 1.35f, -0.45f, 1.05f, 1.42f);
    // The dial console standing on the desk, clear of the HUD's own gauges below.
    kit.Box({-0.42f, -0.25f, 1.36f}, {0.62f, 0.3f, 0.08f}, colours.desk);
    Gauge(cab, "Speedometer", {-0.57f, -0.25f, 1.31f}, 0.11f, CabGauge::Reading::Speed,
          colours.trim);
    Gauge(cab, "PowerGauge", {-0.27f, -0.25f, 1.31f}, 0.11f, CabGauge::Reading::Power,
          colours.trim);
}

void DieselCab(engine::Transform& eye, CameraController& controller) {
    GameObject& cab = NewCab(eye, "CabDiesel");
    const CabColours colours{Color::FromRgba8(92, 104, 94), Color::FromRgba8(58, 66, 62),
                             Color::FromRgba8(30, 32, 32)};
    MeshKit kit;
    DeskCab(cab, colours, kit);
    // Throttle notch handle, reverser and the independent brake valve on the right.
    parts::ControlLever(kit, {0.3f, -0.42f, 1.25f}, 0.2f, parts::palette::kIronBlack);
    parts::ControlLever(kit, {0.48f, -0.42f, 1.27f}, 0.14f, parts::palette::kBufferBeamRed);
    kit.Cylinder({0.72f, -0.42f, 1.25f}, {0.72f, -0.36f, 1.25f}, 0.07f,
                 parts::palette::kWheelSteel);
    parts::ControlLever(kit, {0.72f, -0.36f, 1.25f}, 0.12f, parts::palette::kIronBlack);
    parts::SwitchRow(kit, {-0.05f, -0.4f, 1.3f}, 4, 0.08f, Color::FromRgba8(90, 200, 90));
    KitObject(&cab.transform(), "Desk", kit, false);
    controller.cabs[static_cast<size_t>(Train::TrainType::Diesel)] = &cab;
}

void ElectricCab(engine::Transform& eye, CameraController& controller) {
    GameObject& cab = NewCab(eye, "CabElectric");
    const CabColours colours{Color::FromRgba8(170, 176, 180), Color::FromRgba8(66, 82, 104),
                             Color::FromRgba8(34, 36, 40)};
    MeshKit kit;
    DeskCab(cab, colours, kit);
    // The driver's screen with its lines of figures, the master controller wheel's handle and
    // the pantograph switches.
    kit.Box({0.45f, -0.25f, 1.36f}, {0.46f, 0.28f, 0.06f}, colours.trim);
    kit.Box({0.45f, -0.25f, 1.325f}, {0.4f, 0.22f, 0.01f}, Color::FromRgba8(16, 34, 42));
    for (int i = 0; i < 4; ++i)
        kit.Box({0.39f + 0.03f * static_cast<float>(i % 2), -0.18f - 0.045f * static_cast<float>(i),
                 1.318f},
                {0.2f - 0.04f * static_cast<float>(i % 3), 0.018f, 0.005f},
                Color::FromRgba8(110, 230, 160));
    kit.Cylinder({0.05f, -0.42f, 1.22f}, {0.05f, -0.39f, 1.22f}, 0.09f, parts::palette::kIronBlack);
    parts::ControlLever(kit, {0.05f, -0.39f, 1.22f}, 0.12f, parts::palette::kLampGlass);
    parts::SwitchRow(kit, {-0.75f, -0.42f, 1.2f}, 5, 0.1f, Color::FromRgba8(240, 170, 50));
    KitObject(&cab.transform(), "Desk", kit, false);
    controller.cabs[static_cast<size_t>(Train::TrainType::Eletric)] = &cab;
}

void SteamCab(engine::Transform& eye, CameraController& controller) {
    GameObject& cab = NewCab(eye, "CabSteam");
    const CabColours colours{Color::FromRgba8(70, 44, 30), parts::palette::kTimber,
                             parts::palette::kBrass};
    MeshKit kit;
    // The spectacle plate: the windows sit high, either side of the boiler's back end, which
    // lies left of the driver's seat.
    parts::CabWindowFrame(kit, colours, kWindowHalfWidth, kSill, kHeader, kWindowDepth);
    kit.Box({0.5f, -0.62f, kWindowDepth + 0.05f}, {1.3f, 1.0f, 0.1f}, colours.wall);
    const Vector3 backhead{-0.75f, -0.75f, 1.75f};
    parts::SteamBackhead(kit, backhead, 0.85f, parts::palette::kIronBlack);
    // The boiler running ahead to the chimney, as the driver sees it over the backhead.
    const Color boiler = Color::FromRgba8(40, 64, 52);
    kit.Cylinder(backhead + Vector3{0, 0, 0.6f}, backhead + Vector3{0, 0, 9}, 0.85f, boiler, 28);
    for (float z : {2.5f, 5.0f, 7.5f})
        kit.Cylinder(backhead + Vector3{0, 0, z}, backhead + Vector3{0, 0, z + 0.08f}, 0.87f,
                     parts::palette::kBrass, 28);
    kit.Cylinder(backhead + Vector3{0, 0.7f, 4}, backhead + Vector3{0, 1.2f, 4}, 0.32f,
                 parts::palette::kBrass, 20);
    kit.Cylinder(backhead + Vector3{0, 0.7f, 8.2f}, backhead + Vector3{0, 1.6f, 8.2f}, 0.25f,
                 parts::palette::kIronBlack, 16);
    // The brake valve and the reversing lever on the driver's side.
    parts::ControlLever(kit, {0.45f, -0.6f, 1.3f}, 0.35f, parts::palette::kBrass);
    kit.Cylinder({0.15f, -0.35f, 1.4f}, {0.15f, -0.22f, 1.4f}, 0.06f, parts::palette::kBrass);
    KitObject(&cab.transform(), "Backhead", kit, false);
    // The boiler pressure follows the power, the speed indicator the speed.
    Gauge(cab, "PowerGauge", backhead + Vector3{0.2f, 0.62f, -0.06f}, 0.11f,
          CabGauge::Reading::Power, parts::palette::kBrass);
    Gauge(cab, "Speedometer", backhead + Vector3{0.52f, 0.5f, -0.06f}, 0.1f,
          CabGauge::Reading::Speed, parts::palette::kBrass);
    controller.cabs[static_cast<size_t>(Train::TrainType::Steam)] = &cab;
}

}  // namespace

void BuildCabInteriors(engine::Transform& eye, CameraController& controller) {
    controller.cabs.assign(static_cast<size_t>(EnumCount<Train::TrainType>()), nullptr);
    SteamCab(eye, controller);
    ElectricCab(eye, controller);
    DieselCab(eye, controller);
    for (GameObject* cab : controller.cabs)
        if (cab)
            cab->SetActive(false);
}

}  // namespace railmoor
