/*
 * Turns the railway layout, terrain and region records into JSON and reads them back. The layout
 * is built as a Json tree from small per-record helpers, while the two grids are put together as
 * text so that each grid row gets a line of its own. Every key is spelled once in a writer and
 * once in its reader, so the two must change together. The public readers fill a local record and
 * hand it to `out` only after the last check, so a failed read leaves `out` as it was. Their
 * checks are chained with ||, which stops at the first failure and keeps that message in `error`.
 */
#include "game/world/railway_world_json.h"

#include <cstddef>
#include <string_view>

#include "game/data/enum_text.h"
#include "game/track/geometry_json.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr int kPositionDecimals = 3;
// Components of a unit quaternion lie within -1..1, so a step of 0.001 would be coarse here: an
// error of 0.0005 in one component can turn the pose by about 0.001 radians.
constexpr int kRotationDecimals = 6;
constexpr int kHeightDecimals = 1;
// Bounds that keep a damaged file from allocating without limit.
constexpr int32_t kMaxGridResolution = 4097;
// Applies to each of the layout's lists separately. The grid arrays take their limit from the
// resolution in their own header instead.
constexpr std::size_t kMaxListed = 1000;

// Serves the scalar floats of the layout and of the grid headers; terrain heights are rounded
// separately, with kHeightDecimals.
Json Number(float value) {
    return FixedDecimals(value, kPositionDecimals);
}
Json Position(const engine::Vector3& v) {
    return VectorJson(v, FixedDecimals, kPositionDecimals);
}
Json Rotation(const engine::Quaternion& q) {
    return RotationJson(q, FixedDecimals, kRotationDecimals);
}

// Takes the accepted range from the enum type itself, so a caller does not have to repeat the
// bounds for each member.
template <NamedEnum E>
bool ReadMember(const Json& value, std::string_view member, E& out, std::string& error) {
    return json::ReadEnum(value, member, out, EnumFirst<E>(), EnumLast<E>(), error);
}

// Tunnels and bridges share this form, so a key changed here changes in both lists.
Json SpanJson(const RailwaySpan& span) {
    return {{"start", Position(span.start)},
            {"end", Position(span.end)},
            {"startDistance", Number(span.startDistance)},
            {"length", Number(span.length)},
            {"depth", Number(span.depth)}};
}

bool ReadSpan(const Json& value, RailwaySpan& out, std::string& error) {
    RailwaySpan span;
    if (!ReadVector(value, "start", span.start, error) ||
        !ReadVector(value, "end", span.end, error) ||
        !json::Read(value, "startDistance", span.startDistance, error) ||
        !json::Read(value, "length", span.length, error) ||
        !json::Read(value, "depth", span.depth, error))
        return false;
    out = span;
    return true;
}

// The city and region are stored as numbers, not names, so renumbering either enum changes the
// meaning of files already written.
Json StationJson(const RailwayStation& station) {
    return {{"city", static_cast<int32_t>(station.city)},
            {"region", static_cast<int32_t>(station.region)},
            {"platformStart", Position(station.platformStart)},
            {"platformEnd", Position(station.platformEnd)},
            {"convoyPoint", Position(station.convoyPoint)},
            {"convoyRotation", Rotation(station.convoyRotation)},
            {"zoneStart", Number(station.zoneStart)},
            {"zoneLength", Number(station.zoneLength)}};
}

bool ReadStation(const Json& value, RailwayStation& out, std::string& error) {
    RailwayStation station;
    if (!ReadMember(value, "city", station.city, error) ||
        !ReadMember(value, "region", station.region, error) ||
        !ReadVector(value, "platformStart", station.platformStart, error) ||
        !ReadVector(value, "platformEnd", station.platformEnd, error) ||
        !ReadVector(value, "convoyPoint", station.convoyPoint, error) ||
        !ReadRotation(value, "convoyRotation", station.convoyRotation, error) ||
        !json::Read(value, "zoneStart", station.zoneStart, error) ||
        !json::Read(value, "zoneLength", station.zoneLength, error))
        return false;
    out = station;
    return true;
}

Json BoardJson(const WarningBoard& board) {
    return {{"position", Position(board.position)},
            {"rotation", Rotation(board.rotation)},
            {"movementDirection", board.movementDirection},
            {"trackDistance", Number(board.trackDistance)},
            {"distanceToCurve", Number(board.distanceToCurve)},
            {"curveRadius", Number(board.curveRadius)},
            {"safeSpeed", Number(board.safeSpeed)}};
}

