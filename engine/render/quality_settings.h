#pragma once
// Rendering quality: levels 0 (lowest) to 5 (highest), and level 6, the start level, which
// marks that the loading scene should pick a level for the device. Level 6 draws like level 3
// until then.
#include <string>

namespace engine {

struct QualityLevel {
    std::string name;
    float drawDistance;    // metres; cameras see no further
    float particleBudget;  // fraction of each particle system's maximum that may live
    bool shadows;          // the sun's shadow map
    int shadowResolution;  // texels per side of the shadow map
    int antiAliasing;      // multisample count: 0 (off), 2, 4 or 8
    float terrainDetail;   // multiplies the distances at which terrain chunks get coarser
    float renderScale;     // share of the screen's width and height the 3D scene is drawn at,
                           // then stretched to the screen; the UI is always drawn at full size
};

namespace QualitySettings {

inline constexpr int kLevelCount = 7;
inline constexpr int kAutomaticLevel = 6;

int GetQualityLevel();
// Levels outside 0..6 are clamped. Without applyExpensiveChanges the anti-aliasing in force
// stays as it is, since changing it rebuilds the render targets.
void SetQualityLevel(int level, bool applyExpensiveChanges = true);
// The settings in force: the current level's, with any change made through the setters below.
const QualityLevel& current();
// The level's table entry as configured (0..6).
const QualityLevel& Level(int level);

int antiAliasing();
// Changes the settings in force only; the next SetQualityLevel takes the new level's value.
// Rounds down to 0 (off), 2, 4 or 8.
void SetAntiAliasing(int samples);

// Back to the start level with the configured table (for tests and a fresh start).
void Reset();

}  // namespace QualitySettings
}  // namespace engine
