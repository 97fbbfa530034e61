#include "engine/render/mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3::zero);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Unnormalised: its length is twice the area, which weights big faces more.
        Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals)
        n = n.Normalized();
    MarkModified();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = Bounds{};
    } else {
        Vector3 lo = positions.front(), hi = positions.front();
        for (const Vector3& p : positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        bounds = Bounds::FromMinMax(lo, hi);
    }
    MarkModified();
}

namespace {

template <typename T>
void AppendAttribute(std::vector<T>& mine, size_t my_count, const std::vector<T>& theirs,
                     size_t their_count, const T& fill) {
    if (mine.empty() && theirs.empty())
        return;
    mine.resize(my_count, fill);
    if (theirs.empty())
        mine.resize(my_count + their_count, fill);
    else
        mine.insert(mine.end(), theirs.begin(), theirs.end());
}

}  // namespace

void Mesh::Append(const Mesh& other) {
    size_t mine = positions.size(), theirs = other.positions.size();
    AppendAttribute(normals, mine, other.normals, theirs, Vector3::up);
    AppendAttribute(uvs, mine, other.uvs, theirs, Vector2::zero);
    AppendAttribute(colors, mine, other.colors, theirs, Color::white);
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    indices.reserve(indices.size() + other.indices.size());
    for (uint32_t index : other.indices)
        indices.push_back(index + static_cast<uint32_t>(mine));
    RecalculateBounds();
}

}  // namespace engine
