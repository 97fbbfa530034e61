/*
 * Turns a square grid of heights into chunk meshes at several levels of detail, built on demand
 * and cached in built_ by chunk and level. SetHeights lays out the chunks and has to run before a
 * chunk is asked for. Edits to heights, splat weights or neighbours drop the cached meshes they
 * affect. BuildChunk takes its normals from NormalAt, which can look across the edge into linked
 * tiles, and its colours from ColorAt, which ends in SplatColor.
 */
#include "engine/render/terrain_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/quality_settings.h"
#include "engine/render/registry.h"

namespace engine {
namespace {

// A cheap repeatable value in 0..1 per position, to break up the grass colour.
float Speckle(float x, float z) {
    float v = std::sin(x * 0.173f + z * 0.241f) * 43758.5453f;
    // Waves some 300 units long in x and 370 in z make broad patches; the fraction of v adds fine
    // grain. The sum stays between 0.075 and 0.925.
    float patch = std::sin(x * 0.021f) * std::cos(z * 0.017f);
    return Mathf::Clamp01(0.5f + 0.35f * patch + 0.15f * (v - std::floor(v) - 0.5f));
}

}  // namespace

TerrainRenderer::TerrainRenderer() {
    material.useVertexColor = true;
    Alive().push_back(this);
}

void TerrainRenderer::SetHeights(int resolution, float size, std::vector<float> heights) {
    resolution_ = std::max(resolution, 2);
    size_ = size;
    heights_ = std::move(heights);
    // A short list is filled up with 0 and a long one cut, so that Sample can index the whole
    // grid.
    heights_.resize(static_cast<size_t>(resolution_) * static_cast<size_t>(resolution_), 0.0f);
    int cells = resolution_ - 1;
    int per_chunk = std::max(chunkCells, 1);
    // Rounds up: 129 samples make 128 cells, and chunks of 50 cells give 3 per side, the last 28
    // cells wide. chunkCells must not change until the next SetHeights, since the layout is fixed
    // here.
    chunks_per_side_ = (cells + per_chunk - 1) / per_chunk;
    chunk_height_range_.assign(static_cast<size_t>(chunkCount()), {0.0f, 0.0f});
    for (int chunk = 0; chunk < chunkCount(); ++chunk)
        RefreshRange(chunk);
    built_.clear();
    ++revision_;
}

void TerrainRenderer::RefreshRange(int chunk) {
    // A sample on a chunk border belongs to the chunks on both sides.
    int per_chunk = std::max(chunkCells, 1);
    int cx = chunk % chunks_per_side_, cz = chunk / chunks_per_side_;
    float low = 1e30f, high = -1e30f;
    for (int iz = cz * per_chunk; iz <= std::min((cz + 1) * per_chunk, resolution_ - 1); ++iz)
        for (int ix = cx * per_chunk; ix <= std::min((cx + 1) * per_chunk, resolution_ - 1); ++ix) {
            low = std::min(low, Sample(ix, iz));
            high = std::max(high, Sample(ix, iz));
        }
    chunk_height_range_[static_cast<size_t>(chunk)] = {low, high};
}

void TerrainRenderer::RefreshChunks(int x0, int z0, int x1, int z1) {
    if (chunks_per_side_ == 0)
        return;
    // One sample more on each side: the normals there read the changed samples.
    int per_chunk = std::max(chunkCells, 1);
    // With 50 cells per chunk, a change at sample 51 gives first 0 and last 1: chunk 0 ends on
    // sample 50, whose normal reads 51. A change at 52 leaves chunk 0 alone.
    auto first = [&](int i) { return std::clamp((i - 2) / per_chunk, 0, chunks_per_side_ - 1); };
    auto last = [&](int i) { return std::clamp((i + 1) / per_chunk, 0, chunks_per_side_ - 1); };
    for (int cz = first(z0); cz <= last(z1); ++cz)
        for (int cx = first(x0); cx <= last(x1); ++cx) {
            int chunk = cz * chunks_per_side_ + cx;
            RefreshRange(chunk);
            for (int lod = 0; lod <= maxLod(); ++lod)
                built_.erase({chunk, lod});
        }
    ++revision_;
}

// Rows follow z, with x running fastest. Positions outside the grid repeat the nearest edge
// sample, as Sample clamps them.
std::vector<float> TerrainRenderer::GetHeights(int x0, int z0, int w, int l) const {
    std::vector<float> block;
    block.reserve(static_cast<size_t>(std::max(w, 0) * std::max(l, 0)));
    for (int j = 0; j < l; ++j)
        for (int i = 0; i < w; ++i)
            block.push_back(Sample(x0 + i, z0 + j));
    return block;
}

void TerrainRenderer::SetHeightsBlock(int x0, int z0, int w, int l,
                                      const std::vector<float>& block) {
    // A block that is too short is refused whole, whereas samples beyond the grid are skipped one
    // by one.
    if (w <= 0 || l <= 0 || block.size() < static_cast<size_t>(w) * static_cast<size_t>(l))
        return;
    for (int j = 0; j < l; ++j)
        for (int i = 0; i < w; ++i) {
            int ix = x0 + i, iz = z0 + j;
            if (ix < 0 || iz < 0 || ix >= resolution_ || iz >= resolution_)
                continue;
            heights_[static_cast<size_t>(iz) * static_cast<size_t>(resolution_) +
                     static_cast<size_t>(ix)] = block[static_cast<size_t>(j * w + i)];
        }
    RefreshChunks(x0, z0, x0 + w - 1, z0 + l - 1);
}

void TerrainRenderer::SetSplatMap(int width, int height, int layers, std::vector<float> weights) {
    splat_width_ = std::max(width, 0);
    splat_height_ = std::max(height, 0);
    splat_layers_ = std::max(layers, 0);
    splat_ = std::move(weights);
    // Weights lie cell by cell with the layers together: layer k of cell (x, z) is at (z * width +
    // x) * layers + k. Missing weights become 0.
    splat_.resize(static_cast<size_t>(splat_width_) * static_cast<size_t>(splat_height_) *
                      static_cast<size_t>(splat_layers_),
                  0.0f);
    built_.clear();
    ++revision_;
}

std::vector<float> TerrainRenderer::GetAlphamaps(int x0, int z0, int w, int h) const {
    std::vector<float> block;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            for (int k = 0; k < splat_layers_; ++k)
                block.push_back(splat_[static_cast<size_t>(
                    ((z0 + j) * splat_width_ + x0 + i) * splat_layers_ + k)]);
    return block;
}

void TerrainRenderer::SetAlphamaps(int x0, int z0, int w, int h, const std::vector<float>& block) {
    size_t layers = static_cast<size_t>(splat_layers_);
    if (w <= 0 || h <= 0 || x0 < 0 || z0 < 0 || x0 + w > splat_width_ || z0 + h > splat_height_ ||
        block.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * layers)
        return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            for (size_t k = 0; k < layers; ++k)
                splat_[static_cast<size_t>((z0 + j) * splat_width_ + x0 + i) * layers + k] =
                    block[static_cast<size_t>(j * w + i) * layers + k];
    // The samples under the changed cells.
    float cell_x = size_ / static_cast<float>(splat_width_) / cellSize();
    float cell_z = size_ / static_cast<float>(splat_height_) / cellSize();
    // On a 1000 unit tile with 100 splat cells and 201 samples a side, a cell spans 2 samples;
    // changing cells 3 and 4 refreshes samples 6 to 11.
    RefreshChunks(static_cast<int>(static_cast<float>(x0) * cell_x),
                  static_cast<int>(static_cast<float>(z0) * cell_z),
                  static_cast<int>(static_cast<float>(x0 + w) * cell_x) + 1,
                  static_cast<int>(static_cast<float>(z0 + h) * cell_z) + 1);
}

// Links go one way and own nothing, so each tile has to be told of its neighbours separately. Left
// lies towards -x, right +x, bottom -z and top +z.
void TerrainRenderer::SetNeighbors(TerrainRenderer* left, TerrainRenderer* top,
                                   TerrainRenderer* right, TerrainRenderer* bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    // The edge normals change with the neighbours.
    built_.clear();
    ++revision_;
}

float TerrainRenderer::cellSize() const {
    return resolution_ > 1 ? size_ / static_cast<float>(resolution_ - 1) : 0.0f;
}

float TerrainRenderer::Sample(int ix, int iz) const {
    ix = std::clamp(ix, 0, resolution_ - 1);
    iz = std::clamp(iz, 0, resolution_ - 1);
    return heights_[static_cast<size_t>(iz) * static_cast<size_t>(resolution_) +
                    static_cast<size_t>(ix)];
}

// Blends the four samples around a local position, clamped to the tile. The drawn cell is two flat
// triangles, so on uneven ground the mesh can differ slightly between samples.
float TerrainRenderer::HeightAt(float x, float z) const {
    if (resolution_ < 2 || size_ <= 0)
        return 0;
    float cell = cellSize();
    float fx = Mathf::Clamp(x / cell, 0.0f, static_cast<float>(resolution_ - 1));
    float fz = Mathf::Clamp(z / cell, 0.0f, static_cast<float>(resolution_ - 1));
    // On the far edge of a 5 sample grid fx is 4; ix stops at 3 with tx 1, so that sample ix + 1
    // still exists.
    int ix = std::min(static_cast<int>(fx), resolution_ - 2);
    int iz = std::min(static_cast<int>(fz), resolution_ - 2);
    float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    float low = Mathf::Lerp(Sample(ix, iz), Sample(ix + 1, iz), tx);
    float high = Mathf::Lerp(Sample(ix, iz + 1), Sample(ix + 1, iz + 1), tx);
    return Mathf::Lerp(low, high, tz);
}

float TerrainRenderer::SampleHeight(const Vector3& world) const {
    Vector3 local = transform().InverseTransformPoint(world);
    return transform().TransformPoint({local.x, HeightAt(local.x, local.z), local.z}).y;
}

// A position past the edge is restated in the neighbour's coordinates: x = -2 becomes 498 on a
// left tile of size 500. Without a neighbour HeightAt clamps to this tile's edge.
float TerrainRenderer::HeightAcross(float x, float z) const {
    if (x < 0 && left_)
        return left_->HeightAt(x + left_->size(), z);
    if (x > size_ && right_)
        return right_->HeightAt(x - size_, z);
    if (z < 0 && bottom_)
        return bottom_->HeightAt(x, z + bottom_->size());
    if (z > size_ && top_)
        return top_->HeightAt(x, z - size_);
    return HeightAt(x, z);
}

// Takes height differences over two cells: ground rising 1 per unit in x with cells of 2 gives dx
// 4 and the vector (-4, 4, 0), a 45 degree lean. Reading across the edge lets linked tiles with
// matching heights and cells agree on their shared border, which hides the seam.
Vector3 TerrainRenderer::NormalAt(float x, float z) const {
    float d = cellSize();
    if (d <= 0)
        return Vector3::up;
    float dx = HeightAcross(x + d, z) - HeightAcross(x - d, z);
    float dz = HeightAcross(x, z + d) - HeightAcross(x, z - d);
    return Vector3{-dx, 2 * d, -dz}.Normalized();
}

Bounds TerrainRenderer::ChunkBounds(int chunk) const {
    float span = static_cast<float>(chunkCells) * cellSize();
    int cx = chunk % chunks_per_side_, cz = chunk / chunks_per_side_;
    auto [low, high] = chunk_height_range_[static_cast<size_t>(chunk)];
    float x0 = static_cast<float>(cx) * span, z0 = static_cast<float>(cz) * span;
    float x1 = std::min(x0 + span, size_), z1 = std::min(z0 + span, size_);
    return Bounds::FromMinMax({x0, low, z0}, {x1, high, z1});
}

// The coarsest step, 2 to the power of lod, may not exceed a chunk: 50 cells allow step 32, level
// 5.
int TerrainRenderer::maxLod() const {
    int lod = 0;
    while ((2 << lod) <= chunkCells)
        ++lod;
    return lod;
}

// Counts the thresholds passed. With thresholds 100 and 200, distance 120 is level 1 at detail 1,
// but level 2 at detail 0.5.
int TerrainRenderer::LodForDistance(float distance) const {
    float detail = QualitySettings::current().terrainDetail;
    int lod = 0;
    for (float threshold : lodDistances)
        if (distance > threshold * detail)
            ++lod;
    return std::min(lod, maxLod());
}

const std::shared_ptr<Mesh>& TerrainRenderer::ChunkMesh(int chunk, int lod) {
    lod = std::clamp(lod, 0, maxLod());
    // The lookup creates an empty slot, which is filled on first use. The reference returned
    // points into built_ and is no longer valid once the slot is dropped.
    auto& slot = built_[{chunk, lod}];
    if (!slot)
        slot = BuildChunk(chunk, lod);
    return slot;
}

Color TerrainRenderer::ColorAt(float x, float z, float height, const Vector3& normal) const {
    // The speckle follows the world, so that it runs on across the tiles' seams.
    Vector3 origin = transform().position();
    Color ground = Color::Lerp(grassColor, dryGrassColor, Speckle(x + origin.x, z + origin.z));
    float slope = 1 - normal.y;
    // Slope is 0 on flat ground. Rock starts at 0.12 and is complete at 0.32, about 28 to 47
    // degrees.
    Color c = Color::Lerp(ground, rockColor, Mathf::SmoothStep(0, 1, (slope - 0.12f) / 0.2f));
    return SplatColor(x, z, Color::Lerp(c, snowColor, Mathf::Clamp01((height - snowHeight) / 20)));
}

Color TerrainRenderer::SplatColor(float x, float z, const Color& natural) const {
    if (splat_layers_ < 2 || splat_width_ == 0 || splat_height_ == 0 || size_ <= 0)
        return natural;
    int cx = std::clamp(static_cast<int>(x / size_ * static_cast<float>(splat_width_)), 0,
                        splat_width_ - 1);
    int cz = std::clamp(static_cast<int>(z / size_ * static_cast<float>(splat_height_)), 0,
                        splat_height_ - 1);
    const float* w = &splat_[static_cast<size_t>((cz * splat_width_ + cx) * splat_layers_)];
    float total = 0;
    Color mixed{0, 0, 0, 0};
    // Layer 0 stands for the natural ground and layer k for splatColors[k - 1]; layers beyond the
    // list share its last colour.
    for (int k = 0; k < splat_layers_; ++k) {
        float weight = std::max(w[k], 0.0f);
        const Color& layer =
            k == 0 ? natural
            : splatColors.empty()
                ? natural
                : splatColors[std::min(static_cast<size_t>(k - 1), splatColors.size() - 1)];
        mixed = mixed + layer * weight;
        total += weight;
    }
    // Weights need not add up to 1: weights of 1 and 3 mix a quarter with three quarters. Where
    // all are 0 the natural ground shows.
    return total > 0 ? mixed * (1 / total) : natural;
}

std::shared_ptr<Mesh> TerrainRenderer::BuildChunk(int chunk, int lod) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "TerrainChunk";
    int step = 1 << lod;
    int cx = chunk % chunks_per_side_, cz = chunk / chunks_per_side_;
    int last = resolution_ - 1;
    int ix0 = cx * chunkCells, iz0 = cz * chunkCells;
    int ix1 = std::min(ix0 + chunkCells, last), iz1 = std::min(iz0 + chunkCells, last);
    // Sample columns of this chunk at its level, always ending on the chunk's last sample.
    auto samples = [step](int from, int to) {
        std::vector<int> out;
        // Step 8 from 0 to 50 yields 0, 8 and so on to 48, then 50, so chunks of different levels
        // end at the same border.
        for (int i = from; i < to; i += step)
            out.push_back(i);
        out.push_back(to);
        return out;
    };
    std::vector<int> xs = samples(ix0, ix1), zs = samples(iz0, iz1);
    float cell = cellSize();
    float repeat = textureMetres > 0 ? textureMetres : 1;
    // Values are taken by copy, because lowered passes elements of the very arrays that grow here.
    auto push = [&mesh](Vector3 p, Vector3 n, Vector2 uv, Color c) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        mesh->colors.push_back(c);
        return static_cast<uint32_t>(mesh->positions.size() - 1);
    };
    size_t row = xs.size();
    for (int iz : zs) {
        for (int ix : xs) {
            float x = static_cast<float>(ix) * cell, z = static_cast<float>(iz) * cell;
            float h = Sample(ix, iz);
            // Uses the full-detail spacing at each level, so a vertex that survives into a coarser
            // level keeps its lighting.
            Vector3 n = NormalAt(x, z);
            push({x, h, z}, n, {x / repeat, z / repeat}, ColorAt(x, z, h, n));
        }
    }
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
        for (size_t i = 0; i + 1 < row; ++i) {
            auto p00 = static_cast<uint32_t>(j * row + i), p10 = p00 + 1;
            auto p01 = static_cast<uint32_t>(p00 + row), p11 = p01 + 1;
            mesh->indices.insert(mesh->indices.end(), {p00, p01, p10, p01, p11, p10});
        }
    }
    // Skirts: each border strip dropped by a few metres, wound both ways since it may be seen
    // from either side where a coarser neighbour leaves a gap.
    Vector3 drop{0, cell * static_cast<float>(step) * 2 + 1, 0};
    // The dropped vertices keep the normal and colour of the edge above, so that the skirt blends
    // in. With cells of 2 at level 1 the drop is 2 * 2 * 2 + 1 = 9.
    auto lowered = [&](uint32_t top) {
        return push(mesh->positions[top] - drop, mesh->normals[top], mesh->uvs[top],
                    mesh->colors[top]);
    };
    auto skirt = [&](const std::vector<uint32_t>& edge) {
        for (size_t k = 0; k + 1 < edge.size(); ++k) {
            uint32_t top_a = edge[k], top_b = edge[k + 1];
            uint32_t low_a = lowered(top_a), low_b = lowered(top_b);
            mesh->indices.insert(mesh->indices.end(), {top_a, low_a, top_b, top_b, low_a, low_b,
                                                       top_a, top_b, low_a, top_b, low_b, low_a});
        }
    };
    // Ground vertices were pushed first, row by row, so their index is j * row + i; skirts only
    // append after them.
    std::vector<uint32_t> south, north, west, east;
    for (size_t i = 0; i < row; ++i) {
        south.push_back(static_cast<uint32_t>(i));
        north.push_back(static_cast<uint32_t>((zs.size() - 1) * row + i));
    }
    for (size_t j = 0; j < zs.size(); ++j) {
        west.push_back(static_cast<uint32_t>(j * row));
        east.push_back(static_cast<uint32_t>(j * row + row - 1));
    }
    for (const auto* edge : {&south, &north, &west, &east})
        skirt(*edge);
    mesh->RecalculateBounds();
    return mesh;
}

const std::vector<TerrainRenderer*>& TerrainRenderer::allTerrains() {
    return Registry<TerrainRenderer>::All();
}
void TerrainRenderer::OnEnable() {
    Registry<TerrainRenderer>::Add(this);
}
void TerrainRenderer::OnDisable() {
    Registry<TerrainRenderer>::Remove(this);
}

// Lists terrains from construction to destruction, enabled or not, because a disabled one can
// still be linked as a neighbour.
std::vector<TerrainRenderer*>& TerrainRenderer::Alive() {
    static std::vector<TerrainRenderer*> terrains;
    return terrains;
}

TerrainRenderer::~TerrainRenderer() {
    std::erase(Alive(), this);
    // Links may go one way, so the whole list is searched. A terrain that pointed here loses its
    // meshes, since their edge normals may have read this tile.
    for (TerrainRenderer* other : Alive()) {
        for (TerrainRenderer** link :
             {&other->left_, &other->top_, &other->right_, &other->bottom_})
            if (*link == this) {
                *link = nullptr;
                other->built_.clear();
            }
    }
}

}  // namespace engine
