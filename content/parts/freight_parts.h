#pragma once
// Freight bodies: a timber deck with stakes for flat wagons, the walls of an open wagon, and the
// barrel of a tank wagon.
#include "engine/math/color.h"

namespace railmoor::parts {

class MeshKit;

// A planked deck from zBack to zFront with its top at deckY and a steel edge beam.
void AddDeck(MeshKit& kit, float zBack, float zFront, float width, float deckY,
             const engine::Color& edge);

// Stakes in pockets along both sides of a flat wagon, `perSide` of them, `height` tall.
void AddStakes(MeshKit& kit, float zBack, float zFront, float width, float deckY, float height,
               int perSide, const engine::Color& color);

struct OpenBoxPlan {
    float zBack = -6, zFront = 6;
    float width = 2.9f;
    float floorY = 1.3f, topY = 3.1f;
    engine::Color walls;
    engine::Color ribs;
};

// Side and end walls, stiffened by ribs outside and a rim on top; the floor inside.
void AddOpenBox(MeshKit& kit, const OpenBoxPlan& plan);

struct TankPlan {
    float zBack = -5.5f, zFront = 5.5f;
    float radius = 1.3f;
    float centreY = 2.65f;
    engine::Color shell;
    engine::Color bands;
};

// The barrel with dished ends, a dome with its hatch, a walkway round the dome with rails, the
// ladders and the cradles it rests on.
void AddTankShell(MeshKit& kit, const TankPlan& plan);

}  // namespace railmoor::parts
