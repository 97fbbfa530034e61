#pragma once
// A heightfield drawn as square chunks, each at a level of detail chosen by its distance from
// the camera: level l keeps every 2^l-th sample. Chunks hang a short skirt below their edges so
// that neighbours at different levels show no gaps. Heights are in metres above the object's
// position; sample (0, 0) sits at the object, x and z grow along its axes. A landscape of several
// tiles links each to its neighbours so that normals across the seams match, and may carry a
// splat map of ground layers painted over the natural colouring.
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
    ~TerrainRenderer() override;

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
    // The top of the height range, for tools that work in heights normalised to 0..1.
    float heightScale = 1000;
    // Trees painted on the terrain, normalised 0..1 across its size (x, z) and height scale
    // (y); set-up tools turn them into scene objects.
    std::vector<Vector3> treeInstances;
    // Splat layer k > 0 is drawn in splatColors[k - 1]; layer 0 is the natural colouring.
    std::vector<Color> splatColors{{0.42f, 0.33f, 0.22f, 1}, {0.55f, 0.53f, 0.5f, 1}};

    // `resolution` samples per side (at least 2) spread over `size` metres; heights row by row
    // along x, rows along z. Drops every chunk built so far.
    void SetHeights(int resolution, float size, std::vector<float> heights);
    int resolution() const { return resolution_; }
    // A w x l block of heights in metres (row by row) from sample (x0, z0); samples outside the
    // field read as the nearest edge.
    std::vector<float> GetHeights(int x0, int z0, int w, int l) const;
    // Writes the block's samples that fall inside the field and rebuilds the chunks they touch.
    void SetHeightsBlock(int x0, int z0, int w, int l, const std::vector<float>& block);

    // Splat map: `width` x `height` cells over the whole tile, `layers` weights per cell, cell
    // by cell along x, rows along z. Weights of a cell that do not add up to 1 are normalised
    // when drawn. An empty map (the default) leaves the natural colouring.
    void SetSplatMap(int width, int height, int layers, std::vector<float> weights);
    int splatWidth() const { return splat_width_; }
    int splatHeight() const { return splat_height_; }
    int splatLayers() const { return splat_layers_; }
    // A w x h block of cells (layers per cell) from cell (x0, z0); the caller keeps the block
    // inside the map.
    std::vector<float> GetAlphamaps(int x0, int z0, int w, int h) const;
    void SetAlphamaps(int x0, int z0, int w, int h, const std::vector<float>& block);

    // The tiles on each side, which share this tile's edge samples; a link drops when the
    // neighbour goes.
    void SetNeighbors(TerrainRenderer* left, TerrainRenderer* top, TerrainRenderer* right,
                      TerrainRenderer* bottom);
    TerrainRenderer* left() const { return left_; }
    TerrainRenderer* top() const { return top_; }
    TerrainRenderer* right() const { return right_; }
    TerrainRenderer* bottom() const { return bottom_; }
    float size() const { return size_; }
    float cellSize() const;

    // Bilinear height at a local position, clamped to the edges.
    float HeightAt(float x, float z) const;
    // As HeightAt, but beyond an edge with a neighbour the neighbour's ground.
    float HeightAcross(float x, float z) const;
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
    // Every terrain that exists, enabled or not: the ones whose links must drop when one goes.
    static std::vector<TerrainRenderer*>& Alive();
    float Sample(int ix, int iz) const;
    Color SplatColor(float x, float z, const Color& natural) const;
    // Height ranges and built meshes of the chunks round samples x0..x1, z0..z1 made new.
    void RefreshChunks(int x0, int z0, int x1, int z1);
    void RefreshRange(int chunk);
    Color ColorAt(float x, float z, float height, const Vector3& normal) const;
    std::shared_ptr<Mesh> BuildChunk(int chunk, int lod) const;

    int resolution_ = 0;
    float size_ = 0;
    std::vector<float> heights_;
    int chunks_per_side_ = 0;
    std::vector<std::pair<float, float>> chunk_height_range_;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> built_;
    uint64_t revision_ = 0;
    int splat_width_ = 0, splat_height_ = 0, splat_layers_ = 0;
    std::vector<float> splat_;
    TerrainRenderer* left_ = nullptr;
    TerrainRenderer* top_ = nullptr;
    TerrainRenderer* right_ = nullptr;
    TerrainRenderer* bottom_ = nullptr;
};

}  // namespace engine
