#pragma once
// One stored preference and the in-memory table of them that serves every read.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// Same type and same bits: -0.0f differs from 0.0f, and a NaN equals itself.
inline bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index())
        return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Looks keys up by string_view, so a read per frame allocates nothing.
struct PreferenceKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PreferenceCache =
    std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;

}  // namespace engine
