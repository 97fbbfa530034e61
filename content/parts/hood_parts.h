#pragma once
// The machinery housings of diesel engines: a hood with its louvred radiator grilles, roof fans
// and exhaust stack, and the walkway with handrails it stands on.
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

class MeshKit;

struct HoodPlan {
    float zBack = -6, zFront = 4;
    float width = 2.3f;
    float bottomY = 1.6f, topY = 3.7f;
    engine::Color body;
    int fans = 2;               // radiator fans in the roof at the back end
    float grilleLength = 1.6f;  // radiator grille on each side at the back end
    bool exhaust = true;        // the engine's exhaust stack in the roof
};

// The hood, its side doors, grilles and fans; returns the top of the exhaust stack, where the
// smoke comes out (the middle of the roof when it has none).
engine::Vector3 AddHood(MeshKit& kit, const HoodPlan& plan);

// A louvred grille on the side of a body: dark recess and slats. `x` is the surface the grille
// sits on, `side` which way it faces (+1 right, -1 left).
void AddRadiatorGrille(MeshKit& kit, float x, float side, float y0, float y1, float zCentre,
                       float length);

// A walkway deck with handrails along both sides and posts at about every 1.4 m.
void AddWalkway(MeshKit& kit, float zBack, float zFront, float width, float deckY,
                const engine::Color& deck, const engine::Color& rail);

}  // namespace railmoor::parts
