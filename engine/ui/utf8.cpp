/*
 * Decodes UTF-8 in one forward pass: the lead byte gives the sequence length, and each
 * continuation byte adds six bits. On a malformed sequence one replacement character is written
 * and decoding resumes at the very next byte.
 */
#include "engine/ui/utf8.h"

#include <optional>

namespace engine {
namespace {

// Continuation bytes after a lead byte; none for a byte that cannot start a character.
std::optional<size_t> ContinuationBytes(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    if ((lead >> 5) == 0x6)
        return 1;
    if ((lead >> 4) == 0xE)
        return 2;
    if ((lead >> 3) == 0x1E)
        return 3;
    return std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    // Each code point uses at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        const std::optional<size_t> extra = ContinuationBytes(lead);
        // Also catches a sequence cut off by the end of the text, before its bytes are read.
        if (!extra || i + *extra >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For C3 A9 it is 0x1F, leaving 3, and 3 * 64 +
        // 0x29 is U+00E9.
        char32_t cp = *extra == 0 ? lead : lead & (0x3Fu >> *extra);
        bool valid = true;
        for (size_t k = 1; k <= *extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += *extra + 1;
    }
}

}  // namespace engine
