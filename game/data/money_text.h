#pragma once
// Whole amounts of money as the player reads them: digits with a comma between thousands.
#include <string>

namespace railmoor {

// "1,170" for 1170; a negative amount keeps its minus sign in front.
inline std::string GroupedDigits(long long whole) {
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return whole < 0 ? "-" + digits : digits;
}

}  // namespace railmoor
