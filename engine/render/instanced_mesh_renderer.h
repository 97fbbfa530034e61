#pragma once
// One mesh and material drawn many times, each copy placed by a matrix in the object's local
// space: sleepers, trees, posts. Copies are grouped into square cells on the ground so that
// only cells in view are drawn; call MarkModified after changing `matrices`, which then holds
// the copies cell by cell (each cell a run of it, in the order the copies were added).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/far_level.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class InstancedMeshRenderer : public Component {
  public:
    struct Cell {
        Bounds bounds;  // local space, around every copy in the cell
        uint32_t first = 0;
        uint32_t count = 0;
    };

    std::shared_ptr<Mesh> mesh;
    std::vector<FarLevel> farLevels;
    Material material;
    std::vector<Matrix4x4> matrices;
    bool castShadows = true;
    float cellSize = 100;  // metres per side of a culling cell

    // The mesh to draw a cell with whose nearest point is `distance` metres from the viewer,
    // the level boundaries multiplied by `detail`.
    const std::shared_ptr<Mesh>& MeshAt(float distance, float detail) const {
        return MeshAtDistance(mesh, farLevels, distance, detail);
    }
    // Regroups the copies into cells, reordering `matrices`; the renderer uploads them again.
    void MarkModified();
    const std::vector<Cell>& cells() const { return cells_; }
    uint64_t revision() const { return revision_; }

    static const std::vector<InstancedMeshRenderer*>& allRenderers();
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    std::vector<Cell> cells_;
    uint64_t revision_ = 0;
};

}  // namespace engine
