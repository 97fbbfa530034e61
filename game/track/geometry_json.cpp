/*
 * Turns floats, vectors and rotations into JSON and reads vectors and rotations back. The vector
 * and rotation writers leave the rounding of their components to the NumberForm they are given,
 * and DumpExact then walks the finished tree, formatting floats itself and leaving other scalars
 * to the library. Both readers go through one helper for lookup and error nesting, and they fill a
 * local copy first, so a failed read leaves the caller's value unchanged.
 */
#include "game/track/geometry_json.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace railmoor {
namespace {

namespace json = engine::json;

// Reads `member` as an object and hands it to read(object) -> bool, nesting its error.
template <typename ReadObject>
bool ReadObjectMember(const engine::Json& object, std::string_view member, std::string& error,
                      ReadObject&& read) {
    const engine::Json* value = nullptr;
    if (!json::Find(object, member, value, error))
        return false;
    // An absent member counts as success and `read` is not called, which is how the caller's value
    // survives.
    if (value == nullptr)
        return true;
    // The inner error gains this member's name on the way out, so the message tells where in the
    // document it arose.
    if (!read(*value)) {
        json::Nest(member, error);
        return false;
    }
    return true;
}

// `depth` is the level of the brackets themselves: contents go one level deeper and the closing
// bracket returns to `depth`. With indent 2 and depth 1, members start after 4 blanks and the
// closing brace after 2.
void Write(const engine::Json& value, int indent, int depth, std::string& out) {
    auto newline = [&](int level) {
        if (indent < 0)
            return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * level), ' ');
    };
    switch (value.type()) {
        case engine::Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first)
                    out += ',';
                first = false;
                newline(depth + 1);
                // Dumping the key as a JSON string adds its quotes and escapes special characters.
                out += engine::Json(key).dump();
                out += indent < 0 ? ":" : ": ";
                Write(member, indent, depth + 1, out);
            }
            // An empty object stays "{}" on one line, as an empty array stays "[]".
            if (!first)
                newline(depth);
            out += '}';
            break;
        }
        case engine::Json::value_t::array: {
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0)
                    out += ',';
                newline(depth + 1);
                Write(value[i], indent, depth + 1, out);
            }
            if (!value.empty())
                newline(depth);
            out += ']';
            break;
        }
        case engine::Json::value_t::number_float: {
            char buffer[64];
            auto written = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            std::string text(buffer, written.ptr);
            // The shortest text of 3.0 is "3", which would read back as an integer, so it becomes
            // "3.0"; 1e+30 is already marked as a float by its exponent.
            if (text.find_first_of(".e") == std::string::npos)
                text += ".0";
            out += text;
            break;
        }
        default:
            out += json::Dump(value);
    }
}

}  // namespace

std::string DumpExact(const engine::Json& value, int indent) {
    std::string out;
    Write(value, indent, 0, out);
    return out;
}

engine::Json FixedDecimals(float value, int decimals) {
    // The JSON writer prints a double's shortest text, so hand it the double nearest to the
    // rounded decimal text: it prints that text back.
    char buffer[64];
    // For example, 1.23456 at 3 decimals becomes the text "1.235", and the double read from it is
    // the result.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                 std::chars_format::fixed, decimals);
    double rounded = 0;
    auto read = std::from_chars(buffer, written.ptr, rounded);
    // A float near 3.4e38 takes 39 digits before the point, so a large `decimals` can overflow the
    // buffer; the value is then written unrounded.
    if (written.ec != std::errc() || read.ec != std::errc())
        return json::Number(value);
    // -0.0004 at 3 decimals gives "-0.000", which reads as -0; it compares equal to 0 and is
    // replaced by plain 0.
    return rounded == 0.0 ? 0.0 : rounded;
}

engine::Json ShortestNumber(float value, int) {
    return json::Number(value);
}

engine::Json VectorJson(const engine::Vector3& v, NumberForm number, int decimals) {
    return {
        {"x", number(v.x, decimals)}, {"y", number(v.y, decimals)}, {"z", number(v.z, decimals)}};
}

engine::Json RotationJson(const engine::Quaternion& q, NumberForm number, int decimals) {
    return {{"x", number(q.x, decimals)},
            {"y", number(q.y, decimals)},
            {"z", number(q.z, decimals)},
            {"w", number(q.w, decimals)}};
}

bool ReadVector(const engine::Json& object, std::string_view member, engine::Vector3& out,
                std::string& error) {
    return ReadObjectMember(object, member, error, [&](const engine::Json& value) {
        // Starting from `out` keeps the old value of a component that Read leaves alone, and
        // copying back only at the end avoids a half-read vector.
        engine::Vector3 v = out;
        if (!json::Read(value, "x", v.x, error) || !json::Read(value, "y", v.y, error) ||
            !json::Read(value, "z", v.z, error))
            return false;
        out = v;
        return true;
    });
}

bool ReadRotation(const engine::Json& object, std::string_view member, engine::Quaternion& out,
                  std::string& error) {
    return ReadObjectMember(object, member, error, [&](const engine::Json& value) {
        engine::Quaternion q = out;
        if (!json::Read(value, "x", q.x, error) || !json::Read(value, "y", q.y, error) ||
            !json::Read(value, "z", q.z, error) || !json::Read(value, "w", q.w, error))
            return false;
        out = q;
        return true;
    });
}

}  // namespace railmoor
