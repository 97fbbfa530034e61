/*
 * Converts the table of safe curve speeds between memory and JSON text, and looks up a board in
 * it. Writing rounds the measured figures and lays the text out by hand, while reading checks each
 * entry and builds a complete table before handing it over, so a bad entry leaves the caller's
 * table as it was. Loading adds the resource lookup and the parsing in front of the same reader.
 * Speeds are keyed by model name in the file and by enumeration value in memory.
 */
#include "game/track/locomotive_settings_curve_speeds.h"

#include <cmath>

#include "engine/resources/resources.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

// To `perUnit` steps of a metre: the nearest float to the decimal, which prints as it.
Json Rounded(float value, float perUnit) {
    // With `perUnit` 100, 23.4567 is scaled to 2345.67, rounded to 2346 and stored as 23.46.
    return json::Number(static_cast<float>(std::round(double(value) * perUnit) / perUnit));
}

// Indexes the name table directly, so `model` must be a valid enumeration value; callers here stay
// below kLocomotiveModels.
std::string_view ModelName(size_t model) {
    return EnumNames<Train::TrainModels>::names[model];
}

Json BoardJson(const BoardCurveSpeed& board) {
    Json speeds = Json::object();
    for (size_t m = 0; m < kLocomotiveModels; ++m)
        speeds[std::string(ModelName(m))] = Rounded(board.safeSpeeds[m], 100);
    return {{"trackDistance", Rounded(board.trackDistance, 1000)},
            {"movementDirection", board.movementDirection},
            {"curveRadius", Rounded(board.curveRadius, 10)},
            {"curveFrom", Rounded(board.curve.from, 1000)},
            {"curveTo", Rounded(board.curve.to, 1000)},
            {"safeSpeeds", speeds}};
}

bool ReadBoard(const Json& value, BoardCurveSpeed& out, std::string& error) {
    BoardCurveSpeed board;
    const Json* speeds = nullptr;
    // The chain stops at the first failure, so `error` describes that one and later reads cannot
    // overwrite it.
    if (!json::Read(value, "trackDistance", board.trackDistance, error) ||
        !json::ReadInRange(value, "movementDirection", board.movementDirection, -1, 1, error) ||
        !json::Read(value, "curveRadius", board.curveRadius, error) ||
        !json::Read(value, "curveFrom", board.curve.from, error) ||
        !json::Read(value, "curveTo", board.curve.to, error) ||
        !json::Find(value, "safeSpeeds", speeds, error))
        return false;
    // The range check above still lets 0 through, which is no running direction.
    if (board.movementDirection == 0) {
        error = "movementDirection: expected -1 or 1";
        return false;
    }
    if (speeds == nullptr) {
        error = "safeSpeeds: missing";
        return false;
    }
    // An entry must name all the models, or a missing one would silently show a safe speed of 0.
    // Their order in the file does not matter, nor do extra names, which are ignored.
    for (size_t m = 0; m < kLocomotiveModels; ++m) {
        const Json* speed = nullptr;
        std::string name(ModelName(m));
        if (!json::Find(*speeds, name, speed, error)) {
            json::Nest("safeSpeeds", error);
            return false;
        }
        if (speed == nullptr) {
            error = "safeSpeeds: " + name + ": missing";
            return false;
        }
        if (!json::Get(*speed, board.safeSpeeds[m], error)) {
            // Nested from the inside out: the model first, then the object that holds it.
            json::Nest(name, error);
            json::Nest("safeSpeeds", error);
            return false;
        }
    }
    out = board;
    return true;
}

}  // namespace

// The direction must match exactly, since one point can have different entries for the two
// directions. If several boards lie within the metre, the first in the list wins, not the nearest.
// The pointer refers into `boards` and is invalid once that vector changes.
const BoardCurveSpeed* CurveSpeeds::Find(float trackDistance, int32_t movementDirection) const {
    for (const BoardCurveSpeed& board : boards)
        if (board.movementDirection == movementDirection &&
            std::fabs(board.trackDistance - trackDistance) <= 1)
            return &board;
    return nullptr;
}

// The outer layers are written as plain text because the library's dump would not give one entry
// per line; only the entries go through it.
std::string WriteCurveSpeeds(const CurveSpeeds& speeds) {
    std::string text = "{";
    auto list = [&text](const char* name, const std::vector<BoardCurveSpeed>& entries) {
        text += "\"" + std::string(name) + "\": [";
        // The comma belongs to the entry that follows it, so the last one has none; two entries
        // give "[", a line ending in a comma, a line without one, and "]".
        for (size_t i = 0; i < entries.size(); ++i)
            text += (i ? ",\n  " : "\n  ") + json::Dump(BoardJson(entries[i]));
        text += entries.empty() ? "]" : "\n]";
    };
    list("boards", speeds.boards);
    text += ",\n";
    list("curves", speeds.curves);
    return text + "}\n";
}

bool ReadCurveSpeeds(const Json& value, CurveSpeeds& out, std::string& error) {
    CurveSpeeds speeds;
    // `required` false: a missing list reads as empty.
    auto list = [&](const std::string& name, bool required, std::vector<BoardCurveSpeed>& to) {
        const Json* entries = nullptr;
        if (!json::Find(value, name, entries, error))
            return false;
        // Lets tables without a "curves" list load; "boards" is required, though it may be an
        // empty array.
        if (entries == nullptr && !required)
            return true;
        if (entries == nullptr || !entries->is_array()) {
            error = name + ": expected an array";
            return false;
        }
        for (size_t i = 0; i < entries->size(); ++i) {
            BoardCurveSpeed entry;
            if (!ReadBoard((*entries)[i], entry, error)) {
                // The index in the error, such as boards[3], singles out the faulty entry.
                json::Nest(name + "[" + std::to_string(i) + "]", error);
                return false;
            }
            to.push_back(entry);
        }
        return true;
    };
    if (!list("boards", true, speeds.boards) || !list("curves", false, speeds.curves))
        return false;
    out = std::move(speeds);
    return true;
}

std::optional<CurveSpeeds> LoadCurveSpeeds(std::string& error) {
    auto text = engine::Resources::LoadText(kCurveSpeedsResource);
    if (!text) {
        error = std::string(kCurveSpeedsResource) + ": not found";
        return std::nullopt;
    }
    auto parsed = json::Parse(*text, error);
    CurveSpeeds speeds;
    // When parsing fails, the reader is not run, so `error` keeps the parser's reason before the
    // resource name is put in front.
    if (!parsed || !ReadCurveSpeeds(*parsed, speeds, error)) {
        error = std::string(kCurveSpeedsResource) + ": " + error;
        return std::nullopt;
    }
    return speeds;
}

}  // namespace railmoor
