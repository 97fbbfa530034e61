#pragma once
// One train of the mission menu: its routes, read from "Missions/" + key + "/" + n, and its
// current route in the preferences store. The key is the scene object's name ("LS08", "LK06A").
// Routes are read on the first call that needs them, so no order of starts can find them unread;
// a missing file ends the reading (the train keeps the routes before it), and a stored index
// outside the routes read is limited to them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/data/mission_config.h"
#include "game/data/train_difficulty.h"

namespace railmoor {

struct MissionTrain;

class TrainConfig : public engine::Component {
  public:
    int32_t trainSeed = 0;
    // A train whose trimmed name is empty has no routes.
    std::string trainName;
    TrainDifficulty trainDifficulty = TrainDifficulty::easy;
    // The routes read, index = file number.
    std::vector<MissionConfig> missions;

    // Fills the fields from the mission mode's train list.
    void Configure(const MissionTrain& train);

    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    // The current route (the stored index, limited to the routes read); nothing without routes.
    std::optional<MissionConfig> GetActualMission();
    // Step to the next / previous route (kept at the last / first), store it and return it.
    std::optional<MissionConfig> GetNextMission();
    std::optional<MissionConfig> GetPreviousMission();
    // The current route is unlocked and can be played.
    bool CheckIfActualMissionIsUnlocked();
    void LoadAllMissions();
    void UnlockMission(int32_t mission_number);
    // Stores this train and its current route as the route to run.
    void StartActualMission();

    const std::string& Key() const;
    int32_t ActualMissionIndex();
    int32_t RouteCount();

  private:
    void EnsureLoaded();
    std::optional<MissionConfig> StepTo(int32_t index);

    int32_t actual_mission_number = 0;
    bool loaded_ = false;
};

}  // namespace railmoor
