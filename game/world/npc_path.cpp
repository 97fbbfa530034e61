/*
 * Gathers a path's waypoints and unhooks raw pointers as objects go: a destroyed waypoint leaves
 * the paths' lists, and a destroyed path clears itself from its followers.
 */
#include "game/world/npc_path.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/npc_path_follow.h"

namespace railmoor {

void WayPoint::Start() {
    if (auto* marker = GetComponent<engine::MeshRenderer>())
        marker->SetEnabled(false);
}

// Followers hold an index into the list, so a removal can change which point they head for.
void WayPoint::OnDestroy() {
    for (NPCPath* path : engine::FindObjectsOfType<NPCPath>(true))
        std::erase(path->listOfWayPoint, this);
}

void NPCPath::CollectChildWayPoints() {
    listOfWayPoint.clear();
    for (engine::Transform* child : transform().children())
        if (auto* point = child->gameObject().GetComponent<WayPoint>())
            listOfWayPoint.push_back(point);
}

void NPCPath::OnDestroy() {
    for (NPCPathFollow* follower : engine::FindObjectsOfType<NPCPathFollow>(true))
        if (follower->npcPath == this)
            follower->npcPath = nullptr;
}

}  // namespace railmoor
