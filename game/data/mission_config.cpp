/*
 * Reads, writes, orders and checks mission routes. Parsing splits the text into lines and finds
 * each field by its line's position; the labels are dropped unread. Bad input yields zeros or
 * empty lists instead of an error, so RouteProblem has to be called afterwards to learn whether
 * the route is playable. Formatting writes the lines in the order parsing expects, so a change to
 * one side needs the other changed too.
 */
#include "game/data/mission_config.h"

#include <charconv>

namespace railmoor {

namespace {

// The comma is included because list lines end in one; left in place, it would make Split yield an
// extra empty value.
constexpr std::string_view kFileEnds = "\n, ";

std::string_view Strip(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

// Returns at least one piece, even for empty text, which lets LineValues erase the first element
// without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // For the last piece `end` is npos, and substr cuts the oversized count to what remains.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The whole text must be a number: "12" gives 12, but "12x" or a value too large for int32_t gives
// 0.
int32_t ParseNumber(std::string_view text) {
    text = Strip(text, " ");
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return value;
}

// The values of a line after its label.
std::vector<std::string_view> LineValues(const std::vector<std::string_view>& lines, size_t index) {
    if (index >= lines.size())
        return {};
    // "StationsList,4,5,6," is stripped of its last comma, split into four pieces and left with 4,
    // 5 and 6 once the label is erased.
    std::vector<std::string_view> values = Split(Strip(lines[index], kFileEnds), ',');
    values.erase(values.begin());
    return values;
}

// The cast also serves the stop flags, writing true and false as 1 and 0.
void AppendValues(std::string& text, std::string_view label, const auto& values) {
    text += label;
    text += ',';
    for (const auto& value : values) {
        text += std::to_string(static_cast<int32_t>(value));
        text += ',';
    }
}

}  // namespace

int MissionConfig::CompareTo(const MissionConfig& other) const {
    if (StationList.size() != other.StationList.size())
        return StationList.size() < other.StationList.size() ? -1 : 1;
    if (TotalDistance != other.TotalDistance)
        return TotalDistance < other.TotalDistance ? -1 : 1;
    // A result of 0 is weaker than operator==: routes through different stations can share both
    // count and distance.
    return 0;
}

MissionConfig ParseMissionConfig(std::string_view text, int32_t mission_number) {
    MissionConfig mission;
    mission.MissionNumber = mission_number;
    const std::vector<std::string_view> lines = Split(Strip(text, kFileEnds), '\n');
    if (auto count = LineValues(lines, 0); !count.empty())
        mission.StationCount = ParseNumber(count[0]);
    // Index 1, the TotalDistance line, is passed over.
    for (std::string_view value : LineValues(lines, 2))
        mission.StationList.push_back(ParseNumber(value));
    for (std::string_view value : LineValues(lines, 3))
        mission.StationEnabled.push_back(value != "0");
    if (auto inverted = LineValues(lines, 4); !inverted.empty())
        mission.IsInverted = inverted[0] != "0";
    return mission;
}

std::string FormatMissionConfig(const MissionConfig& mission) {
    std::string text = "StationsCount," + std::to_string(mission.StationCount) + "\n";
    text += "TotalDistance," + std::to_string(mission.TotalDistance) + "\n";
    AppendValues(text, "StationsList", mission.StationList);
    text += '\n';
    AppendValues(text, "StationsEnabled", mission.StationEnabled);
    text += '\n';
    text += mission.IsInverted ? "InvertedTrack,1," : "InvertedTrack,0,";
    return text;
}

std::optional<std::string> RouteProblem(const MissionConfig& mission) {
    const auto stations = static_cast<int32_t>(mission.StationList.size());
    if (stations != mission.StationCount)
        return "it counts " + std::to_string(mission.StationCount) + " stations but lists " +
               std::to_string(stations);
    if (mission.StationEnabled.size() != mission.StationList.size())
        return "it lists " + std::to_string(stations) + " stations but " +
               std::to_string(mission.StationEnabled.size()) + " stop flags";
    // An empty file passes both checks above, since 0 equals 0, and is turned down here.
    if (stations < kMinRouteStations || stations > kMaxRouteStations)
        return "it has " + std::to_string(stations) + " stations, not 2 to 7";
    for (int32_t station : mission.StationList)
        if (station < 0 || station >= kMissionStationCount)
            return "station " + std::to_string(station) + " is not one of 0 to 11";
    return std::nullopt;
}

}  // namespace railmoor
