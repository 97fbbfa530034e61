// Turning a convoy: the locomotive stays where it is and turns round, and each wagon takes the
// place on the other side at the same arc distance from the vehicle that now stands in front.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/track/convoy_assembly.h"
#include "game/track/path_cursor.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

using engine::Quaternion;

// Arc length from `from` forward (towards higher indices) to `to`.
float ArcForward(const TrainPath& path, const PathCursor& from, const PathCursor& to) {
    if (to.index == from.index)
        return to.offset - from.offset;
    float arc = ItemAt(path, from.index).distance - from.offset;
    for (int32_t k = NextSample(path, from.index); k != to.index; k = NextSample(path, k))
        arc += ItemAt(path, k).distance;
    return arc + to.offset;
}

// Arc length from `from` backward (towards lower indices) to `to`.
float ArcBackward(const TrainPath& path, const PathCursor& from, const PathCursor& to) {
    if (to.index == from.index)
        return from.offset - to.offset;
    float arc = from.offset;
    for (int32_t k = PreviousSample(path, from.index); k != to.index; k = PreviousSample(path, k))
        arc += ItemAt(path, k).distance;
    return arc + ItemAt(path, to.index).distance - to.offset;
}

// Puts the wagon at its cursor, turned as the path turns there.
void PlaceOnPath(const TrainPath& path, TrainJoint& wagon, bool turned) {
    PathCursor at{wagon.waypointIndex(), wagon.position};
    const TrainPathItem& here = ItemAt(path, at.index);
    Quaternion rotation =
        Quaternion::Lerp(here.rotation, ItemAt(path, NextSample(path, at.index)).rotation,
                         at.offset / here.distance);
    if (turned)
        rotation = rotation * Quaternion::Euler(0, 180, 0);
    wagon.transform().SetPositionAndRotation(at.WorldPoint(path), rotation);
}

}  // namespace

void ReverseTrain(engine::Transform& convoyRoot) {
    auto* e = convoyRoot.childCount() > 0
                  ? convoyRoot.GetChild(0)->gameObject().GetComponent<VortTrainEngine>()
                  : nullptr;
    if (!e || e->Path().empty()) {
        engine::log::Error("ReverseTrain: the convoy has no locomotive on a track path");
        return;
    }
    e->transform().Rotate({0, 180, 0});
    e->engineForce = 0;
    e->potency = 0;
    e->speed = 0;

    const TrainPath& path = e->Path();
    PathCursor before{e->waypointIndex(), e->position};
    PathCursor after = before;
    for (TrainJoint* wagon : e->convoy) {
        PathCursor old{wagon->waypointIndex(), wagon->position};
        int32_t j = after.index;
        float a = after.offset;
        if (e->movementDirection == 1) {
            // The wagons stood at higher indices and move to lower ones.
            float gap = ArcForward(path, before, old);
            while (a < gap) {
                j = PreviousSample(path, j);
                a += ItemAt(path, j).distance;
            }
            wagon->SetWaypointIndex(j);
            wagon->position = a - gap;
        } else {
            // The wagons stood at lower indices and move to higher ones.
            float gap = ArcBackward(path, before, old);
            float t = ItemAt(path, j).distance - a;
            while (gap > t) {
                j = NextSample(path, j);
                gap -= t;
                t = ItemAt(path, j).distance;
                a = 0;
            }
            wagon->position = a + gap;
            wagon->SetWaypointIndex(j);
        }
        before = old;
        PlaceOnPath(path, *wagon, e->movementDirection == -1);
        after = PathCursor{wagon->waypointIndex(), wagon->position};
    }
}

}  // namespace railmoor
