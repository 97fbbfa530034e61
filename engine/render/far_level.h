#pragma once
// Coarser meshes for what is far from the viewer.
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// A coarser mesh for a renderer whose nearest point is at least `from` metres from the viewer
// (times the quality level's detail factor); a renderer's levels go in increasing distance.
struct FarLevel {
    std::shared_ptr<Mesh> mesh;
    float from = 0;
};

// `mesh`, or the farthest of `levels` that `distance` reaches with the boundaries multiplied
// by `detail`.
const std::shared_ptr<Mesh>& MeshAtDistance(const std::shared_ptr<Mesh>& mesh,
                                            const std::vector<FarLevel>& levels, float distance,
                                            float detail);

}  // namespace engine
