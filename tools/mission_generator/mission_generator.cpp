/*
 * Builds every route file in memory from seeded random draws; nothing here writes to disk.
 * GenerateRouteFiles fills the train list, and each train then reseeds the generator, fills the
 * shared missions list, reverses and sorts it, and appends the results to files. The number and
 * order of draws decide the output, so adding, dropping or moving one changes the routes that
 * follow it for that train.
 */
#include "tools/mission_generator/mission_generator.h"

#include <algorithm>
#include <iostream>

namespace railmoor::missiongen {

// Scales one 32-bit draw by multiplying and keeping the high half. With end = 100, a draw of
// 2147483648 gives 50 and the largest draw gives 99, so end itself is never returned. end must be
// positive.
int32_t MissionGenerator::DrawInt(int32_t end) {
    return static_cast<int32_t>((static_cast<uint64_t>(random_()) * static_cast<uint64_t>(end)) >>
                                32);
}

float MissionGenerator::DrawUnit() {
    return static_cast<float>(static_cast<double>(random_()) / 4294967295.0);
}

void MissionGenerator::GenerateAllMissionsForAllTrains() {
    for (const MissionTrain& train : trainList)
        GenerateMissionForDifficulty(train);
}

void MissionGenerator::GenerateMissionForDifficulty(const MissionTrain& train) {
    // Seeding per train keeps its routes independent of the other trains and of their order in the
    // list.
    random_.seed(static_cast<uint32_t>(train.seed));
    const int32_t count = MissionRouteCount(train.difficulty);
    missions.assign(static_cast<size_t>(count), MissionConfig{});
    std::cout << "------------------------- TOTAL MISSIONS: " << count << " ---------------- "
              << train.name << "\n";
    // A rejected route is drawn again, using further draws. The loop can end only if no route
    // length is needed more often than there are first stations.
    for (int32_t k = 0; k < count; ++k) {
        do
            CreateMission(k, train);
        while (CheckDuplicatedMission(k));
    }
    // Runs after all routes exist, so the duplicate check compares unreversed first stations. Both
    // lists are reversed together because their entries pair up by position.
    for (MissionConfig& mission : missions) {
        if (DrawInt(100) % 2 == 1) {
            mission.IsInverted = true;
            std::reverse(mission.StationList.begin(), mission.StationList.end());
            std::reverse(mission.StationEnabled.begin(), mission.StationEnabled.end());
        }
    }
    // The stable sort fixes the order of equal routes. MissionNumber keeps its value from
    // creation, while the file name uses the sorted position.
    std::stable_sort(
        missions.begin(), missions.end(),
        [](const MissionConfig& a, const MissionConfig& b) { return a.CompareTo(b) < 0; });
    for (int32_t k = 0; k < count; ++k)
        SaveMission(k, train);
}

void MissionGenerator::CreateMission(int32_t mission_number, const MissionTrain& train) {
    const int32_t a = mission_number % 6;
    // The chance that a middle station stays enabled. Index 3 with difficulty 2 gives 4/7 * 1.2,
    // about 0.69; at 1 or above none is switched off.
    const float keep = (1.0f - static_cast<float>(a) / 7.0f) *
                       (1.0f + static_cast<float>(train.difficulty) / 10.0f);
    MissionConfig mission;
    mission.MissionNumber = mission_number + 1;
    mission.StationCount = a + 2;
    const int32_t first = DrawInt(kMissionStationCount);
    for (int32_t p = 0; p <= a + 1; ++p) {
        const int32_t station = (first + p) % kMissionStationCount;
        mission.StationList.push_back(station);
        mission.TotalDistance += kStationDistanceWeights[static_cast<size_t>(station)];
        bool enabled = true;
        // The first and last stations stay enabled and use no draw; a two-station route has no
        // middle at all.
        if (p >= 1 && p <= a)
            enabled = !(DrawUnit() > keep);
        mission.StationEnabled.push_back(enabled);
    }
    missions[static_cast<size_t>(mission_number)] = std::move(mission);
}

// Stations are consecutive, so equal length and first station mean the same list. The enabled
// flags are not compared.
bool MissionGenerator::CheckDuplicatedMission(int32_t mission_number) const {
    const MissionConfig& route = missions[static_cast<size_t>(mission_number)];
    for (int32_t k = 0; k < mission_number; ++k) {
        const MissionConfig& earlier = missions[static_cast<size_t>(k)];
        if (earlier.StationList.size() == route.StationList.size() &&
            earlier.StationList.front() == route.StationList.front())
            return true;
    }
    return false;
}

void MissionGenerator::SaveMission(int32_t mission_number, const MissionTrain& train) {
    files.push_back(
        {"Missions/" + std::string(train.key) + "/" + std::to_string(mission_number) + ".txt",
         FormatMissionConfig(missions[static_cast<size_t>(mission_number)])});
}

std::vector<RouteFile> GenerateRouteFiles() {
    MissionGenerator generator;
    generator.trainList.assign(kMissionTrains.begin(), kMissionTrains.end());
    generator.GenerateAllMissionsForAllTrains();
    return std::move(generator.files);
}

}  // namespace railmoor::missiongen
