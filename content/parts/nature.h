#pragma once
// Trees, shrubs, cacti and rocks, each built round its base on the ground. Shapes vary with a
// seed so that a row of the same kind does not look stamped.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace railmoor::parts {

class MeshKit;

// A spruce or pine: a trunk under stacked cones of needles, snow lying on them when asked.
// `distant` builds the same tree from fewer facets, for far away.
void AddConifer(MeshKit& kit, const engine::Vector3& base, float height,
                const engine::Color& needles, bool snow, uint32_t seed, bool distant = false);
// A round-crowned tree: trunk, a few boughs and lumpy clusters of leaves. With no leaves
// (alpha 0) only the bare branches stand, as in winter.
void AddBroadleaf(MeshKit& kit, const engine::Vector3& base, float height,
                  const engine::Color& bark, const engine::Color& leaves, uint32_t seed,
                  bool distant = false);
// A saguaro: a ribbed column with arms curving up.
void AddCactus(MeshKit& kit, const engine::Vector3& base, float height, uint32_t seed);
// A low shrub of a few lumps.
void AddShrub(MeshKit& kit, const engine::Vector3& base, float size, const engine::Color& color,
              uint32_t seed);
// A boulder: a lumpy, flattened ball half sunk into the ground; snow on its top when asked.
void AddRock(MeshKit& kit, const engine::Vector3& base, float size, const engine::Color& color,
             bool snow, uint32_t seed);

}  // namespace railmoor::parts
