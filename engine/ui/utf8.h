#pragma once
// UTF-8 text to code points; a malformed byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
