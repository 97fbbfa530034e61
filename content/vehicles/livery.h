#pragma once
// The colours a model is painted in.
#include "engine/math/color.h"

namespace railmoor::vehicles {

struct Livery {
    engine::Color body;    // the main colour
    engine::Color trim;    // the second colour: cab, lower body, bands
    engine::Color stripe;  // a thin accent line
    engine::Color roof;
    engine::Color frame;  // underframe, bogies, buffer beams
};

}  // namespace railmoor::vehicles
