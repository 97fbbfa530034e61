/*
 * Builds each icon as a single Shape by joining, cutting and intersecting boxes, circles, rings,
 * segments and polygons. IconShape picks the builder for a HudArt value and hands the wagon bodies
 * and cargo to WagonOrCargoShape; the result carries no colour, which the caller adds when it
 * fills the shape. Within a builder the order of operations matters: a cut affects just what has
 * been joined before it, so holes come after the parts they pierce and before the parts that
 * should cross them.
 */
#include "content/ui_kit/hud_icons.h"

#include "content/ui_kit/cargo_icons.h"

#include <cmath>
#include <numbers>

namespace railmoor::ui_kit {
namespace {

// Takes two opposite corners, the smaller one first, and converts them to RoundBox's centre and
// half extents: Box(16, 42, 112, 102) is centred on (64, 72) with half extents (48, 30).
Shape Box(float x0, float y0, float x1, float y1, float radius = 0) {
    return RoundBox({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, radius);
}

Shape Horn() {
    Shape bell = Grow(Polygon({{34, 56}, {84, 38}, {84, 90}, {34, 72}}), 2);
    Shape mouthpiece = Box(16, 57, 38, 71, 4);
    Shape mount = Box(44, 72, 56, 98, 3);
    Shape foot = Box(30, 94, 70, 104, 4);
    // Sound waves leaving the bell.
    Shape wedge = Polygon({{84, 64}, {128, 22}, {128, 106}});
    // Both rings are centred on the middle of the bell's mouth at (84, 64), where the wedge has
    // its point, so the intersection leaves arcs that spread forward from the mouth.
    Shape waves = Intersect(Union(Ring({84, 64}, 17, 7), Ring({84, 64}, 33, 7)), wedge);
    return Union(Union(bell, mouthpiece), Union(Union(mount, foot), waves));
}

// The horn while it sounds: the same horn with a third, wider wave.
Shape HornSounding() {
    // Horn's own waves are already cut by its narrower wedge, so this wider one shapes just the
    // added ring. Its radius of 49 continues the step of 16 from 17 and 33.
    Shape wedge = Polygon({{84, 64}, {128, 8}, {128, 120}});
    return Union(Horn(), Intersect(Ring({84, 64}, 49, 7), wedge));
}

Shape Bell() {
    // The circle spans x = 36 to 92 at its centre height of 52, exactly the polygon's top edge, so
    // the round crown runs into the flared skirt without a step.
    Shape dome = Union(Circle({64, 52}, 28), Polygon({{36, 52}, {92, 52}, {102, 90}, {26, 90}}));
    Shape rim = Box(20, 86, 108, 98, 6);
    Shape clapper = Circle({64, 106}, 10);
    Shape loop = Ring({64, 22}, 8, 6);
    return Union(Union(dome, rim), Union(clapper, loop));
}

// The bell while it rings: swung over, with strokes either side.
Shape BellRinging() {
    // The tilt is written into the coordinates instead of being a rotation of Bell, so a change to
    // Bell's outline has to be repeated here by hand.
    Shape dome = Union(Circle({60, 54}, 26), Polygon({{34, 56}, {86, 48}, {100, 84}, {30, 94}}));
    Shape rim = Polygon({{22, 92}, {104, 80}, {106, 92}, {24, 104}});
    Shape clapper = Circle({74, 104}, 10);
    Shape loop = Ring({58, 24}, 8, 6);
    Shape strokes =
        Union(Union(Segment({12, 40}, {20, 58}, 6), Segment({6, 66}, {16, 78}, 6)),
              Union(Segment({108, 30}, {116, 48}, 6), Segment({114, 58}, {122, 70}, 6)));
    return Union(Union(Union(dome, rim), Union(clapper, loop)), strokes);
}

Shape Light() {
    // The headlamp sign: a lamp with its flat face forward and three beams.
    Shape lamp = Intersect(Circle({60, 64}, 34), Box(0, 0, 60, 128));
    // The lamp is a circle cut at its own centre line, x = 60, which leaves the left half. This
    // plate covers the cut and spans y = 30 to 98, the circle's full height of 34 either side of
    // 64.
    Shape face = Box(56, 30, 66, 98, 3);
    Shape beams = Union(Segment({78, 40}, {112, 34}, 10),
                        Union(Segment({78, 64}, {114, 64}, 10), Segment({78, 88}, {112, 94}, 10)));
    return Union(Union(lamp, face), beams);
}

// The same lamp lit: its beams reach further and fan wider.
Shape LightOn() {
    // Smaller and further left than in Light, to make room for five beams that end at x = 120
    // where Light's three end at 114.
    Shape lamp = Intersect(Circle({52, 64}, 30), Box(0, 0, 52, 128));
    Shape face = Box(48, 34, 58, 94, 3);
    Shape beams =
        Union(Union(Segment({70, 30}, {116, 14}, 9), Segment({70, 47}, {118, 40}, 9)),
              Union(Segment({70, 64}, {120, 64}, 9),
                    Union(Segment({70, 81}, {118, 88}, 9), Segment({70, 98}, {116, 114}, 9))));
    return Union(Union(lamp, face), beams);
}

Shape Hook() {
    Shape arm = Segment({72, 28}, {72, 80}, 12);
    // A ring of radius 22 round (50, 80) crosses y = 80 at x = 72 and x = 28, where the arm and
    // the tip end. The box keeps the lower half, so the three parts join into one J-shaped stroke.
    Shape curl = Intersect(Ring({50, 80}, 22, 12), Box(0, 80, 128, 128));
    Shape tip = Segment({28, 80}, {28, 66}, 12);
    Shape mount = Circle({72, 22}, 11);
    // The mail bag it catches.
    Shape bag = Box(84, 54, 114, 84, 6);
    Shape tie = Segment({92, 54}, {106, 54}, 6);
    return Union(Union(Union(arm, curl), Union(tip, mount)), Union(bag, tie));
}

// The hook swung out level, holding a bag.
Shape HookOut() {
    Shape mount = Circle({22, 40}, 11);
    Shape arm = Segment({22, 40}, {92, 40}, 12);
    // The ring's centre lies one radius, 22, below the arm's end at (92, 40), so the curl starts
    // where the arm stops.
    Shape curl = Intersect(Ring({92, 62}, 22, 12), Box(64, 40, 128, 128));
    Shape bag = Box(62, 70, 98, 108, 6);
    Shape tie = Segment({72, 70}, {88, 70}, 6);
    // Motion strokes behind the arm.
    Shape strokes = Union(Segment({36, 66}, {50, 66}, 6), Segment({28, 84}, {46, 84}, 6));
    return Union(Union(Union(mount, arm), curl), Union(Union(bag, tie), strokes));
}

Shape Camera() {
    Shape body = Box(16, 42, 112, 102, 12);
    Shape top = Box(40, 30, 70, 46, 4);
    Shape lens = Circle({64, 72}, 21);
    // The small circle is added after the lens has been cut out, leaving a clear ring between
    // radius 12 and 21. Joined to the body before the cut, it would vanish with the rest of the
    // lens.
    return Union(Union(Subtract(body, lens), top), Circle({64, 72}, 12));
}

Shape Brake() {
    // The brake warning sign: a ring between two arcs around an exclamation mark.
    Shape ring = Ring({64, 64}, 30, 10);
    // The two boxes keep the outer ring only where x is below 34 or above 94, which drops its top
    // and bottom and leaves an arc on each side.
    Shape sides = Intersect(Ring({64, 64}, 46, 9), Union(Box(0, 0, 34, 128), Box(94, 0, 128, 128)));
    Shape mark = Union(Segment({64, 46}, {64, 68}, 10), Circle({64, 82}, 6));
    return Union(Union(ring, sides), mark);
}

Shape Fuel() {
    Shape body = Subtract(Box(24, 26, 76, 108, 8), Box(34, 38, 66, 62, 4));
    Shape base = Box(18, 104, 82, 114, 4);
    // Each piece of the hose starts at the point where the one before it ends, so the bends have
    // no gaps.
    Shape hose = Union(Segment({76, 52}, {96, 52}, 8),
                       Union(Segment({96, 52}, {96, 92}, 8), Segment({96, 92}, {86, 100}, 8)));
    Shape nozzle = Segment({84, 34}, {100, 46}, 9);
    return Union(Union(body, base), Union(hose, nozzle));
}

Shape Cash() {
    Shape note = Subtract(Box(12, 34, 116, 94, 8), Ring({64, 64}, 16, 7));
    Shape corners = Union(Union(Circle({28, 48}, 5), Circle({100, 48}, 5)),
                          Union(Circle({28, 80}, 5), Circle({100, 80}, 5)));
    // The ring and the corner dots are holes, so the background shows through them, while the
    // middle of the ring stays solid.
    return Subtract(note, corners);
}

// `shift` moves the triangle right to make room for a bar. With 10, as the resume icon uses, the
// left edge is at 46 + 10 - 6 = 50, ten clear of the bar's right edge at 40; with 0 it would touch
// the bar.
Shape Play(float shift) {
    return Grow(Polygon({{46 + shift, 34}, {96 + shift, 64}, {46 + shift, 94}}), 6);
}

Shape Map() {
    Shape sheet = Polygon(
        {{18, 30}, {46, 20}, {82, 30}, {110, 20}, {110, 98}, {82, 108}, {46, 98}, {18, 108}});
    // The folds run between the sheet's inner corners at x = 46 and x = 82, where its top and
    // bottom edges change direction, and are cut out as gaps.
    Shape folds = Union(Segment({46, 20}, {46, 98}, 5), Segment({82, 30}, {82, 108}, 5));
    return Subtract(sheet, folds);
}

// 1 points left and -1 points right: 1 puts the tip at x = 46 and the open ends at 78, -1 puts
// them at 82 and 50.
Shape Chevron(float direction) {
    float tip = 64 - 18 * direction, back = 64 + 14 * direction;
    return Union(Segment({back, 28}, {tip, 64}, 16), Segment({tip, 64}, {back, 100}, 16));
}

Shape Train() {
    Shape body = Box(18, 44, 98, 84, 5);
    Shape cab = Subtract(Box(18, 20, 52, 50, 4), Box(26, 27, 44, 41, 2));
    Shape chimney = Box(74, 22, 88, 46, 2);
    Shape pilot = Polygon({{96, 64}, {114, 86}, {96, 86}});
    Shape wheels = Union(Union(Circle({36, 94}, 13), Circle({66, 94}, 13)), Circle({94, 96}, 10));
    Shape hubs = Union(Union(Circle({36, 94}, 4), Circle({66, 94}, 4)), Circle({94, 96}, 3));
    // The hubs are cut last, from the whole outline, so no other part can fill them in again.
    return Subtract(Union(Union(body, cab), Union(Union(chimney, pilot), wheels)), hubs);
}

// The three kinds of locomotive, side on and facing right.
Shape SteamLocomotive() {
    Shape boiler = Box(44, 48, 106, 80, 14);
    Shape cab = Subtract(Box(14, 26, 48, 84, 4), Box(22, 34, 40, 50, 2));
    Shape chimney = Union(Box(88, 22, 100, 50, 2), Box(84, 18, 104, 26, 3));
    Shape dome = Circle({68, 46}, 8);
    Shape pilot = Polygon({{104, 66}, {120, 88}, {104, 88}});
    Shape wheels = Union(Union(Circle({32, 96}, 14), Circle({64, 96}, 14)), Circle({96, 98}, 10));
    Shape hubs = Union(Union(Circle({32, 96}, 4), Circle({64, 96}, 4)), Circle({96, 98}, 3));
    Shape rod = Segment({32, 96}, {64, 96}, 5);
    // The rod is joined after the hubs are cut, so it crosses the holes it ends in. Joined before,
    // it would lose both its ends to the cut.
    return Union(
        Subtract(Union(Union(Union(boiler, cab), Union(chimney, dome)), Union(pilot, wheels)),
                 hubs),
        rod);
}

Shape DieselLocomotive() {
    Shape hood = Subtract(Box(10, 40, 118, 86, 6), Box(86, 48, 108, 62, 2));
    Shape grille = Union(Union(Segment({22, 52}, {22, 76}, 4), Segment({34, 52}, {34, 76}, 4)),
                         Union(Segment({46, 52}, {46, 76}, 4), Segment({58, 52}, {58, 76}, 4)));
    Shape exhaust = Box(40, 30, 52, 42, 2);
    Shape frame = Box(6, 86, 122, 94, 2);
    Shape bogies = Union(Union(Circle({26, 102}, 9), Circle({48, 102}, 9)),
                         Union(Circle({80, 102}, 9), Circle({102, 102}, 9)));
    // The grille slits are cut from the hood alone, before the other parts are joined on.
    return Union(Union(Subtract(hood, grille), exhaust), Union(frame, bogies));
}

Shape ElectricLocomotive() {
    // The windows are cut before the roof gear is added. The body's top at y = 46 is also where
    // the pantograph's two legs stand, so moving one means moving the other.
    Shape body =
        Subtract(Box(10, 46, 118, 88, 8), Union(Box(18, 54, 38, 68, 2), Box(90, 54, 110, 68, 2)));
    // The pantograph on the roof, reaching up to the wire.
    Shape pantograph = Union(Union(Segment({48, 46}, {64, 26}, 5), Segment({64, 26}, {80, 46}, 5)),
                             Segment({44, 20}, {84, 20}, 5));
    Shape wire = Segment({10, 12}, {118, 12}, 3);
    Shape frame = Box(6, 88, 122, 96, 2);
    Shape bogies = Union(Union(Circle({26, 104}, 9), Circle({48, 104}, 9)),
                         Union(Circle({80, 104}, 9), Circle({102, 104}, 9)));
    return Union(Union(body, Union(pantograph, wire)), Union(frame, bogies));
}

Shape Wagon() {
    Shape box = Box(12, 30, 116, 80, 5);
    // Cut out of the box as gaps, these lines divide its height from 30 to 80 into three nearly
    // equal boards.
    Shape planks = Union(Segment({12, 47}, {116, 47}, 3), Segment({12, 63}, {116, 63}, 3));
    Shape frame = Box(8, 82, 120, 90, 2);
    Shape wheels = Union(Circle({36, 98}, 12), Circle({92, 98}, 12));
    return Union(Union(Subtract(box, planks), frame), wheels);
}

Shape Star() {
    std::vector<Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        // Corners alternate between tips and notches, 36 degrees apart, starting with a tip
        // straight up at (64, 16). The centre is at y = 68, not 64, because the lowest tips reach
        // just 42 below it, to about y = 110.
        float radius = i % 2 == 0 ? 52.0f : 22.0f;
        corners.push_back({64 + radius * std::sin(angle), 68 - radius * std::cos(angle)});
    }
    return Grow(Polygon(std::move(corners)), 2);
}

// A cog: a disc with eight teeth round it and a hole through its middle.
Shape Gear() {
    Shape cog = Circle({64, 64}, 38);
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const Vector2 out{std::sin(angle), -std::cos(angle)};
        // Each tooth starts at radius 34, inside the disc's 38, so its root is buried and no gap
        // shows. The hole is cut after the loop.
        cog = Union(cog, Segment(Vector2{64, 64} + out * 34, Vector2{64, 64} + out * 50, 18));
    }
    return Subtract(cog, Circle({64, 64}, 16));
}

// The road sign for a bend: a stroke that rises, turns right and ends in an arrow head.
Shape CurveArrow() {
    Shape rise = Segment({36, 112}, {36, 72}, 18);
    // The box keeps the ring's upper left quarter. With centre (84, 72) and radius 48 it starts at
    // (36, 72), where the rise ends, and finishes at (84, 24), level with the arrow's point and
    // just inside its base at x = 80.
    Shape bend = Intersect(Ring({84, 72}, 48, 18), Box(0, 0, 84, 72));
    Shape head = Polygon({{80, 2}, {120, 24}, {80, 46}});
    return Union(Union(rise, bend), head);
}

}  // namespace

