/*
 * Edits the heights and ground layers of the terrain on the same object. The direct operations
 * turn a world point into map cells, fit a block inside the map and write it to the terrain at
 * once. The tracking operations work on a copy instead: initRaising takes it, trackRaisingTerrain
 * queues heights, applySmooth puts them into the copy and updateRaising writes the copy to the
 * terrain. The terrain holds heights in metres while the copy and the queue hold fractions of
 * heightScale, so values are converted at each crossing.
 */
#include "game/world/raise_terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/terrain_renderer.h"
#include "engine/ui/event_system.h"

namespace railmoor {
namespace {

// A patch of `want` cells starting at `start`, moved to lie inside a map of `size` cells and
// cut down to the map where it is larger.
void FitPatch(int& start, int& want, int size) {
    // The size is cut first so that size - want cannot be negative, which std::clamp needs for
    // valid bounds. On a map of 100, a patch of 10 starting at 95 moves to 90; on a map of 8 it
    // becomes 8 cells starting at 0.
    want = std::min(want, size);
    start = std::clamp(start, 0, size - want);
}

}  // namespace

// Callers must allow for null, either by testing the result or by letting SampleAt do it before
// they use the pointer.
engine::TerrainRenderer* RaiseTerrain::myTerrain() const {
    return GetComponent<engine::TerrainRenderer>();
}

void RaiseTerrain::init() {
    engine::TerrainRenderer* terrain = myTerrain();
    if (!terrain || terrain->resolution() < 2) {
        engine::log::Warning("RaiseTerrain on '" + gameObject().name() + "' has no terrain");
        return;
    }
    xResolution = zResolution = terrain->resolution();
    if (terrain->splatLayers() == 0) {
        // Layer 0 is the natural ground, followed by one layer for each of the terrain's splat
        // colours.
        int layers = 1 + static_cast<int>(terrain->splatColors.size());
        std::vector<float> natural(static_cast<size_t>(kSplatCells * kSplatCells * layers), 0);
        // Weights are stored cell by cell with the layers side by side, so the step is the layer
        // count: with 3 layers, indices 0, 3 and 6 are layer 0 and get full weight.
        for (size_t cell = 0; cell < natural.size(); cell += static_cast<size_t>(layers))
            natural[cell] = 1;
        terrain->SetSplatMap(kSplatCells, kSplatCells, layers, std::move(natural));
    }
    // Read back from the terrain, which covers both a map it already had and the one made above.
    alphaMapWidth = terrain->splatWidth();
    alphaMapHeight = terrain->splatHeight();
    numOfAlphaLayers = terrain->splatLayers();
    stepX = stepZ = terrain->cellSize();
    toSmooth.clear();
    ready_ = true;
}

// Only the terrain's position is taken off the point, so a rotation or scale of the terrain plays
// no part. The indices are written even when the result is false.
bool RaiseTerrain::SampleAt(const engine::Vector3& point, int& ix, int& iz) const {
    engine::TerrainRenderer* terrain = myTerrain();
    if (!ready_ || !terrain || stepX <= 0)
        return false;
    engine::Vector3 local = point - terrain->transform().position();
    // The small offset keeps a point on a sample from dropping to the one before through rounding:
    // 4.99999 gives 5, not 4. Floor, unlike a plain cast, turns -0.3 into -1, so a point just
    // outside fails the range check.
    ix = static_cast<int>(std::floor(local.x / stepX + 1e-4f));
    iz = static_cast<int>(std::floor(local.z / stepZ + 1e-4f));
    return ix >= 0 && iz >= 0 && ix < xResolution && iz < zResolution;
}

// Heights are set from the point's own height, not added to what is there, so ground that stood
// higher is lowered.
void RaiseTerrain::raiselowerTerrainArea(const engine::Vector3& point, int lenx, int lenz,
                                         int smooth, float /*incdec*/) {
    engine::TerrainRenderer* terrain = myTerrain();
    int ix = 0, iz = 0;
    if (!SampleAt(point, ix, iz) || terrain->heightScale <= 0)
        return;
    int w = lenx + smooth + 1, l = lenz + smooth + 1;
    if (w <= 0 || l <= 0)
        return;
    // With lenx 10 and smooth 2 the width is 13, reaching from ix - 6 to ix + 6. Near an edge the
    // block is moved, and the mound moves with it because its rings are counted from the block.
    int x0 = ix - w / 2, z0 = iz - l / 2;
    FitPatch(x0, w, xResolution);
    FitPatch(z0, l, zResolution);
    std::vector<float> block = terrain->GetHeights(x0, z0, w, l);
    const float scale = terrain->heightScale;
    const float target = (point.y - terrain->transform().position().y) / scale;
    // Ring e covers the cells from e / 2 in from the edge; later rings overwrite earlier ones,
    // so the mound rises in steps of target / (smooth + 1) toward its middle.
    for (int e = 1; e < smooth + 2; ++e) {
        const float inset = static_cast<float>(e) / 2;
        // The clamp limits the result to the terrain's range: a point below the terrain's base
        // gives 0, one above heightScale gives the full height.
        const float value =
            std::clamp(target * static_cast<float>(e) / static_cast<float>(smooth + 1), 0.0f, 1.0f);
        for (int i = e / 2; static_cast<float>(i) < static_cast<float>(w) - inset; ++i)
            for (int j = e / 2; static_cast<float>(j) < static_cast<float>(l) - inset; ++j)
                block[static_cast<size_t>(j * w + i)] = value * scale;
    }
    terrain->SetHeightsBlock(x0, z0, w, l, block);
}

void RaiseTerrain::TextureDeformation(const engine::Vector3& pos, float craterSizeInMeters,
                                      int textureIDnum) {
    engine::TerrainRenderer* terrain = myTerrain();
    if (!ready_ || !terrain || terrain->size() <= 0 || alphaMapWidth <= 0 || alphaMapHeight <= 0)
        return;
    if (textureIDnum < 0 || textureIDnum >= numOfAlphaLayers) {
        engine::log::Warning("RaiseTerrain: no ground layer " + std::to_string(textureIDnum) +
                             " (the terrain has " + std::to_string(numOfAlphaLayers) + ")");
        return;
    }
    engine::Vector3 at =
        GetRelativeTerrainPositionFromPos(pos, *terrain, alphaMapWidth, alphaMapHeight);
    const float cells_per_metre_x = static_cast<float>(alphaMapWidth) / terrain->size();
    const float cells_per_metre_z = static_cast<float>(alphaMapHeight) / terrain->size();
    // A splat map of 256 cells over 512 m has 0.5 cells per metre, so a 20 m crater spans 10
    // cells. A crater narrower than one cell comes to 0 and paints nothing.
    int w = static_cast<int>(cells_per_metre_x * craterSizeInMeters);
    int h = static_cast<int>(cells_per_metre_z * craterSizeInMeters);
    if (w <= 0 || h <= 0)
        return;
    // The crater's middle stays where the point is, even when the patch is moved inside.
    const int centre_x = static_cast<int>(at.x - static_cast<float>(w / 2)) + w / 2;
    const int centre_z = static_cast<int>(at.z - static_cast<float>(h / 2)) + h / 2;
    int x0 = centre_x - w / 2, z0 = centre_z - h / 2;
    // With the centre at cell 2 and a width of 10, the patch starts at -3 and is moved to 0, while
    // distances are still measured from cell 2.
    FitPatch(x0, w, alphaMapWidth);
    FitPatch(z0, h, alphaMapHeight);
    std::vector<float> block = terrain->GetAlphamaps(x0, z0, w, h);
    const size_t layers = static_cast<size_t>(numOfAlphaLayers);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            // Distances are taken in metres, so the patch is round even where the splat map has
            // different cell counts along its sides.
            float dx = static_cast<float>(x0 + j - centre_x) / cells_per_metre_x;
            float dz = static_cast<float>(z0 + i - centre_z) / cells_per_metre_z;
            if (std::sqrt(dx * dx + dz * dz) >= craterSizeInMeters * 0.5f)
                continue;
            // The chosen layer gets the full weight and the others none, which keeps the cell's
            // weights at a sum of 1. Cells outside the circle keep their mix.
            for (size_t k = 0; k < layers; ++k)
                block[static_cast<size_t>(i * w + j) * layers + k] =
                    static_cast<int>(k) == textureIDnum ? 1.0f : 0.0f;
        }
    terrain->SetAlphamaps(x0, z0, w, h, block);
}

