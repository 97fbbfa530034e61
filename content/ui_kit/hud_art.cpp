/*
 * Turns a HudArt value into RGBA pixels. PaintHudArt looks up the picture's size in the table,
 * makes a painter of that size, lets one switch branch lay its fills from back to front, and
 * returns the painter's pixels; values without a branch are drawn as icons from IconShape.
 * HudSprite takes its file names and slice borders from the same table, so sizes, borders and
 * corner radii have to be changed together. Several painters use fixed coordinates that only fit
 * the size their picture has in the table.
 */
#include "content/ui_kit/hud_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/ui_kit/hud_icons.h"
#include "content/ui_kit/shape_painter.h"

namespace railmoor::ui_kit {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

Color Grey(float level, float alpha = 1) {
    return {level, level, level, alpha};
}

// The band of the picture from its top down to `height`.
Shape TopBand(int width, float height) {
    // RoundBox takes a centre and half extents, so passing the same pair for both puts the box's
    // top-left corner at the origin.
    const float half_width = static_cast<float>(width) / 2.0f;
    return RoundBox({half_width, height / 2}, {half_width, height / 2}, 0);
}

// The whole picture as a rounded box inset by `inset`.
Shape Frame(const ShapePainter& p, float radius, float inset = 1) {
    // The half extents are the centre less the inset, which leaves the same margin on all four
    // sides. A radius equal to the shorter half extent gives fully round ends: for the 64-pixel
    // pill that is 64 / 2 - 1 = 31.
    const Vector2 centre{static_cast<float>(p.width()) / 2.0f,
                         static_cast<float>(p.height()) / 2.0f};
    return RoundBox(centre, {centre.x - inset, centre.y - inset}, radius);
}

// Lit from above: bright at the top, a little darker below, with a thin light rim on top and
// a darker one at the bottom so that the shape reads on any background.
void ShadedPanel(ShapePainter& p, float radius) {
    float h = static_cast<float>(p.height());
    Shape outer = Frame(p, radius);
    p.Fill(outer, VerticalGradient(Grey(0.78f), Grey(0.62f), 0, h));
    Shape inner = Grow(outer, -2.5f);
    p.Fill(inner, VerticalGradient(Grey(1), Grey(0.86f), 0, h));
    // The second box is centred on the top edge, so only its lower half lies in the picture and
    // the sheen ends at 42% of the height, about 40 pixels down a 96-pixel panel. Intersecting
    // with the shrunken outline keeps it off the rim.
    Shape sheen = Intersect(Grow(outer, -3),
                            RoundBox({static_cast<float>(p.width()) / 2.0f, 0},
                                     {static_cast<float>(p.width()) / 2.0f, h * 0.42f}, radius));
    p.Fill(sheen, Grey(1, 0.35f));
}

// Direction of a gauge needle turned by `degrees` (counter-clockwise, 0 straight up), in the
// painter's y-down space.
Vector2 Direction(float degrees) {
    // 0 gives (0, -1), which is up when y grows downwards, and 90 gives (-1, 0), to the left. The
    // minus on the sine is what makes positive angles run counter-clockwise.
    return {-std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)};
}

// The part of the plane between two needle angles, seen from `centre`.
Shape Wedge(Vector2 centre, float from, float to, float radius) {
    // The arc is approximated by nine points, whose chords lie slightly inside the true circle.
    // `radius` should therefore exceed what the wedge is meant to cut: the dial passes 140 for a
    // ring of radius 96.
    std::vector<Vector2> corners{centre};
    for (int i = 0; i <= 8; ++i)
        corners.push_back(centre +
                          Direction(from + (to - from) * static_cast<float>(i) / 8.0f) * radius);
    return Polygon(std::move(corners));
}

