#pragma once
// The simpler map: a terrain picture drawn through a window of its texture that scrolls under a
// fixed train arrow, so the train stays in the middle and the land moves by. The window follows
// the locomotive every 0.2 s of game time (it stands still while the game is paused); the
// locomotive is looked up afresh each time, so a respawned convoy is followed at once.
#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class RawImage;
class Transform;
}  // namespace engine

namespace railmoor {

class NuvMinimap2 : public engine::Component {
  public:
    static constexpr float kUpdateSeconds = 0.2f;

    engine::RawImage* map = nullptr;
    engine::Transform* trainArrow = nullptr;
    // The locomotive's object at the last update; null while there is none.
    engine::GameObject* player = nullptr;
    engine::Vector2 terrainSize;
    // The raw image's texture window.
    engine::Rect minimapPosition;
    engine::Vector2 w2mReturn;
    engine::Vector2 sum;
    engine::Vector3 angle;

    NuvMinimap2();
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void MapUpdate();
    void PositionTrain();
    // A world point as texture coordinates of the whole terrain picture.
    engine::Vector2 WorldToMinimap(const engine::Vector3& worldPosition);
};

}  // namespace railmoor
