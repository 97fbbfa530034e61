/*
 * Builds indexed triangles for single graphics and joins them into the frame's list. Append copies
 * a mesh to the end of the shared buffers and either extends the last command or starts another,
 * so each command covers one contiguous run of indices.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                     const UiVertex& br) {
    auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    // Two triangles share the diagonal from bottom-left to top-right; with 8 vertices present the
    // indices are 8, 9, 10, 10, 11, 8.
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
    // The kept commands point at no font atlas while they wait: it may go before the next frame.
    for (UiDrawCommand& command : commands_)
        command.texture.fontAtlas = nullptr;
    used_commands_ = 0;
}

void UiDrawList::Append(const UiMesh& mesh, const UiTextureView& texture,
                        const std::optional<Rect>& clip) {
    if (mesh.indices.empty())
        return;
    // Only the last command is a candidate for merging, which preserves back-to-front order:
    // textures A, B, A give three commands.
    const UiDrawCommand* last = used_commands_ ? &commands_[used_commands_ - 1] : nullptr;
    if (!last || last->texture.path != texture.path ||
        last->texture.fontAtlas != texture.fontAtlas || last->clip != clip) {
        // A command left from an earlier frame is reused when there is one, so every field must be
        // set again below.
        if (used_commands_ == commands_.size())
            commands_.emplace_back();
        UiDrawCommand& next = commands_[used_commands_++];
        // Copied, since the view refers to a path the list does not own.
        next.texture.path.assign(texture.path);
        next.texture.fontAtlas = texture.fontAtlas;
        next.clip = clip;
        next.firstIndex = static_cast<uint32_t>(indices_.size());
        next.indexCount = 0;
    }
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
    // Mesh indices start at zero, so after 100 vertices index 3 becomes 103.
    for (uint32_t i : mesh.indices)
        indices_.push_back(base + i);
    commands_[used_commands_ - 1].indexCount += static_cast<uint32_t>(mesh.indices.size());
}

}  // namespace engine
