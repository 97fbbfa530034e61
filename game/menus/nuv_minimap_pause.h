#pragma once
// The mission's pause map: pausing stops game time and opens the map with the train's marker,
// resuming closes it and lets time run again, and quitting leaves the route for the mission
// menu. `QuitGame` is also how a finished or failed route returns to the menu: a finished one
// unlocks the next route and makes it current first. Whatever the way out, time runs again.
#include <string>
#include <vector>

#include "engine/math/color.h"

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace railmoor {

class NuvMinimapPause : public engine::Component {
  public:
    static constexpr float kUpdateInterval = 0.25f;

    engine::RectTransform* playerPin = nullptr;
    // Turned to the locomotive's heading; its picture points along +x.
    engine::RectTransform* arrow = nullptr;
    engine::Vector3 minimapPosition;
    // A world point (x, z) sits at (-(x + sum.x) * multiplier, -(z + sum.y) * multiplier) on the
    // map; the scene fits them to its railway.
    engine::Vector2 sum{-208, -48};
    float multiplier = 1;
    engine::Vector3 angle;
    // What pausing opens.
    engine::GameObject* pauseMap = nullptr;
    // The map's station marks by mission station number (0 Boston .. 11 New York), coloured at
    // each pause by the route being played: its stops, the stations it passes, the others.
    std::vector<engine::Image*> stationMarks;
    engine::Color stopColour, passColour, otherColour;
    // The scene a way out of the route opens, set by the mission scene.
    std::string menuScene;
    bool isPaused = false;

    static inline NuvMinimapPause* instance = nullptr;

    NuvMinimapPause();
    ~NuvMinimapPause() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    engine::Vector2 WorldToMap(const engine::Vector3& world) const;
    // The marker follows the current locomotive, looked up at every update.
    void MapUpdate();
    void PositionTrain(const engine::Vector3& position, float yaw);
    void ShowRoute();
    void PauseGame();
    void ResumeGame();
    // The back key: pause, or resume when paused.
    void OnBackKey();
    void QuitToMainMenu();
    static void QuitGame(bool levelCompleted);
};

}  // namespace railmoor
