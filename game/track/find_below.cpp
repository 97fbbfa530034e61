/*
 * Recursive pre-order search: a match anywhere under an earlier child wins over a later sibling of
 * the same name.
 */
#include "game/track/find_below.h"

#include "engine/core/game_object.h"

namespace railmoor {

engine::Transform* FindBelow(engine::Transform& parent, std::string_view name) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == name)
            return child;
        if (engine::Transform* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace railmoor