// A new icon needs a case here: the default passes the value on to WagonOrCargoShape, which is
// meant for wagon and cargo members only.
Shape IconShape(HudArt icon) {
    switch (icon) {
        case HudArt::IconHorn:
            return Horn();
        case HudArt::IconHornSounding:
            return HornSounding();
        case HudArt::IconBellRinging:
            return BellRinging();
        case HudArt::IconHookOut:
            return HookOut();
        case HudArt::IconSteam:
            return SteamLocomotive();
        case HudArt::IconDiesel:
            return DieselLocomotive();
        case HudArt::IconElectric:
            return ElectricLocomotive();
        case HudArt::IconBell:
            return Bell();
        case HudArt::IconLight:
            return Light();
        case HudArt::IconLightOn:
            return LightOn();
        case HudArt::IconHook:
            return Hook();
        case HudArt::IconCamera:
            return Camera();
        case HudArt::IconBrake:
            return Brake();
        case HudArt::IconFuel:
            return Fuel();
        case HudArt::IconCash:
            return Cash();
        case HudArt::IconDepart:
            return Play(0);
        case HudArt::IconResume:
            return Union(Box(24, 34, 40, 94, 4), Play(10));
        case HudArt::IconMap:
            return Map();
        case HudArt::IconArrowLeft:
            return Chevron(1);
        case HudArt::IconArrowRight:
            return Chevron(-1);
        case HudArt::IconTrain:
            return Train();
        case HudArt::IconWagon:
            return Wagon();
        case HudArt::IconPause:
            return Union(Box(34, 30, 56, 98, 5), Box(72, 30, 94, 98, 5));
        case HudArt::IconClose:
            return Union(Segment({34, 34}, {94, 94}, 16), Segment({94, 34}, {34, 94}, 16));
        case HudArt::IconStar:
            return Star();
        case HudArt::IconPlus:
            return Union(Segment({64, 28}, {64, 100}, 18), Segment({28, 64}, {100, 64}, 18));
        case HudArt::IconGear:
            return Gear();
        case HudArt::IconCurve:
            return CurveArrow();
        default:
            return WagonOrCargoShape(icon);
    }
}

}  // namespace railmoor::ui_kit
