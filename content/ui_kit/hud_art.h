#pragma once
// The HUD's pictures, painted in code and packaged as PNGs under assets/ui/hud/ (tools/hud_art
// writes them). Shapes are white with soft shading so that an image colour tints them; the
// gauge dial is painted in its own colours.
#include <cstdint>
#include <string_view>
#include <vector>

namespace railmoor::ui_kit {

enum class HudArt {
    Panel,         // rounded panel with a soft top-down shading, 9-sliced
    PanelFlat,     // rounded panel without shading, for glassy translucent backs
    Outline,       // the rounded panel's rim only, for selection marks and frames
    Shadow,        // soft dark halo laid under panels
    Pill,          // fully rounded ends, for capsule buttons and badges
    Disc,          // round button face
    DiscPressed,   // the same face pushed in
    Glow,          // soft round light, for lamps
    Dial,          // gauge face with ticks and a red zone
    Needle,        // gauge needle pointing up, its hub low in the picture
    SliderTrack,   // recessed lever slot
    Lever,         // lever knob with grip grooves
    Lamp,          // one fuel lamp
    ProgressFill,  // striped bar for the loading progress
    Fade,          // top-to-bottom fade, for screen-edge shading
    IconHorn,
    IconBell,
    IconLight,
    IconLightOn,
    IconHook,
    IconCamera,
    IconBrake,
    IconFuel,
    IconCash,
    IconDepart,
    IconResume,
    IconMap,
    IconArrowLeft,
    IconArrowRight,
    IconTrain,
    IconHornSounding,  // the horn while it sounds
    IconBellRinging,   // the bell while it rings
    IconHookOut,       // the mail hook swung out
    IconSteam,         // a steam locomotive, for the carousel's cards
    IconDiesel,
    IconElectric,
    IconWagon,
    IconPause,
    IconClose,
    IconStar,
    IconPlus,
    // Wagon bodies for the slot cards.
    IconCoach,
    IconHopper,
    IconFlat,
    IconTank,
    // One per cargo type, in Wagon::CargoType order from People.
    CargoPeople,
    CargoCoal,
    CargoLogs,
    CargoCorn,
    CargoFruit,
    CargoProducts,
    CargoFuel,
    CargoLivestock,
    CargoElectronics,
    CargoMonetary,
    CargoGold,
    IconGear,   // the settings button
    IconCurve,  // the route board's sign for a tight curve ahead
};

struct HudArtSpec {
    HudArt art;
    std::string_view name;  // file name below assets/ui/hud/
    int width, height;
    // 9-slice border on every side, pixels; 0 for pictures drawn whole.
    float border;
};

inline constexpr std::string_view kHudArtFolder = "ui/hud/";

const std::vector<HudArtSpec>& HudArtTable();
const HudArtSpec& SpecOf(HudArt art);
// The picture at the size of its table entry: RGBA, top row first.
std::vector<uint8_t> PaintHudArt(HudArt art);

// Where a needle's hub sits, as a fraction of the picture from its bottom-left: the pivot it
// turns about.
inline constexpr float kNeedlePivotY = 30.0f / 160.0f;

}  // namespace railmoor::ui_kit
