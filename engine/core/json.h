#pragma once
// JSON for plain records. Members keep the order in which a record writes them, a float prints
// as the shortest text that reads back to the same 32-bit float, and the checked readers say
// which member was wrong instead of throwing.
//
// Error texts are "path: problem", where each level of nesting puts its own name in front, for
// example "purchasedTrains[3]: WagonAttachedList[0]: carrying: expected a number, found string".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

namespace json {

// The parsed text, or nothing with the parser's complaint in `error`.
std::optional<Json> Parse(std::string_view text, std::string& error);

// Compact text. Bytes that are not UTF-8 are replaced instead of failing the whole record.
std::string Dump(const Json& value);

// A float as a JSON number that prints as the float's shortest text (0.1, not 0.100000001).
Json Number(float value);

// Value readers: on a wrong JSON type or a value the target cannot hold they leave `out` as it
// is, set `error` to the problem and return false.
bool Get(const Json& value, int32_t& out, std::string& error);
bool Get(const Json& value, float& out, std::string& error);
bool Get(const Json& value, bool& out, std::string& error);
bool Get(const Json& value, std::string& out, std::string& error);

// The member of an object, or null when it is absent. Fails when `object` is not an object.
bool Find(const Json& object, std::string_view member, const Json*& found, std::string& error);

// Prefixes an error with the name of the member or element it came from.
void Nest(std::string_view name, std::string& error);

// Member readers. A missing member leaves `out` as it is (the record's default) and succeeds.
template <typename T>
bool Read(const Json& object, std::string_view member, T& out, std::string& error) {
    const Json* value = nullptr;
    if (!Find(object, member, value, error))
        return false;
    if (value == nullptr)
        return true;
    if (!Get(*value, out, error)) {
        Nest(member, error);
        return false;
    }
    return true;
}

// An integer member that must lie in min..max.
bool ReadInRange(const Json& object, std::string_view member, int32_t& out, int32_t min,
                 int32_t max, std::string& error);

// An enumeration stored as its integer value, which must lie in first..last.
template <typename E>
requires std::is_enum_v<E>
bool ReadEnum(const Json& object, std::string_view member, E& out, E first, E last,
              std::string& error) {
    auto value = static_cast<int32_t>(out);
    if (!ReadInRange(object, member, value, static_cast<int32_t>(first), static_cast<int32_t>(last),
                     error))
        return false;
    out = static_cast<E>(value);
    return true;
}

// Calls read(element, index, error) -> bool for each element of an array member, in order. A
// missing member calls nothing and succeeds; more than `max_count` elements is an error.
template <typename ReadElement>
bool ReadArray(const Json& object, std::string_view member, std::size_t max_count,
               std::string& error, ReadElement&& read) {
    const Json* value = nullptr;
    if (!Find(object, member, value, error))
        return false;
    if (value == nullptr)
        return true;
    if (!value->is_array()) {
        error = std::string("expected an array, found ") + value->type_name();
        Nest(member, error);
        return false;
    }
    if (value->size() > max_count) {
        error = "more than " + std::to_string(max_count) + " elements";
        Nest(member, error);
        return false;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (!read((*value)[i], i, error)) {
            Nest(std::string(member) + "[" + std::to_string(i) + "]", error);
            return false;
        }
    }
    return true;
}

}  // namespace json
}  // namespace engine
