#pragma once
// A heightfield drawn as square chunks, each at a level of detail chosen by its distance from
// the camera: level l keeps every 2^l-th sample. Chunks hang a short skirt below their edges so
// that neighbours at different levels show no gaps. Heights are in metres above the object's
// position; sample (0, 0) sits at the object, x and z grow along its axes.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class TerrainRenderer : public Component {
  public:
    TerrainRenderer();

    int chunkCells = 32;  // cells per chunk side, a power of two
    // Beyond lodDistances[i] metres a chunk uses level i + 1 (scaled by the quality level).
    std::vector<float> lodDistances{150, 300, 600, 1200};
    Material material;        // vertex colours on by default
    float textureMetres = 8;  // uv repeats every this many metres
    bool castShadows = true;
    // Vertex colours: grass that turns to rock on slopes and to snow up high.
    Color grassColor{0.32f, 0.43f, 0.2f, 1};
    Color dryGrassColor{0.48f, 0.47f, 0.28f, 1};
    Color rockColor{0.46f, 0.43f, 0.4f, 1};
    Color snowColor{0.93f, 0.94f, 0.96f, 1};
    float snowHeight = 1e9f;

    // `resolution` samples per side (at least 2) spread over `size` metres; heights row by row
    // along x, rows along z. Drops every chunk built so far.
    void SetHeights(int resolution, float size, std::vector<float> heights);
    int resolution() const { return resolution_; }
    float size() const { return size_; }
    float cellSize() const;

    // Bilinear height at a local position, clamped to the edges.
    float HeightAt(float x, float z) const;
    // The terrain's world height below a world position.
    float SampleHeight(const Vector3& world) const;
    Vector3 NormalAt(float x, float z) const;

    int chunksPerSide() const { return chunks_per_side_; }
    int chunkCount() const { return chunks_per_side_ * chunks_per_side_; }
    Bounds ChunkBounds(int chunk) const;  // local space
    int maxLod() const;
    // The level for a chunk this far from the camera.
    int LodForDistance(float distance) const;
    // Built on first use and kept.
    const std::shared_ptr<Mesh>& ChunkMesh(int chunk, int lod);
    uint64_t revision() const { return revision_; }

    static const std::vector<TerrainRenderer*>& allTerrains();
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float Sample(int ix, int iz) const;
    Color ColorAt(float x, float z, float height, const Vector3& normal) const;
    std::shared_ptr<Mesh> BuildChunk(int chunk, int lod) const;

    int resolution_ = 0;
    float size_ = 0;
    std::vector<float> heights_;
    int chunks_per_side_ = 0;
    std::vector<std::pair<float, float>> chunk_height_range_;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> built_;
    uint64_t revision_ = 0;
};

}  // namespace engine
