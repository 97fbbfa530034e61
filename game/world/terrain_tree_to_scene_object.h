#pragma once
// A set-up tool: turns the trees painted on a set of terrain tiles into scene objects, the
// model chosen by the ground under each tree ("Desert", "Forest" or "Mountain" in the name of
// the object a ray straight down meets first). The painted trees stay on the terrain.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

class TerrainTreeToSceneObject : public engine::Component {
  public:
    int offsetY = 2;          // the tree's base above the ground, metres
    std::string treesParent;  // by name; the trees go to the scene's root without one
    std::vector<std::string> listOfTerrains;  // tile objects by name
    // Templates 0-1 desert trees, 2-3 forest trees, 4-5 mountain trees.
    std::array<std::string, 6> trees;
    uint32_t seed = 1;

    static constexpr float kRayHeight = 1000;

    // Creates one object per painted tree; returns how many.
    int Convert();
    bool WantsFixedUpdate() const override { return false; }

  private:
    int TemplateFor(const std::string& ground);
    std::mt19937 random_{1};
};

}  // namespace railmoor
