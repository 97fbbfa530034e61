#pragma once
// Turns a route into a scene: the convoy's spawn-point set for the route's direction, the
// mission convoy with every vehicle on its own spawn point at the first station, the stop
// markers of the stations it must stop at (blinking), and the mission-completed and
// mission-failed panels. A route that cannot be placed (no stations, counts that disagree, a
// missing template or spawn-point set, no spawn point at its first station) leaves the scene as
// it was and says so in one line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/data/convoy_names.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class ConvoySpawner : public engine::Component, public ConvoySpawnerNames {
  public:
    static constexpr float kFadeLow = 0.15f;
    static constexpr float kFadeHigh = 0.85f;

    // The stop markers' material; its alpha blinks and every shown marker wears it.
    engine::Material currentMaterial;
    float fadeSpeed = 1;
    engine::GameObject* panelMissionCompled = nullptr;
    engine::GameObject* panelMissionFailed = nullptr;
    // "STOP_POINT_" + station scene name + "_" + direction, one per station and direction.
    std::vector<engine::GameObject*> listOfStopPoints;
    // What this spawner placed last; it alone destroys them.
    engine::GameObject* convoy = nullptr;
    engine::GameObject* spawnPointsParent = nullptr;
    // The scene's track path, which the convoy runs on.
    const TrainPath* waypoints = nullptr;

    static ConvoySpawner* instance;

    ConvoySpawner();
    ~ConvoySpawner() override;
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // Places the route: stations are mission station numbers (0..11, the StationSceneNames
    // values), `going` picks the "GOING" set (the route runs along the numbering) or "BACK".
    // True when the convoy stands at the first station.
    static bool SetMissionParams(const std::vector<int32_t>& listOfStations,
                                 const std::vector<bool>& listOfEnabledStations,
                                 ConvoyNames currentConvoy, bool going);
    static void ShowMissionCompleted();
    static void ShowMissionFailed();
    static void HideMessagePanels();
    static void SetCurrentConvoy(std::string_view text);
    static void SetCurrentStation(std::string_view text);
    static void SetCurrentDirection(std::string_view text);

    // Every marker off, then the marker of every flagged station after the first on.
    void EnableStopPoints(const std::vector<int32_t>& listOfStations,
                          const std::vector<bool>& listOfEnabledStations,
                          std::string_view currentDirection);
    static void ShowStopPoint(engine::GameObject& stopPoint);
    // The marker of a station and direction, if the scene has one.
    engine::GameObject* FindStopPoint(int32_t station, std::string_view direction) const;

  private:
    bool Place(const std::vector<int32_t>& stations, const std::vector<bool>& stops,
               ConvoyNames convoyName, bool going);
    void Clear();
    bool faiding = true;
};

// "STOP_POINT_Station01_GOING".
std::string StopPointName(int32_t station, std::string_view direction);

}  // namespace railmoor
