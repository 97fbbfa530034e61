#pragma once
// Makes the mission mode's route files from each train's seed. Per train: one route per index
// (index k has k mod 6 + 2 consecutive stations from a random first station, the middle ones
// passed more often on longer routes and harder trains; no two routes of one length share their
// first station), then each route reversed on a coin toss, then the list sorted shortest first.
// The draws come from a 32-bit Mersenne Twister in a fixed order, so the files are the same on
// every machine.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/data/mission_config.h"
#include "game/data/mission_trains.h"
#include "tools/generated_files.h"

namespace railmoor::missiongen {

// Relative to the assets folder: "Missions/LS08/0.txt".
using RouteFile = tools::GeneratedFile;

class MissionGenerator {
  public:
    std::vector<MissionTrain> trainList;
    // The routes of the train being generated.
    std::vector<MissionConfig> missions;
    // Every file made so far, in the order made.
    std::vector<RouteFile> files;

    void GenerateAllMissionsForAllTrains();
    void GenerateMissionForDifficulty(const MissionTrain& train);
    void CreateMission(int32_t mission_number, const MissionTrain& train);
    bool CheckDuplicatedMission(int32_t mission_number) const;
    void SaveMission(int32_t mission_number, const MissionTrain& train);

  private:
    int32_t DrawInt(int32_t end);  // uniform in [0, end)
    float DrawUnit();              // uniform in [0, 1]

    std::mt19937 random_;
};

// The files of every mission train.
std::vector<RouteFile> GenerateRouteFiles();

}  // namespace railmoor::missiongen
