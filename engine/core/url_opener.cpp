/*
 * Checks an address by scheme and characters, then passes it to one process-wide opener installed
 * with SetURLOpener. Without an opener, OpenURL logs a line and returns false.
 */
#include "engine/core/url_opener.h"

#include <string>

#include "engine/core/log.h"

namespace engine::Application {
namespace {

std::function<bool(std::string_view)>& Opener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool IsOpenableURL(std::string_view url) {
    if (!(StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:")))
        return false;
    // Control characters and blanks never belong in an address handed to another program.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return false;
    return true;
}

bool OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        log::Warning("Not opening an address of an unknown kind");
        return false;
    }
    // Calling an empty std::function would throw.
    if (!Opener()) {
        log::Info("No page opener in this run; the address was not opened");
        return false;
    }
    return Opener()(url);
}

void SetURLOpener(std::function<bool(std::string_view url)> opener) {
    Opener() = std::move(opener);
}

}  // namespace engine::Application
