#pragma once
// Triangle geometry shared by renderers: positions, normals, texture coordinates, vertex colours
// and 32-bit indices, three per triangle. A triangle faces the side its normal
// Cross(b - a, c - a) points to; the other side is culled.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty or one per position
    std::vector<Vector2> uvs;      // empty or one per position
    std::vector<Color> colors;     // empty or one per position
    std::vector<uint32_t> indices;
    Bounds bounds;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }

    // Smooth normals: each vertex gets the area-weighted mean of the faces that use it.
    void RecalculateNormals();
    void RecalculateBounds();
    // Appends another mesh's geometry (its indices shifted); attributes missing on either side
    // are filled with defaults so every list stays one per position.
    void Append(const Mesh& other);
    // Merges vertices whose every attribute is the same bit for bit (first use kept, in order)
    // and drops spare capacity: the triangles and what they look like do not change, but a
    // mesh built face by face shares its corners.
    void WeldIdenticalVertices();
    // Call after editing the lists so the renderer uploads them again.
    void MarkModified() { ++revision_; }
    uint64_t revision() const { return revision_; }

  private:
    uint64_t revision_ = 0;
};

}  // namespace engine