// The circles go down from large to small so that each leaves a band of the one below showing. The
// ticks come after the red zone to stay visible on it, and the glare comes last to lie over
// everything.
void Dial(ShapePainter& p) {
    Vector2 c{128, 128};
    p.FillSoft(Circle(c, 118), Grey(0, 0.45f), 8);
    p.Fill(Circle(c, 124), VerticalGradient(Grey(0.92f), Grey(0.38f), 4, 252));
    p.Fill(Circle(c, 116), VerticalGradient(Grey(0.3f), Grey(0.75f), 12, 244));
    p.Fill(Circle(c, 111),
           RadialGradient(c, 111, {0.16f, 0.19f, 0.24f, 1}, {0.05f, 0.06f, 0.08f, 1}));
    // The scale runs from 135 degrees at rest clockwise over the top to -135 at full.
    Shape red = Intersect(Ring(c, 96, 9), Wedge(c, -108, -136, 140));
    p.Fill(red, {0.9f, 0.16f, 0.12f, 1});
    // Fifty steps over 270 degrees make 5.4 degrees each: i = 0 gives 135, i = 25 gives 0 and i =
    // 50 gives -135. Each fifth tick is a long one, and tick 45, at -108, is where the red zone
    // starts.
    for (int i = 0; i <= 50; ++i) {
        float angle = 135 - static_cast<float>(270 * i) / 50.0f;
        bool major = i % 5 == 0;
        Vector2 d = Direction(angle);
        float inner = major ? 82 : 92;
        p.Fill(Segment(c + d * inner, c + d * 104, major ? 5.0f : 2.5f),
               Grey(major ? 0.96f : 0.7f));
    }
    // A glassy arc catching the light.
    Shape glare = Subtract(Circle(c, 108), Circle({128, 190}, 118));
    // Cutting out a circle centred lower down leaves a crescent across the top of the face, from y
    // = 20 to y = 72 on the centre line.
    p.Fill(glare, Grey(1, 0.06f));
}

void Needle(ShapePainter& p) {
    // Has to agree with kNeedlePivotY: 30 pixels up from the bottom of a 160-pixel picture is y =
    // 130 from the top. If the two differ, the needle turns about a point beside its drawn hub.
    float hub_y = 160 - 30;
    Shape blade = Polygon({{20, 6}, {26, hub_y}, {20, hub_y + 20}, {14, hub_y}});
    p.FillSoft(Grow(blade, 1), Grey(0, 0.5f), 3);
    p.Fill(blade, VerticalGradient({1, 0.42f, 0.25f, 1}, {0.78f, 0.08f, 0.05f, 1}, 6, hub_y));
    p.Fill(Circle({20, hub_y}, 13),
           VerticalGradient(Grey(0.95f), Grey(0.45f), hub_y - 13, hub_y + 13));
    p.Fill(Circle({20, hub_y}, 5), Grey(0.2f));
}

void SliderTrack(ShapePainter& p) {
    float h = static_cast<float>(p.height());
    Shape outer = Frame(p, 30);
    // Brightens downwards, the reverse of ShadedPanel, so the track looks sunk in instead of
    // raised.
    p.Fill(outer, VerticalGradient(Grey(0.55f), Grey(0.9f), 0, h));
    p.Fill(Grow(outer, -4), VerticalGradient(Grey(0.62f), Grey(0.85f), 0, h));
    // The slot's inner shadow along its top.
    p.Fill(Intersect(Grow(outer, -4), TopBand(p.width(), 16)), Grey(0.3f, 0.25f));
}

void Lever(ShapePainter& p) {
    ShadedPanel(p, 24);
    for (float y : {38.0f, 48.0f, 58.0f})
        p.Fill(Segment({34, y}, {126, y}, 3), Grey(0.45f, 0.7f));
}

void Lamp(ShapePainter& p) {
    Shape body = Frame(p, 10);
    p.Fill(body, VerticalGradient(Grey(1), Grey(0.7f), 0, static_cast<float>(p.height())));
    p.Fill(RoundBox({14, 12}, {7, 5}, 5), Grey(1, 0.7f));
}

void ProgressFill(ShapePainter& p) {
    float h = static_cast<float>(p.height());
    Shape bar = Frame(p, h / 2 - 1);
    p.Fill(bar, VerticalGradient(Grey(1), Grey(0.8f), 0, h));
    // Each stripe is 18 wide and leans right by the bar's height. Starting at -h covers the left
    // end too: with h = 40, the stripe at x = -40 meets the top edge from 0 to 18. The
    // intersection trims the stripes to the rounded bar.
    for (float x = -h; x < static_cast<float>(p.width()); x += 40)
        p.Fill(Intersect(bar, Polygon({{x, h}, {x + 18, h}, {x + 18 + h, 0}, {x + h, 0}})),
               Grey(1, 0.28f));
}

