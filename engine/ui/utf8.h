#pragma once
// UTF-8 text to code points; a malformed byte becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
// The same into `out`, which keeps its storage: no allocation once it has held as long a text.
void DecodeUtf8(std::string_view text, std::u32string& out);

}  // namespace engine
