#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                     const UiVertex& br) {
    auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddRect(const Rect& p, const Rect& uv, const Color& color) {
    AddQuad({{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, color},
            {{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, color},
            {{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, color},
            {{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, color});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiDrawList::Append(const UiMesh& mesh, const UiTextureRef& texture,
                        const std::optional<Rect>& clip) {
    if (mesh.indices.empty())
        return;
    if (commands_.empty() || !(commands_.back().texture == texture) ||
        commands_.back().clip != clip)
        commands_.push_back({texture, clip, static_cast<uint32_t>(indices_.size()), 0});
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (uint32_t i : mesh.indices)
        indices_.push_back(base + i);
    commands_.back().indexCount += static_cast<uint32_t>(mesh.indices.size());
}

}  // namespace engine