// The slightly larger soft shadow goes down first, so a dark edge remains round the white shape.
// The shape comes in 128-grid coordinates and is not scaled here, so an icon's table entry has to
// be 128 by 128.
void Icon(ShapePainter& p, HudArt art) {
    Shape shape = IconShape(art);
    p.FillSoft(Grow(shape, 1), Grey(0, 0.35f), 5);
    p.Fill(shape, VerticalGradient(Grey(1), Grey(0.88f), 16, 112));
}

}  // namespace

// Built on the first call and kept, so references into it stay valid. A border has to take in the
// rounded corner, or slicing would stretch the curve: the panels' radius of 30 plus the inset of 1
// is 31, within their border of 36.
const std::vector<HudArtSpec>& HudArtTable() {
    static const std::vector<HudArtSpec> table = {
        {HudArt::Panel, "panel", 96, 96, 36},
        {HudArt::PanelFlat, "panel_flat", 96, 96, 36},
        {HudArt::Outline, "outline", 96, 96, 36},
        {HudArt::Shadow, "shadow", 128, 128, 60},
        {HudArt::Pill, "pill", 64, 64, 31},
        {HudArt::Disc, "disc", 160, 160, 0},
        {HudArt::DiscPressed, "disc_pressed", 160, 160, 0},
        {HudArt::Glow, "glow", 128, 128, 0},
        {HudArt::Dial, "dial", 256, 256, 0},
        {HudArt::Needle, "needle", 40, 160, 0},
        {HudArt::SliderTrack, "slider_track", 64, 160, 31},
        {HudArt::Lever, "lever", 160, 96, 0},
        {HudArt::Lamp, "lamp", 28, 44, 0},
        {HudArt::ProgressFill, "progress_fill", 1024, 40, 0},
        {HudArt::Fade, "fade", 4, 256, 0},
        {HudArt::IconHorn, "icon_horn", 128, 128, 0},
        {HudArt::IconBell, "icon_bell", 128, 128, 0},
        {HudArt::IconLight, "icon_light", 128, 128, 0},
        {HudArt::IconLightOn, "icon_light_on", 128, 128, 0},
        {HudArt::IconHook, "icon_hook", 128, 128, 0},
        {HudArt::IconCamera, "icon_camera", 128, 128, 0},
        {HudArt::IconBrake, "icon_brake", 128, 128, 0},
        {HudArt::IconFuel, "icon_fuel", 128, 128, 0},
        {HudArt::IconCash, "icon_cash", 128, 128, 0},
        {HudArt::IconDepart, "icon_depart", 128, 128, 0},
        {HudArt::IconResume, "icon_resume", 128, 128, 0},
        {HudArt::IconMap, "icon_map", 128, 128, 0},
        {HudArt::IconArrowLeft, "icon_arrow_left", 128, 128, 0},
        {HudArt::IconArrowRight, "icon_arrow_right", 128, 128, 0},
        {HudArt::IconTrain, "icon_train", 128, 128, 0},
        {HudArt::IconHornSounding, "icon_horn_sounding", 128, 128, 0},
        {HudArt::IconBellRinging, "icon_bell_ringing", 128, 128, 0},
        {HudArt::IconHookOut, "icon_hook_out", 128, 128, 0},
        {HudArt::IconSteam, "icon_steam", 128, 128, 0},
        {HudArt::IconDiesel, "icon_diesel", 128, 128, 0},
        {HudArt::IconElectric, "icon_electric", 128, 128, 0},
        {HudArt::IconWagon, "icon_wagon", 128, 128, 0},
        {HudArt::IconPause, "icon_pause", 128, 128, 0},
        {HudArt::IconClose, "icon_close", 128, 128, 0},
        {HudArt::IconStar, "icon_star", 128, 128, 0},
        {HudArt::IconPlus, "icon_plus", 128, 128, 0},
        {HudArt::IconCoach, "icon_coach", 128, 128, 0},
        {HudArt::IconHopper, "icon_hopper", 128, 128, 0},
        {HudArt::IconFlat, "icon_flat", 128, 128, 0},
        {HudArt::IconTank, "icon_tank", 128, 128, 0},
        {HudArt::CargoPeople, "cargo_people", 128, 128, 0},
        {HudArt::CargoCoal, "cargo_coal", 128, 128, 0},
        {HudArt::CargoLogs, "cargo_logs", 128, 128, 0},
        {HudArt::CargoCorn, "cargo_corn", 128, 128, 0},
        {HudArt::CargoFruit, "cargo_fruit", 128, 128, 0},
        {HudArt::CargoProducts, "cargo_products", 128, 128, 0},
        {HudArt::CargoFuel, "cargo_fuel", 128, 128, 0},
        {HudArt::CargoLivestock, "cargo_livestock", 128, 128, 0},
        {HudArt::CargoElectronics, "cargo_electronics", 128, 128, 0},
        {HudArt::CargoMonetary, "cargo_monetary", 128, 128, 0},
        {HudArt::CargoGold, "cargo_gold", 128, 128, 0},
        {HudArt::IconGear, "icon_gear", 128, 128, 0},
        {HudArt::IconCurve, "icon_curve", 128, 128, 0},
    };
    return table;
}

