/*
 * Wraps the JSON library so that bad input comes back as a failed result with an error text. Each
 * Get checks type and, for numbers, range before it writes its output. ReadInRange chains Find,
 * Get and a limit check, and puts the member's name in front of the problem through Nest, so a
 * failed read leaves the caller's default in place.
 */
#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::json {
namespace {

std::string Found(const Json& value) {
    return std::string(", found ") + value.type_name();
}

// Doubles below this magnitude round to a finite float; it is the midpoint between the largest
// float and 2^128, which itself rounds (to even) to infinity.
constexpr double kFloatLimit = 0x1.ffffffp127;

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Number(float value) {
    // The writer prints a double's shortest text, so hand it the double nearest to the float's
    // shortest decimal. For a rare float that double rounds back to a neighbour; the exact value
    // (more digits) is kept then.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    auto read = std::from_chars(buffer, written.ptr, shortest);
    // For 0.1f the buffer holds "0.1", which reads back as the double 0.1 and prints that way; a
    // plain cast would print 0.10000000149011612. NaN compares unequal to itself and takes the
    // cast.
    if (written.ec != std::errc() || read.ec != std::errc() ||
        static_cast<float>(shortest) != value)
        return static_cast<double>(value);
    return shortest;
}

bool Get(const Json& value, int32_t& out, std::string& error) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Must come before the signed test, which is true for unsigned values too. Reading
    // 18446744073709551615 as int64_t would wrap to -1 and pass the range check.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) {
            error = std::to_string(number) + " is out of range";
            return false;
        }
        out = static_cast<int32_t>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < kMin || number > kMax) {
            error = std::to_string(number) + " is out of range";
            return false;
        }
        out = static_cast<int32_t>(number);
        return true;
    }
    // A number written as 3.0 also ends here, since it is stored as floating point; the text is
    // then "expected an integer, found number".
    error = "expected an integer" + Found(value);
    return false;
}

bool Get(const Json& value, float& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number" + Found(value);
        return false;
    }
    auto number = value.get<double>();
    // Written as a negated less-than so that NaN fails too. The check precedes the cast because
    // converting a double beyond float's range is undefined. Integers are accepted but may round:
    // 16777217 becomes 16777216.
    if (!(std::abs(number) < kFloatLimit)) {
        error = Dump(value) + " is out of range";
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool Get(const Json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) {
        error = "expected true or false" + Found(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool Get(const Json& value, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = "expected a string" + Found(value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool Find(const Json& object, std::string_view member, const Json*& found, std::string& error) {
    if (!object.is_object()) {
        error = "expected an object" + Found(object);
        return false;
    }
    auto it = object.find(member);
    // Absence is a success with a null pointer. A non-null one points into object and is valid
    // only while that member stays in place.
    found = it == object.end() ? nullptr : &*it;
    return true;
}

void Nest(std::string_view name, std::string& error) {
    error.insert(0, std::string(name) + ": ");
}

bool ReadInRange(const Json& object, std::string_view member, int32_t& out, int32_t min,
                 int32_t max, std::string& error) {
    const Json* found = nullptr;
    // This error gets no member name, because the fault lies in object itself; the caller one
    // level up can name it.
    if (!Find(object, member, found, error))
        return false;
    if (found == nullptr)
        return true;
    // A local keeps a value outside the limits from reaching out. With 0..5, a member "level" of
    // 12 gives "level: 12 is outside 0..5".
    int32_t value = 0;
    if (!Get(*found, value, error)) {
        Nest(member, error);
        return false;
    }
    if (value < min || value > max) {
        error = std::to_string(value) + " is outside " + std::to_string(min) + ".." +
                std::to_string(max);
        Nest(member, error);
        return false;
    }
    out = value;
    return true;
}

}  // namespace engine::json
