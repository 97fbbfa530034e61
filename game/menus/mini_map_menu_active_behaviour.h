#pragma once
// The map view's switch and train marker. The map opens and closes on the hub's menu-show
// event: open, it takes the whole minimap canvas (the station view and the purchase offer give
// way, a message in progress no longer closes the canvas); closed, the canvas goes. While
// enabled it places the marker on the map every quarter second of game time, and at once when
// the map opens, from the current locomotive's position and heading.
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace railmoor {

class MenuController;
class MiniMapMenuManager;

class MiniMapMenuActiveBehaviour : public engine::Component {
  public:
    static constexpr float kUpdateInterval = 0.25f;

    engine::RectTransform* playerPin = nullptr;
    // Turned to the locomotive's heading; its picture points along +x.
    engine::RectTransform* arrow = nullptr;
    // A world point (x, z) sits at (-(x + sum.x) * multiplier, -(z + sum.y) * multiplier) on the
    // map: the scene sets them for its railway.
    engine::Vector2 sum{-208, -48};
    float multiplier = 0.4096f;
    engine::Vector3 minimapPosition;
    // The map's own last-station button, offered while the drive is paused on the road.
    engine::GameObject* lastStationButton = nullptr;

    engine::Vector2 WorldToMap(const engine::Vector3& world) const;
    void OnTurnOnMenu();
    void MapUpdate();
    void PositionTrain();

    MiniMapMenuActiveBehaviour();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    MiniMapMenuManager* _menuManager = nullptr;
    engine::Canvas* _canvas = nullptr;
    MenuController* controller_ = nullptr;
};

}  // namespace railmoor
