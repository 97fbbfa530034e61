/*
 * Holds car indexes without duplicates, in the order they were added, until a departure takes them
 * or a respawn rebuilds the list.
 */
#include "game/menus/cargo_scene_queue.h"

#include <algorithm>

namespace railmoor {

void CargoSceneQueue::Add(int32_t carIndex) {
    if (!Contains(carIndex))
        cars_.push_back(carIndex);
}

bool CargoSceneQueue::Contains(int32_t carIndex) const {
    return std::find(cars_.begin(), cars_.end(), carIndex) != cars_.end();
}

void CargoSceneQueue::Respawned(const Train& train, bool firstSpawnOfScene, bool sameTrain) {
    // Filled aside because Contains() still has to read the old list. The result follows slot
    // order, and it is empty when both flags are false.
    std::vector<int32_t> kept;
    for (size_t s = 0; s < train.WagonAttachedList.size(); ++s) {
        const Wagon& wagon = train.WagonAttachedList[s];
        const int32_t car = CarIndex(train.model, static_cast<int32_t>(s));
        if (wagon.model != Wagon::WagonModels::Empty && wagon.carrying > 0 &&
            (firstSpawnOfScene || (sameTrain && Contains(car))))
            kept.push_back(car);
    }
    cars_ = std::move(kept);
}

std::vector<int32_t> CargoSceneQueue::Take() {
    std::vector<int32_t> taken;
    // The swap leaves the member empty.
    taken.swap(cars_);
    return taken;
}

}  // namespace railmoor
