#pragma once
// Member names of the catalogue's enumerations as text. The names appear letter for letter in
// preferences keys, resource paths, balancing-table cells and labels, so each enumeration lists
// them once, in value order, in a specialisation of EnumNames.
#include <algorithm>
#include <array>
#include <cctype>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace railmoor {

// Specialised per enumeration: `first` is the value of names[0]; values are consecutive.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires {
    { EnumNames<E>::first } -> std::convertible_to<int32_t>;
    EnumNames<E>::names.size();
};

template <NamedEnum E>
constexpr int32_t EnumCount() {
    return static_cast<int32_t>(EnumNames<E>::names.size());
}

template <NamedEnum E>
constexpr E EnumFirst() {
    return static_cast<E>(EnumNames<E>::first);
}

template <NamedEnum E>
constexpr E EnumLast() {
    return static_cast<E>(EnumNames<E>::first + EnumCount<E>() - 1);
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    auto v = static_cast<int32_t>(value);
    return v >= EnumNames<E>::first && v < EnumNames<E>::first + EnumCount<E>();
}

// The member name; a value outside the enumeration prints as its number.
template <NamedEnum E>
std::string ToString(E value) {
    if (!IsDefined(value))
        return std::to_string(static_cast<int32_t>(value));
    return std::string(EnumNames<E>::names[static_cast<std::size_t>(static_cast<int32_t>(value) -
                                                                    EnumNames<E>::first)]);
}

// The member whose name is exactly `text` (case and underscores included).
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    auto it = std::find(names.begin(), names.end(), text);
    if (it == names.end())
        return std::nullopt;
    return static_cast<E>(EnumNames<E>::first + static_cast<int32_t>(it - names.begin()));
}

// The on-screen form of a member name: underscores become blanks, letters upper case.
inline std::string LabelText(std::string text) {
    for (char& c : text)
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

template <NamedEnum E>
std::string Label(E value) {
    return LabelText(ToString(value));
}

}  // namespace railmoor