// The change is a fraction of heightScale: at a scale of 50, a sample 10 m high raised by 0.1 goes
// from 0.2 to 0.3, which is 15 m.
void RaiseTerrain::raiselowerTerrainPoint(const engine::Vector3& point, float incdec) {
    engine::TerrainRenderer* terrain = myTerrain();
    int ix = 0, iz = 0;
    if (!SampleAt(point, ix, iz))
        return;
    const float scale = terrain->heightScale;
    float height = terrain->GetHeights(ix, iz, 1, 1)[0] / scale;
    terrain->SetHeightsBlock(ix, iz, 1, 1, {std::clamp(height + incdec, 0.0f, 1.0f) * scale});
}

// Must run before the other tracking operations, which return early while the copy's size does not
// match the map. A second call also replaces the backup, so restoreHeights then returns to the
// newer state.
void RaiseTerrain::initRaising() {
    engine::TerrainRenderer* terrain = myTerrain();
    if (!ready_ || !terrain)
        return;
    lstHeights = terrain->GetHeights(0, 0, xResolution, zResolution);
    for (float& h : lstHeights)
        h /= terrain->heightScale;
    lstHeightsBkp = lstHeights;
}

void RaiseTerrain::trackRaisingTerrain(const engine::Vector3& posicao, float smoothing) {
    engine::TerrainRenderer* terrain = myTerrain();
    int ix = 0, iz = 0;
    if (!SampleAt(posicao, ix, iz) ||
        lstHeights.size() != static_cast<size_t>(xResolution * zResolution))
        return;
    // Taken from the copy, not the terrain, so repeated calls for one sample start from the same
    // height until applySmooth runs.
    float current = lstHeights[static_cast<size_t>(iz * xResolution + ix)];
    // Aims half a metre under the given position. At a scale of 100 with the terrain at 0, a
    // position 30.5 m high gives 0.3; from a current 0.1 with smoothing 0.5, the queued height is
    // 0.2.
    float below = (posicao.y - terrain->transform().position().y - 0.5f) / terrain->heightScale;
    float y = current + (below - current) * smoothing;
    // A sample is queued once and keeps its highest request, so the order of calls does not affect
    // the result.
    for (RaiseSmooth& pending : toSmooth)
        if (pending.x == ix && pending.z == iz) {
            pending.y = std::max(pending.y, y);
            return;
        }
    toSmooth.push_back({ix, iz, y});
}

