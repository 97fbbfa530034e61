#pragma once
// One route of the mission mode and its text file: five lines, each a label, a comma and
// comma-terminated values, separated by single line feeds with none after the last:
//   StationsCount,3 / TotalDistance,74 / StationsList,4,5,6, / StationsEnabled,1,0,1, /
//   InvertedTrack,0,
// Stations are numbered 0..11 in the order of StationRealNames; station i + 1 (mod 12) is the
// next one along the railway.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace railmoor {

inline constexpr int32_t kMissionStationCount = 12;
inline constexpr int32_t kMinRouteStations = 2;
inline constexpr int32_t kMaxRouteStations = 7;
// What a station adds to a route's TotalDistance, station 0 to 11.
inline constexpr std::array<int32_t, kMissionStationCount> kStationDistanceWeights{
    22, 13, 14, 38, 27, 33, 14, 25, 19, 12, 23, 21};

struct MissionConfig {
    std::vector<int32_t> StationList;  // station numbers in running order
    std::vector<bool> StationEnabled;  // true: the train stops there
    bool IsInverted = false;           // runs against the railway's numbering
    int32_t TotalDistance = 0;         // the generator's sort key; 0 after reading a file
    int32_t StationCount = 0;          // as written in the file
    int32_t MissionNumber = 0;         // 1-based number shown to the player

    // Fewer stations first; with equal counts the smaller TotalDistance first.
    int CompareTo(const MissionConfig& other) const;
    bool operator==(const MissionConfig&) const = default;
};

// Reads a route file. Unparsable numbers read as 0, any flag other than exactly "0" is set, and
// missing lines leave their fields empty; RouteProblem tells whether the result can be played.
MissionConfig ParseMissionConfig(std::string_view text, int32_t mission_number);
// The file's text, values in array order.
std::string FormatMissionConfig(const MissionConfig& mission);
// Why a route read from a file cannot be played (counts that disagree, a length outside 2..7, a
// station outside 0..11), or nothing when it can.
std::optional<std::string> RouteProblem(const MissionConfig& mission);

}  // namespace railmoor
