/*
 * Matches a station's visible building stages to its level: at cityLevel 3, stages 0 to 2 are
 * active; null entries are skipped.
 */
#include "game/economy/citie_manager.h"

#include "engine/core/game_object.h"

namespace railmoor {

void CitieManager::UpgradeVisualChanges() {
    for (std::size_t i = 0; i < levelStages.size(); ++i)
        if (levelStages[i])
            levelStages[i]->SetActive(static_cast<int32_t>(i) < cityLevel);
}

void CitieManager::Upgrade() {
    cityLevel += 1;
    UpgradeVisualChanges();
}

}  // namespace railmoor
