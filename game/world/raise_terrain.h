#pragma once
// Reshapes the terrain on its own object at run time: a square patch of the heightmap raised
// into a stepped mound round a point, a round patch of one ground layer painted into the splat
// map, single height samples, and pending smoothing writes for tracking a raised strip. Heights
// here are normalised to the terrain's height scale (0..1); positions are world positions,
// taken relative to the terrain's own. Patches near an edge are moved inside the map (and cut
// down where the map is smaller), never read or written outside it.
//
// The mouse test mode (a left press raises and paints layer DeformationTextureNum, a right
// press raises and paints layer 0) works only in development builds, and never for a press
// over the UI.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class TerrainRenderer;
}

namespace railmoor {

#ifdef NDEBUG
inline constexpr bool kTerrainTestModeBuild = false;
#else
inline constexpr bool kTerrainTestModeBuild = true;
#endif

struct RaiseSmooth {
    int x = 0, z = 0;  // heightmap sample indices
    float y = 0;       // normalised height
};

class RaiseTerrain : public engine::Component {
  public:
    bool TestWithMouse = false;
    int SmoothArea = 2;
    int DeformationTextureNum = 1;
    // The test mode's patch: 10 x 10 samples plus its rings, and a crater of 20 m.
    static constexpr int kTestPatch = 10;
    static constexpr float kTestCrater = 20;
    // Splat cells per side made by init for a terrain that has no splat map yet.
    static constexpr int kSplatCells = 256;

    // Read by init.
    int xResolution = 0, zResolution = 0;
    int alphaMapWidth = 0, alphaMapHeight = 0, numOfAlphaLayers = 0;
    float stepX = 0, stepZ = 0;                    // metres per heightmap sample
    std::vector<float> lstHeights, lstHeightsBkp;  // the tracking operations' copies, row by row
    std::vector<RaiseSmooth> toSmooth;

    // The terrain on this object, looked up at each use.
    engine::TerrainRenderer* myTerrain() const;

    // Reads the resolutions (giving the terrain a splat map of its natural ground and the
    // terrain's extra layers if it has none) and clears the pending writes. The other
    // operations do nothing before it.
    void init();
    void raiselowerTerrainArea(const engine::Vector3& point, int lenx, int lenz, int smooth,
                               float incdec);
    void TextureDeformation(const engine::Vector3& pos, float craterSizeInMeters, int textureIDnum);
    void raiselowerTerrainPoint(const engine::Vector3& point, float incdec);
    void initRaising();
    void trackRaisingTerrain(const engine::Vector3& posicao, float smoothing);
    void applySmooth();
    void updateRaising();
    void restoreHeights();
    void initSmooth() { toSmooth.clear(); }

    static engine::Vector3 GetNormalizedPositionRelativeToTerrain(
        const engine::Vector3& pos, const engine::TerrainRenderer& terrain);
    static engine::Vector3 GetRelativeTerrainPositionFromPos(const engine::Vector3& pos,
                                                             const engine::TerrainRenderer& terrain,
                                                             int mapWidth, int mapHeight);

    // One test-mode press at a screen point (pixels from the bottom left): a ray from the main
    // camera; a hit on this terrain's ground raises and paints there. Returns whether it did.
    bool TestPress(const engine::Vector2& screenPoint, int textureLayer);

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The heightmap sample under a world point, if it lies on the map.
    bool SampleAt(const engine::Vector3& point, int& ix, int& iz) const;
    bool ready_ = false;
};

}  // namespace railmoor
