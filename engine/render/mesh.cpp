/*
 * Edits triangle geometry in place: it rebuilds normals and bounds, joins two meshes and merges
 * duplicate vertices. The vertex lists run in parallel, so an operation that changes the number of
 * vertices changes positions and the attribute lists in use together, and makes the indices match.
 * Each public operation ends by raising the revision, directly or through the bounds update.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3::zero);
    // An incomplete last triangle is ignored: of 7 indices only the first 6 are read. Each index
    // must be below the number of positions.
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

// An attribute neither side has stays empty. Otherwise the gaps are filled: 4 vertices without
// normals joined by 3 with them give 4 fill values, then the 3 real ones.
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
    // Both counts are taken before any list grows, since they size the fills and shift the
    // indices: after 4 existing vertices, an appended index 2 becomes 6.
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

namespace {

// One vertex's attributes as bits, the missing lists as zeros.
struct VertexBits {
    uint32_t words[12] = {};

    VertexBits(const Mesh& m, size_t i) {
        auto put = [this](size_t at, const void* from, size_t bytes) {
            std::memcpy(words + at, from, bytes);
        };
        put(0, &m.positions[i], sizeof(Vector3));
        if (!m.normals.empty())
            put(3, &m.normals[i], sizeof(Vector3));
        if (!m.uvs.empty())
            put(6, &m.uvs[i], sizeof(Vector2));
        if (!m.colors.empty())
            put(8, &m.colors[i], sizeof(Color));
    }
    // Comparing bits rather than floats keeps 0 and -0 apart, so only exact copies merge.
    bool operator==(const VertexBits& other) const {
        return std::memcmp(words, other.words, sizeof words) == 0;
    }
    size_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : words)
            h = (h ^ w) * 1099511628211ull;
        // Folds the upper bits down, because the slot is taken from the low bits only.
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

template <typename T>
void KeepFirstUses(std::vector<T>& list, const std::vector<uint32_t>& kept) {
    if (list.empty())
        return;
    std::vector<T> out;
    out.reserve(kept.size());
    for (uint32_t old : kept)
        out.push_back(list[old]);
    list = std::move(out);
}

}  // namespace

void Mesh::WeldIdenticalVertices() {
    size_t count = positions.size();
    // An open-addressed table of kept vertices, at most half full.
    constexpr uint32_t kEmpty = ~0u;
    // A power of two lets a mask replace the modulo: 100 vertices give 256 slots and the mask 255.
    // The free slots also guarantee that the probe below ends.
    size_t slots = std::bit_ceil(std::max<size_t>(2 * count, 16));
    std::vector<uint32_t> table(slots, kEmpty);
    std::vector<uint32_t> kept;  // new index -> old index
    std::vector<uint32_t> renumber(count);
    for (size_t i = 0; i < count; ++i) {
        VertexBits bits(*this, i);
        size_t slot = bits.Hash() & (slots - 1);
        while (table[slot] != kEmpty && !(VertexBits(*this, kept[table[slot]]) == bits))
            slot = (slot + 1) & (slots - 1);
        if (table[slot] == kEmpty) {
            // The table holds new indices; `kept` leads from there back to the old vertex for the
            // comparison.
            table[slot] = static_cast<uint32_t>(kept.size());
            kept.push_back(static_cast<uint32_t>(i));
        }
        renumber[i] = table[slot];
    }
    for (uint32_t& index : indices)
        index = renumber[index];
    indices.shrink_to_fit();
    // The lists are compacted only now, as the loop above reads vertices by their old index. No
    // distinct position is lost, so the bounds stay valid.
    KeepFirstUses(positions, kept);
    KeepFirstUses(normals, kept);
    KeepFirstUses(uvs, kept);
    KeepFirstUses(colors, kept);
    MarkModified();
}

}  // namespace engine
