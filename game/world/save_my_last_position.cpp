/*
 * Passes the authored pose through Load, then applies and saves pos and rot at each update,
 * overriding direct changes to the transform.
 */
#include "game/world/save_my_last_position.h"

#include "engine/core/game_object.h"

namespace railmoor {

void SaveMyLastPosition::Start() {
    pos = transform().localPosition();
    rot = transform().localEulerAngles();
    pose_.Load(gameObject().name(), pos, rot);
}

void SaveMyLastPosition::Update() {
    transform().SetLocalPosition(pos);
    transform().SetLocalEulerAngles(rot);
    pose_.Save(pos, rot);
}

}  // namespace railmoor
