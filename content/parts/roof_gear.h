#pragma once
// What electric engines carry on the roof: pantographs reaching up to the contact wire, with
// their insulators and the roof line between them.
namespace railmoor::parts {

class VehicleParts;

// Height of the contact wire over the rail, metres: a raised pantograph's head reaches it.
inline constexpr float kContactWireHeight = 5.9f;

// A single-arm pantograph standing on insulators on the roof at z, raised to the wire; its arm
// is a child object "Pantograph" of the pivot. `facing` is the way the knee points.
void AddPantograph(VehicleParts& vehicle, float z, float roofY, float facing);

// The roof line: a busbar on insulators from z0 to z1.
void AddRoofLine(VehicleParts& vehicle, float z0, float z1, float roofY);

}  // namespace railmoor::parts
