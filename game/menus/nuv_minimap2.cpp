/*
 * Turns the locomotive's world position into a scroll of the map's texture window and its yaw into
 * a turn of the arrow, repeated on a timer after Start has set the terrain size and offset.
 */
#include "game/menus/nuv_minimap2.h"

#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

NuvMinimap2::NuvMinimap2() {
    RegisterMethod("MapUpdate", [this] { MapUpdate(); });
}

void NuvMinimap2::Start() {
    terrainSize = {2500, 2500};
    if (map)
        minimapPosition = map->uvRect;
    sum = {118, 280};
    MapUpdate();
    InvokeRepeating("MapUpdate", kUpdateSeconds, kUpdateSeconds);
}

void NuvMinimap2::MapUpdate() {
    auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
    player = locomotive ? &locomotive->gameObject() : nullptr;
    if (player)
        PositionTrain();
}

void NuvMinimap2::PositionTrain() {
    if (!player)
        return;
    const engine::Transform& t = player->transform();
    const engine::Vector3 p = t.position();
    // With the train at x = 382 this gives 0.5 - (382 + 118) / 2500 = 0.3; only x and y change, so
    // the window keeps the size Start copied from the image.
    minimapPosition.x = 0.5f - (p.x + sum.x) / terrainSize.x;
    minimapPosition.y = 0.5f - (p.z + sum.y) / terrainSize.y;
    if (map)
        map->uvRect = minimapPosition;
    angle = {0, 0, -(t.eulerAngles().y + 90)};
    if (trainArrow)
        trainArrow->SetLocalEulerAngles(angle);
}

engine::Vector2 NuvMinimap2::WorldToMinimap(const engine::Vector3& worldPosition) {
    w2mReturn = {worldPosition.x / terrainSize.x + 0.5f, worldPosition.z / terrainSize.y + 0.5f};
    return w2mReturn;
}

}  // namespace railmoor
