#include <array>

#include "content/vehicles/locomotive_design.h"

namespace railmoor::vehicles {

namespace {

using engine::Color;
using Model = Train::TrainModels;

constexpr Color Rgb(unsigned hex) {
    return Color::FromRgba8(static_cast<std::uint8_t>(hex >> 16),
                            static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex));
}

constexpr Color kBlack = Rgb(0x262628);

// Measures from the real engines each model is drawn after; z runs from the rear buffer beam
// (-length / 2) to the front one (+length / 2).
const std::array<LocoDesign, 10> kDesigns{{
    {.model = Model::LK06,
     .objectName = "Locomotive LK 06",
     .style = LocoStyle::Steam,
     .length = 14.6f,
     .width = 2.95f,
     .massTonnes = 98,
     // A heavy freight tank engine: wheels 2-8-4, deep green lined in gold.
     .livery = {Rgb(0x285C43), kBlack, Rgb(0xC9A24A), Rgb(0x2A2A2C), kBlack},
     .steam = {.cabBack = -5.0f,
               .cabFront = -3.0f,
               .smokeboxFront = 6.8f,
               .boilerRadius = 0.85f,
               .boilerY = 2.8f,
               .runningBoardY = 1.6f,
               .chimneyZ = 6.05f,
               .domeZ = {1.5f, -0.9f},
               .cylinderZ = 4.6f,
               .leading = {1, 0.42f, 5.75f, 1},
               .drivers = {4, 0.7f, 3.0f, 1.6f},
               .trailing = {2, 0.45f, -4.0f, 1.5f},
               .tankEngine = true},
     .body = {}},
    {.model = Model::LK14,
     .objectName = "Locomotive LK 14",
     .style = LocoStyle::Steam,
     .length = 14.2f,
     .width = 3.0f,
     .massTonnes = 72,
     // A 2-8-0 goods engine with a coal tender: black with red frames and wheels.
     .livery = {Rgb(0x232325), Rgb(0x8A2C24), Rgb(0xA8402E), Rgb(0x1E1E20), Rgb(0x7A2820)},
     .steam = {.cabBack = -6.8f,
               .cabFront = -4.5f,
               .smokeboxFront = 6.6f,
               .boilerRadius = 0.85f,
               .boilerY = 2.8f,
               .runningBoardY = 1.6f,
               .chimneyZ = 5.9f,
               .domeZ = {0.6f, -1.9f},
               .cylinderZ = 4.1f,
               .leading = {1, 0.42f, 5.3f, 1},
               .drivers = {4, 0.7f, 2.6f, 1.6f},
               .trailing = {},
               .tankEngine = false},
     .body = {}},
    {.model = Model::LS08,
     .objectName = "Locomotive LS 08",
     .style = LocoStyle::Steam,
     .length = 12.4f,
     .width = 2.85f,
     .massTonnes = 48,
     // An old 4-4-0 passenger engine with tender: maroon with gold lining and brass.
     .livery = {Rgb(0x842D3A), kBlack, Rgb(0xC9A24A), Rgb(0x2A2A2C), Rgb(0x5E1E24)},
     .steam = {.cabBack = -6.0f,
               .cabFront = -3.9f,
               .smokeboxFront = 5.8f,
               .boilerRadius = 0.72f,
               .boilerY = 2.55f,
               .runningBoardY = 1.5f,
               .chimneyZ = 5.15f,
               .domeZ = {0.7f, -1.5f},
               .cylinderZ = 4.05f,
               .leading = {2, 0.42f, 4.9f, 1.7f},
               .drivers = {2, 0.85f, 1.0f, 2.3f},
               .trailing = {},
               .tankEngine = false},
     .body = {}},
    {.model = Model::VORTAN,
     .objectName = "Vortan",
     .style = LocoStyle::Cowl,
     .length = 18.5f,
     .width = 3.05f,
     .massTonnes = 90,
     // A heavy box-cab electric working with its booster unit: slate green, silver band.
     .livery = {Rgb(0x3A6456), Rgb(0xB7BCB5), Rgb(0xD6B04A), Rgb(0x6E7274), Rgb(0x2A2C2C)},
     .steam = {},
     .body = {.floorY = 1.6f,
              .roofY = 4.2f,
              .bogieAxles = 2,
              .bogieWheelbase = 2.9f,
              .bogieCentres = 10,
              .wheelRadius = 0.6f,
              .pantographs = 1,
              .cabs = 1,
              .roofFans = 0}},
    {.model = Model::BULLET_TRAIN,
     .objectName = "Bullet Train",
     .style = LocoStyle::Streamliner,
     .length = 22,
     .width = 2.95f,
     .massTonnes = 68,
     // Pearl white with a deep blue band and a fine gold line.
     .livery = {Rgb(0xEDEDE7), Rgb(0x1F3B6E), Rgb(0xC8A24E), Rgb(0xD5D7D6), Rgb(0x3A3D40)},
     .steam = {},
     .body = {.floorY = 0.95f,
              .roofY = 3.85f,
              .bogieAxles = 2,
              .bogieWheelbase = 2.5f,
              .bogieCentres = 13.5f,
              .wheelRadius = 0.46f,
              .pantographs = 1,
              .roofFans = 0}},
    {.model = Model::LT50,
     .objectName = "Locomotive LT 50",
     .style = LocoStyle::SteepleCab,
     .length = 13,
     .width = 2.95f,
     .massTonnes = 56,
     // A small steeple-cab electric: oxide red with cream and striped ends.
     .livery = {Rgb(0x7A2E26), Rgb(0xD9CBA3), Rgb(0xD9B23C), Rgb(0x5E6264), Rgb(0x2A2A2C)},
     .steam = {},
     .body = {.floorY = 1.5f,
              .roofY = 4.0f,
              .hoodWidth = 2.2f,
              .bogieAxles = 2,
              .bogieWheelbase = 2.4f,
              .bogieCentres = 7.2f,
              .wheelRadius = 0.5f,
              .pantographs = 1,
              .roofFans = 0}},
    {.model = Model::_181,
     .objectName = "Locomotive 181",
     .style = LocoStyle::Hood,
     .length = 16.8f,
     .width = 3.0f,
     .massTonnes = 80,
     // A four-axle road switcher: navy blue with a cream band.
     .livery = {Rgb(0x2C4A75), Rgb(0xE3D5B0), Rgb(0xE3D5B0), Rgb(0x2B2F36), Rgb(0x26282A)},
     .steam = {},
     .body = {.floorY = 1.55f,
              .roofY = 4.15f,
              .hoodWidth = 2.3f,
              .bogieAxles = 2,
              .bogieWheelbase = 2.7f,
              .bogieCentres = 9.4f,
              .wheelRadius = 0.5f,
              .pantographs = 0,
              .roofFans = 2}},
    {.model = Model::TE10M,
     .objectName = "Locomotive TE10M",
     .style = LocoStyle::Cowl,
     .length = 17.5f,
     .width = 3.1f,
     .massTonnes = 126,
     // A six-axle cowl diesel with one cab: dark green, red skirt, pale yellow lines.
     .livery = {Rgb(0x345C40), Rgb(0x9C2E25), Rgb(0xE0C35A), Rgb(0x5A5E60), Rgb(0x2A2C2C)},
     .steam = {},
     .body = {.floorY = 1.65f,
              .roofY = 4.25f,
              .bogieAxles = 3,
              .bogieWheelbase = 3.7f,
              .bogieCentres = 10.6f,
              .wheelRadius = 0.525f,
              .pantographs = 0,
              .cabs = 1,
              .roofFans = 3}},
    {.model = Model::VIS,
     .objectName = "Locomotive VIS",
     .style = LocoStyle::Hood,
     .length = 20.5f,
     .width = 3.1f,
     .massTonnes = 132,
     // A big six-axle hood unit with a wide safety nose: burgundy and graphite, silver line.
     .livery = {Rgb(0x7C2A34), Rgb(0x3B3D40), Rgb(0xBFC3C4), Rgb(0x34363A), Rgb(0x26282A)},
     .steam = {},
     .body = {.floorY = 1.6f,
              .roofY = 4.3f,
              .hoodWidth = 2.45f,
              .bogieAxles = 3,
              .bogieWheelbase = 3.8f,
              .bogieCentres = 12.6f,
              .wheelRadius = 0.52f,
              .pantographs = 0,
              .wideNose = true,
              .roofFans = 3}},
    {.model = Model::_4268,
     .objectName = "Locomotive 4268",
     .style = LocoStyle::Cowl,
     .length = 19.5f,
     .width = 3.0f,
     .massTonnes = 84,
     // A twin-cab mainline diesel: burnt orange over charcoal with a white line.
     .livery = {Rgb(0xC45E2A), Rgb(0x3A3C3F), Rgb(0xEDEAE2), Rgb(0x4A4D50), Rgb(0x2A2C2C)},
     .steam = {},
     .body = {.floorY = 1.55f,
              .roofY = 4.2f,
              .bogieAxles = 2,
              .bogieWheelbase = 2.8f,
              .bogieCentres = 11.2f,
              .wheelRadius = 0.5f,
              .pantographs = 0,
              .cabs = 2,
              .roofFans = 2}},
}};

}  // namespace

std::span<const LocoDesign> LocomotiveDesigns() {
    return kDesigns;
}

const LocoDesign& DesignFor(Train::TrainModels model) {
    for (const LocoDesign& design : kDesigns)
        if (design.model == model)
            return design;
    return kDesigns.front();
}

}  // namespace railmoor::vehicles