// The direction must lie within -1..1, and 0 is accepted as well as the two running directions.
bool ReadBoard(const Json& value, WarningBoard& out, std::string& error) {
    WarningBoard board;
    if (!ReadVector(value, "position", board.position, error) ||
        !ReadRotation(value, "rotation", board.rotation, error) ||
        !json::ReadInRange(value, "movementDirection", board.movementDirection, -1, 1, error) ||
        !json::Read(value, "trackDistance", board.trackDistance, error) ||
        !json::Read(value, "distanceToCurve", board.distanceToCurve, error) ||
        !json::Read(value, "curveRadius", board.curveRadius, error) ||
        !json::Read(value, "safeSpeed", board.safeSpeed, error))
        return false;
    out = board;
    return true;
}

template <typename T, typename ToJsonFn>
Json List(const std::vector<T>& items, ToJsonFn&& toJson) {
    // Starting from an explicit array means an empty list is still written as [].
    Json out = Json::array();
    for (const T& item : items)
        out.push_back(toJson(item));
    return out;
}

// Reads each element with `read` and collects the results aside, so that `out` is replaced as a
// whole or not at all. A failing element reports through its own error string, which `read` fills.
template <typename T, typename ReadFn>
bool ReadList(const Json& value, std::string_view member, std::vector<T>& out, std::string& error,
              ReadFn&& read) {
    std::vector<T> items;
    if (!json::ReadArray(value, member, kMaxListed, error,
                         [&](const Json& element, std::size_t, std::string& element_error) {
                             // A new item for each element, so nothing carries over from the one
                             // before.
                             T item;
                             if (!read(element, item, element_error))
                                 return false;
                             items.push_back(item);
                             return true;
                         }))
        return false;
    out = std::move(items);
    return true;
}

// The grid members common to the terrain and the region map, as a JSON object's text without its
// closing brace.
template <typename Grid>
std::string GridHeader(const Grid& grid) {
    Json header = {{"originX", Number(grid.originX)},
                   {"originZ", Number(grid.originZ)},
                   {"cellSize", Number(grid.cellSize)},
                   {"resolution", grid.resolution}};
    std::string text = DumpExact(header);
    // Drops the closing brace so that the caller can go on with its own member: a header ending in
    // "resolution":3} becomes "resolution":3, ready for ,"heights":[ to follow. The caller must
    // close the object again.
    text.pop_back();
    return text;
}

// Writes straight into `out`, even when a later check fails; both callers pass a local record,
// which they then discard.
template <typename Grid>
bool ReadGridHeader(const Json& value, Grid& out, std::string& error) {
    if (!json::Read(value, "originX", out.originX, error) ||
        !json::Read(value, "originZ", out.originZ, error) ||
        !json::Read(value, "cellSize", out.cellSize, error) ||
        !json::ReadInRange(value, "resolution", out.resolution, 2, kMaxGridResolution, error))
        return false;
    // Written as a negated comparison so that NaN is refused too; a test for cellSize <= 0 would
    // let it through.
    if (!(out.cellSize > 0)) {
        error = "cellSize: must be positive";
        return false;
    }
    // A resolution that is still below 2 after the ranged read is reported as missing. The grid
    // readers size their arrays from it, so it has to be settled here.
    if (out.resolution < 2) {
        error = "resolution: missing";
        return false;
    }
    return true;
}

}  // namespace

Json ToJson(const RailwayLayout& layout) {
    Json out = Json::object();
    out["seed"] = layout.seed;
    out["loopLength"] = Number(layout.loopLength);
    out["spawnPosition"] = Position(layout.spawnPosition);
    out["spawnRotation"] = Rotation(layout.spawnRotation);
    out["stations"] = List(layout.stations, StationJson);
    out["tunnels"] = List(layout.tunnels, SpanJson);
    out["bridges"] = List(layout.bridges, SpanJson);
    out["warningBoards"] = List(layout.warningBoards, BoardJson);
    return out;
}

bool ReadRailwayLayout(const Json& value, RailwayLayout& out, std::string& error) {
    RailwayLayout layout;
    int32_t seed = 0;
    if (!json::ReadInRange(value, "seed", seed, 0, INT32_MAX, error) ||
        !json::Read(value, "loopLength", layout.loopLength, error) ||
        !ReadVector(value, "spawnPosition", layout.spawnPosition, error) ||
        !ReadRotation(value, "spawnRotation", layout.spawnRotation, error) ||
        !ReadList(value, "stations", layout.stations, error, ReadStation) ||
        !ReadList(value, "tunnels", layout.tunnels, error, ReadSpan) ||
        !ReadList(value, "bridges", layout.bridges, error, ReadSpan) ||
        !ReadList(value, "warningBoards", layout.warningBoards, error, ReadBoard))
        return false;
    layout.seed = static_cast<uint32_t>(seed);
    out = std::move(layout);
    return true;
}

