#include "engine/render/instanced_mesh_renderer.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/registry.h"

namespace engine {

void InstancedMeshRenderer::MarkModified() {
    ordered_.clear();
    cells_.clear();
    ++revision_;
    if (!mesh)
        return;
    float size = cellSize > 0 ? cellSize : 100;
    std::map<std::pair<int, int>, std::vector<size_t>> by_cell;
    for (size_t i = 0; i < matrices.size(); ++i) {
        const Matrix4x4& m = matrices[i];
        auto key = std::make_pair(static_cast<int>(std::floor(m(0, 3) / size)),
                                  static_cast<int>(std::floor(m(2, 3) / size)));
        by_cell[key].push_back(i);
    }
    ordered_.reserve(matrices.size());
    for (const auto& [key, members] : by_cell) {
        Cell cell;
        cell.first = static_cast<uint32_t>(ordered_.size());
        cell.count = static_cast<uint32_t>(members.size());
        cell.bounds = TransformBounds(mesh->bounds, matrices[members.front()]);
        for (size_t i : members) {
            cell.bounds.Encapsulate(TransformBounds(mesh->bounds, matrices[i]));
            ordered_.push_back(matrices[i]);
        }
        cells_.push_back(cell);
    }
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