// Changes the copy only and leaves the queue filled; initSmooth empties it. Applying the same
// queue twice is harmless because the heights are absolute.
void RaiseTerrain::applySmooth() {
    if (lstHeights.size() != static_cast<size_t>(xResolution * zResolution))
        return;
    for (const RaiseSmooth& pending : toSmooth)
        lstHeights[static_cast<size_t>(pending.z * xResolution + pending.x)] = pending.y;
}

void RaiseTerrain::updateRaising() {
    engine::TerrainRenderer* terrain = myTerrain();
    if (!terrain || lstHeights.size() != static_cast<size_t>(xResolution * zResolution))
        return;
    // Converted in a second vector so that lstHeights stays in fractions. The whole map is
    // written, so direct edits made to the terrain since initRaising are overwritten.
    std::vector<float> metres = lstHeights;
    for (float& h : metres)
        h *= terrain->heightScale;
    terrain->SetHeightsBlock(0, 0, xResolution, zResolution, metres);
}

// Resets the copy only; the terrain changes back once updateRaising is called.
void RaiseTerrain::restoreHeights() {
    if (lstHeightsBkp.size() == lstHeights.size())
        std::copy(lstHeightsBkp.begin(), lstHeightsBkp.end(), lstHeights.begin());
}

engine::Vector3 RaiseTerrain::GetNormalizedPositionRelativeToTerrain(
    const engine::Vector3& pos, const engine::TerrainRenderer& terrain) {
    engine::Vector3 local = pos - terrain.transform().position();
    // Falling back to 1 avoids a division by zero and leaves the offset in metres.
    float size = terrain.size() > 0 ? terrain.size() : 1;
    float height = terrain.heightScale > 0 ? terrain.heightScale : 1;
    return {local.x / size, local.y / height, local.z / size};
}

// The result is in map cells with fractions and is not limited to the map: halfway across a map of
// 256 gives 128.
engine::Vector3 RaiseTerrain::GetRelativeTerrainPositionFromPos(
    const engine::Vector3& pos, const engine::TerrainRenderer& terrain, int mapWidth,
    int mapHeight) {
    engine::Vector3 normalised = GetNormalizedPositionRelativeToTerrain(pos, terrain);
    return {normalised.x * static_cast<float>(mapWidth), 0,
            normalised.z * static_cast<float>(mapHeight)};
}

bool RaiseTerrain::TestPress(const engine::Vector2& screenPoint, int textureLayer) {
    if (engine::EventSystem::IsPointerOverUI())
        return false;
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return false;
    engine::Vector3 origin, direction;
    camera->ScreenPointToRay(screenPoint, origin, direction);
    engine::RaycastHit hit;
    // The indices themselves are not used; SampleAt serves as the test that init has run and the
    // hit lies over this map.
    int ix = 0, iz = 0;
    if (!engine::Physics::Raycast(origin, direction, engine::Mathf::Infinity,
                                  engine::LayerMask::kAllLayers, hit) ||
        !SampleAt(hit.point, ix, iz))
        return false;
    raiselowerTerrainArea(hit.point, kTestPatch, kTestPatch, SmoothArea, 0);
    TextureDeformation(hit.point, kTestCrater, textureLayer);
    return true;
}

void RaiseTerrain::Update() {
    if (!kTerrainTestModeBuild || !TestWithMouse)
        return;
    bool left = engine::Input::GetMouseButtonDown(0), right = engine::Input::GetMouseButtonDown(1);
    // The splat map is made at the first press, not for every tile of every run.
    if ((left || right) && !ready_)
        init();
    if (left)
        TestPress(engine::Input::mousePosition(), DeformationTextureNum);
    // When both buttons go down in the same frame both presses run, and layer 0 is painted last.
    if (right)
        TestPress(engine::Input::mousePosition(), 0);
}

}  // namespace railmoor
