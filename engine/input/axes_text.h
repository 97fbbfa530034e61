#pragma once
// The mapping text of a set of bindings, in the form LoadAxes reads: the player's own mapping
// file is written with it.
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine::Input {

std::string AxesText(const std::vector<AxisBinding>& axes);

}  // namespace engine::Input
