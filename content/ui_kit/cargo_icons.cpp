/*
 * Draws the wagon and cargo icons as shapes put together from simple ones by union, cut and
 * overlap. Coordinates run from 0 to 128 both ways, with y growing downward. WagonOrCargoShape
 * picks the drawing; the four wagons share Chassis, so their bodies have to fit its frame.
 */
#include "content/ui_kit/cargo_icons.h"

namespace railmoor::ui_kit {
namespace {

Shape Box(float x0, float y0, float x1, float y1, float radius = 0) {
    // RoundBox wants a centre and half sizes, so the corners are converted: 8, 84 to 120, 92
    // becomes centre 64, 88 and half sizes 56, 4. Give the smaller corner first, or the half sizes
    // turn negative.
    return RoundBox({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, radius);
}

// The running gear every wagon body stands on.
Shape Chassis() {
    // The frame's top at y = 84 is where the coach, hopper and flat bodies end. The wheels start
    // at 88, overlapping the frame by 4.
    Shape frame = Box(8, 84, 120, 92, 2);
    Shape wheels = Union(Circle({34, 100}, 12), Circle({94, 100}, 12));
    return Union(frame, wheels);
}

Shape Coach() {
    Shape body = Box(10, 30, 118, 84, 8);
    Shape windows = Union(Union(Box(20, 42, 38, 60, 3), Box(46, 42, 64, 60, 3)),
                          Union(Box(72, 42, 90, 60, 3), Box(98, 42, 110, 60, 3)));
    return Union(Subtract(body, windows), Chassis());
}

Shape Hopper() {
    Shape body = Polygon({{12, 38}, {116, 38}, {108, 84}, {20, 84}});
    // The box trims a large circle to the strip from y = 22 to 40, leaving a flat-topped heap
    // whose lower edge runs 2 into the body.
    Shape load = Intersect(Circle({64, 58}, 50), Box(16, 22, 112, 40));
    return Union(Union(body, load), Chassis());
}

Shape Flat() {
    Shape deck = Box(8, 70, 120, 84, 2);
    Shape stakes = Union(Union(Box(14, 44, 20, 72), Box(108, 44, 114, 72)), Box(61, 44, 67, 72));
    // Three circles of radius 13 set 26 apart just touch, and reach 1 into the deck.
    Shape load = Union(Circle({40, 58}, 13), Union(Circle({66, 58}, 13), Circle({92, 58}, 13)));
    return Union(Union(deck, stakes), Union(load, Chassis()));
}

Shape Tank() {
    // The radius is half the barrel's height of 44, which makes its ends fully round.
    Shape barrel = Box(12, 36, 116, 80, 22);
    Shape dome = Box(56, 26, 72, 40, 3);
    return Union(Union(barrel, dome), Chassis());
}

Shape People() {
    Shape head = Circle({64, 40}, 20);
    // Cut off straight at y = 108. The top of the circle, at 66, leaves a gap of 6 below the head.
    Shape shoulders = Intersect(Circle({64, 112}, 46), Box(0, 0, 128, 108));
    return Union(head, shoulders);
}

Shape Coal() {
    return Union(Union(Circle({40, 86}, 22), Circle({84, 84}, 24)),
                 Union(Circle({62, 58}, 22), Circle({100, 100}, 14)));
}

Shape Logs() {
    // Centres about 46 apart with radii of 22 leave thin gaps, so the logs stay distinct.
    Shape ends = Union(Union(Circle({42, 86}, 22), Circle({88, 86}, 22)), Circle({65, 46}, 22));
    Shape rings = Union(Union(Ring({42, 86}, 10, 4), Ring({88, 86}, 10, 4)), Ring({65, 46}, 10, 4));
    return Subtract(ends, rings);
}

// An ear of grain: kernels in pairs up a stalk.
Shape Corn() {
    Shape ear = Union(Segment({64, 118}, {64, 30}, 6), Segment({64, 26}, {64, 10}, 13));
    // Five pairs with their feet at y = 40 to 100, each slanting up and outward; the stalk's lower
    // end stays bare.
    for (int k = 0; k < 5; ++k) {
        float y = 40 + 15.0f * static_cast<float>(k);
        ear = Union(ear,
                    Union(Segment({62, y}, {44, y - 14}, 13), Segment({66, y}, {84, y - 14}, 13)));
    }
    return ear;
}

Shape Fruit() {
    Shape apple = Union(Circle({50, 72}, 32), Circle({78, 72}, 32));
    Shape stem = Segment({64, 40}, {70, 20}, 7);
    Shape leaf = RoundBox({88, 28}, {14, 7}, 7);
    // The notch is cut from the apple alone. The stem begins inside it at y = 40, so cutting after
    // the union would take away its foot.
    return Union(Subtract(apple, Circle({64, 36}, 8)), Union(stem, leaf));
}

Shape Products() {
    Shape crate = Box(22, 26, 106, 106, 6);
    Shape slats = Union(Segment({30, 34}, {98, 98}, 6), Segment({98, 34}, {30, 98}, 6));
    // The slats are taken out of the panel before the panel is cut from the crate, so they remain
    // as a filled cross.
    return Subtract(crate, Subtract(Box(30, 34, 98, 98, 3), slats));
}

Shape FuelDrop() {
    Shape drop = Union(Circle({64, 80}, 32), Polygon({{64, 14}, {36, 66}, {92, 66}}));
    // The box keeps just the lower right quarter of the ring, cut out as a curved highlight.
    return Subtract(drop, Intersect(Ring({64, 80}, 20, 6), Box(64, 80, 128, 128)));
}

Shape Livestock() {
    Shape head = RoundBox({64, 70}, {28, 36}, 22);
    Shape horns = Union(Segment({40, 40}, {22, 22}, 9), Segment({88, 40}, {106, 22}, 9));
    Shape ears = Union(RoundBox({28, 52}, {12, 6}, 6), RoundBox({100, 52}, {12, 6}, 6));
    Shape nose = Union(Circle({54, 92}, 5), Circle({74, 92}, 5));
    return Subtract(Union(Union(head, horns), ears), nose);
}

Shape Electronics() {
    Shape chip = Subtract(Box(32, 32, 96, 96, 6), Box(48, 48, 80, 80, 3));
    Shape pins;
    for (int i = 0; i < 4; ++i) {
        float at = 40 + 16.0f * static_cast<float>(i);
        Shape row = Union(Union(Segment({at, 18}, {at, 32}, 6), Segment({at, 96}, {at, 110}, 6)),
                          Union(Segment({18, at}, {32, at}, 6), Segment({96, at}, {110, at}, 6)));
        // Each row holds one pin per side, at 40, 56, 72 and 88. The first is taken as it is
        // because pins is still empty.
        pins = pins ? Union(pins, row) : row;
    }
    return Union(chip, pins);
}

Shape Monetary() {
    // Bars 16 high repeat every 20, leaving gaps of 4; a radius of 8 rounds their ends fully.
    Shape stack =
        Union(Union(Box(26, 84, 102, 100, 8), Box(26, 64, 102, 80, 8)), Box(26, 44, 102, 60, 8));
    return Union(stack, Box(34, 24, 94, 40, 8));
}

Shape Gold() {
    Shape low = Union(Polygon({{14, 106}, {60, 106}, {52, 82}, {22, 82}}),
                      Polygon({{68, 106}, {114, 106}, {106, 82}, {76, 82}}));
    Shape high = Polygon({{40, 76}, {88, 76}, {80, 52}, {48, 52}});
    Shape shine = Segment({92, 26}, {92, 42}, 5);
    return Union(Union(low, high), Union(shine, Segment({84, 34}, {100, 34}, 5)));
}

}  // namespace

Shape WagonOrCargoShape(HudArt art) {
    switch (art) {
        case HudArt::IconCoach:
            return Coach();
        case HudArt::IconHopper:
            return Hopper();
        case HudArt::IconFlat:
            return Flat();
        case HudArt::IconTank:
            return Tank();
        case HudArt::CargoPeople:
            return People();
        case HudArt::CargoCoal:
            return Coal();
        case HudArt::CargoLogs:
            return Logs();
        case HudArt::CargoCorn:
            return Corn();
        case HudArt::CargoFruit:
            return Fruit();
        case HudArt::CargoProducts:
            return Products();
        case HudArt::CargoFuel:
            return FuelDrop();
        case HudArt::CargoLivestock:
            return Livestock();
        case HudArt::CargoElectronics:
            return Electronics();
        case HudArt::CargoMonetary:
            return Monetary();
        // Also catches values without a case, so a new icon shows gold bars until it gets one
        // here.
        default:
            return Gold();
    }
}

}  // namespace railmoor::ui_kit
