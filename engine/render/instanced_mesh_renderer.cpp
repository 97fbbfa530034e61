#include "engine/render/instanced_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/registry.h"

namespace engine {

void InstancedMeshRenderer::MarkModified() {
    cells_.clear();
    ++revision_;
    if (!mesh)
        return;
    float size = cellSize > 0 ? cellSize : 100;
    using CellKey = std::pair<int, int>;
    auto key_of = [size](const Matrix4x4& m) {
        return CellKey{static_cast<int>(std::floor(m(0, 3) / size)),
                       static_cast<int>(std::floor(m(2, 3) / size))};
    };
    std::vector<std::pair<CellKey, uint32_t>> order(matrices.size());
    for (size_t i = 0; i < matrices.size(); ++i)
        order[i] = {key_of(matrices[i]), static_cast<uint32_t>(i)};
    // Cell by cell, each cell's copies in the order they were added.
    std::sort(order.begin(), order.end());
    // The copies are kept once, in cell order and without spare capacity: a line's sleepers
    // and a forest's trees are tens of thousands of matrices.
    std::vector<Matrix4x4> sorted;
    sorted.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const Matrix4x4& m = matrices[order[i].second];
        Bounds placed = TransformBounds(mesh->bounds, m);
        if (i == 0 || order[i].first != order[i - 1].first) {
            cells_.push_back({placed, static_cast<uint32_t>(i), 0});
        }
        Cell& cell = cells_.back();
        cell.bounds.Encapsulate(placed);
        ++cell.count;
        sorted.push_back(m);
    }
    matrices = std::move(sorted);
    cells_.shrink_to_fit();
}

const std::vector<InstancedMeshRenderer*>& InstancedMeshRenderer::allRenderers() {
    return Registry<InstancedMeshRenderer>::All();
}
void InstancedMeshRenderer::OnEnable() {
    Registry<InstancedMeshRenderer>::Add(this);
}
void InstancedMeshRenderer::OnDisable() {
    Registry<InstancedMeshRenderer>::Remove(this);
}

}  // namespace engine