// Expects the heights row by row, and a resolution above zero whenever there are heights, since
// the line breaks come from a remainder by it.
std::string WriteRailwayTerrain(const RailwayTerrain& terrain) {
    std::string text = GridHeader(terrain) + ",\"heights\":[";
    for (std::size_t i = 0; i < terrain.heights.size(); ++i) {
        // The separator goes before each value. With a resolution of 3, indices 0, 3 and 6 begin a
        // line; index 0 gets only the line break, while 3 and 6 also get the comma that ends the
        // previous row.
        if (i % static_cast<std::size_t>(terrain.resolution) == 0)
            text += i == 0 ? "\n" : ",\n";
        else
            text += ',';
        text += DumpExact(FixedDecimals(terrain.heights[i], kHeightDecimals));
    }
    // Closes both the array and the object that GridHeader left open.
    text += "\n]}\n";
    return text;
}

bool ReadRailwayTerrain(const Json& value, RailwayTerrain& out, std::string& error) {
    RailwayTerrain terrain;
    if (!ReadGridHeader(value, terrain, error))
        return false;
    const auto side = static_cast<std::size_t>(terrain.resolution);
    // The header check limits a side to 4097, so the count is at most 16,785,409 and the
    // reservation below stays bounded, whatever the file says.
    const std::size_t count = side * side;
    terrain.heights.reserve(count);
    if (!json::ReadArray(value, "heights", count, error,
                         [&](const Json& element, std::size_t, std::string& element_error) {
                             float height = 0;
                             if (!json::Get(element, height, element_error))
                                 return false;
                             terrain.heights.push_back(height);
                             return true;
                         }))
        return false;
    // The count passed to ReadArray is only an upper limit, so an array that is too short is
    // caught here. Later code can then index the heights as a full square.
    if (terrain.heights.size() != count) {
        error = "heights: " + std::to_string(terrain.heights.size()) + " values, expected " +
                std::to_string(count);
        return false;
    }
    out = std::move(terrain);
    return true;
}

// The cells must fill whole rows and the resolution must be above zero, because the inner loop
// reads a full row without checking the end of the vector.
std::string WriteRailwayRegions(const RailwayRegions& regions) {
    std::string text = GridHeader(regions) + ",\"rows\":[";
    auto resolution = static_cast<std::size_t>(regions.resolution);
    for (std::size_t row = 0; row * resolution < regions.cells.size(); ++row) {
        text += row == 0 ? "\n\"" : ",\n\"";
        // One character per cell works for enum values 0 to 9 only: value 3 is written as '3', but
        // a value of 10 would run past the digits.
        for (std::size_t column = 0; column < resolution; ++column)
            text +=
                static_cast<char>('0' + static_cast<int>(regions.cells[row * resolution + column]));
        text += '"';
    }
    text += "\n]}\n";
    return text;
}

bool ReadRailwayRegions(const Json& value, RailwayRegions& out, std::string& error) {
    RailwayRegions regions;
    if (!ReadGridHeader(value, regions, error))
        return false;
    auto resolution = static_cast<std::size_t>(regions.resolution);
    if (!json::ReadArray(value, "rows", resolution, error,
                         [&](const Json& element, std::size_t, std::string& element_error) {
                             std::string row;
                             if (!json::Get(element, row, element_error))
                                 return false;
                             // A row of the wrong width would shift all cells after it, since they
                             // are stored in one vector and found by row * resolution + column.
                             if (row.size() != resolution) {
                                 element_error = std::to_string(row.size()) + " cells, expected " +
                                                 std::to_string(resolution);
                                 return false;
                             }
                             for (char c : row) {
                                 // '2' gives 2 and 'a' gives 49, while characters below '0' give a
                                 // negative number; anything outside the enum's count is refused
                                 // before the cast.
                                 int v = c - '0';
                                 if (v < 0 || v >= EnumCount<CityAnbient>()) {
                                     element_error = std::string("'") + c + "' is not a region";
                                     return false;
                                 }
                                 regions.cells.push_back(static_cast<CityAnbient>(v));
                             }
                             return true;
                         }))
        return false;
    // Each accepted row added exactly `resolution` cells, so the division in the message has no
    // remainder: 6 cells at a resolution of 3 are reported as 2 rows, expected 3.
    if (regions.cells.size() != resolution * resolution) {
        error = "rows: " + std::to_string(regions.cells.size() / resolution) + " rows, expected " +
                std::to_string(resolution);
        return false;
    }
    out = std::move(regions);
    return true;
}

}  // namespace railmoor