// Matches on the `art` field, not the position, so rows need not follow the enum's order. The
// search result is dereferenced directly, so any art passed in must have a row.
const HudArtSpec& SpecOf(HudArt art) {
    const auto& table = HudArtTable();
    return *std::find_if(table.begin(), table.end(),
                         [art](const HudArtSpec& s) { return s.art == art; });
}

std::vector<uint8_t> PaintHudArt(HudArt art) {
    const HudArtSpec& spec = SpecOf(art);
    ShapePainter p(spec.width, spec.height);
    float w = static_cast<float>(spec.width), h = static_cast<float>(spec.height);
    Vector2 c{w / 2, h / 2};
    switch (art) {
        case HudArt::Panel:
            ShadedPanel(p, 30);
            break;
        case HudArt::PanelFlat:
            p.Fill(Frame(p, 30), Grey(1));
            break;
        case HudArt::Outline:
            p.Fill(Subtract(Frame(p, 30), Grow(Frame(p, 30), -4)), Grey(1));
            break;
        case HudArt::Shadow:
            // The half size of 24 plus the softness of 36 makes 60, the same as this picture's
            // slice border.
            p.FillSoft(RoundBox(c, {w / 2 - 40, h / 2 - 40}, 24), Grey(0, 0.6f), 36);
            break;
        case HudArt::Pill:
            ShadedPanel(p, h / 2 - 1);
            break;
        case HudArt::Disc:
            p.FillSoft(Circle(c, w / 2 - 8), Grey(0, 0.45f), 7);
            p.Fill(Circle(c, w / 2 - 8), VerticalGradient(Grey(0.75f), Grey(0.55f), 0, h));
            p.Fill(Circle(c, w / 2 - 12), VerticalGradient(Grey(1), Grey(0.82f), 0, h));
            p.Fill(Intersect(Circle(c, w / 2 - 14), Circle({c.x, -w * 0.2f}, w * 0.62f)),
                   Grey(1, 0.3f));
            break;
        case HudArt::DiscPressed:
            p.FillSoft(Circle(c, w / 2 - 10), Grey(0, 0.35f), 4);
            // The gradients run opposite to Disc's and the shadow is fainter, which makes the face
            // look pushed in.
            p.Fill(Circle(c, w / 2 - 10), VerticalGradient(Grey(0.5f), Grey(0.7f), 0, h));
            p.Fill(Circle(c, w / 2 - 14), VerticalGradient(Grey(0.74f), Grey(0.92f), 0, h));
            break;
        case HudArt::Glow:
            // Radius 8 plus softness 56 equals the half width of 64, so the light has the whole
            // picture to fade over.
            p.FillSoft(Circle(c, 8), Grey(1), w / 2 - 8);
            break;
        case HudArt::Dial:
            Dial(p);
            break;
        case HudArt::Needle:
            Needle(p);
            break;
        case HudArt::SliderTrack:
            SliderTrack(p);
            break;
        case HudArt::Lever:
            Lever(p);
            break;
        case HudArt::Lamp:
            Lamp(p);
            break;
        case HudArt::ProgressFill:
            ProgressFill(p);
            break;
        case HudArt::Fade:
            p.Fill(TopBand(spec.width, h), VerticalGradient(Grey(1), Grey(1, 0), 0, h));
            break;
        default:
            // Any art not named above is taken for an icon, so a new picture of another kind needs
            // its own case.
            Icon(p, art);
            break;
    }
    return p.Rgba();
}

}  // namespace railmoor::ui_kit
