#pragma once
// The wagon cars that play a loading scene at the next departure from a station, by car index
// (a car is looked up again in the running convoy when its scene starts, so a respawned convoy
// never leaves the queue pointing at destroyed cars). A car is queued at most once.
#include <cstdint>
#include <vector>

#include "game/data/train.h"

namespace railmoor {

class CargoSceneQueue {
  public:
    void Add(int32_t carIndex);
    void Clear() { cars_.clear(); }
    bool Contains(int32_t carIndex) const;
    const std::vector<int32_t>& Cars() const { return cars_; }
    // After the convoy of `train` was spawned: keeps the queued cars whose wagon still carries
    // cargo when it is the train queued for, and on the scene's first spawn queues every loaded
    // wagon (their loads show from the first departure on).
    void Respawned(const Train& train, bool firstSpawnOfScene, bool sameTrain);
    // Hands the queue over and empties it.
    std::vector<int32_t> Take();

  private:
    std::vector<int32_t> cars_;
};

}  // namespace railmoor
