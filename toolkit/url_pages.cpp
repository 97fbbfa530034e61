/*
 * Builds store and mail addresses as strings and passes finished ones to the engine. The page
 * functions switch on the build target and return an empty optional for a target without a page,
 * so callers must check before opening. The parts of the feedback mail go through one escaping
 * routine, whereas configured store ids are inserted unchanged.
 */
#include "toolkit/url_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/url_opener.h"

namespace railmoor::url_pages {
namespace {

using Config = NuvBuildConfig;

std::string PlayPage(std::string_view id) {
    return "https://play.google.com/store/apps/details?id=" + std::string(id);
}

std::string ApplePage(std::string_view id) {
    return "https://apps.apple.com/app/id" + std::string(id);
}

// The lambda takes unsigned char because toupper is undefined for negative values other than EOF,
// which bytes above 127 become where char is signed.
std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

std::optional<std::string> PromotedAppPage(NuvPlatformTarget target) {
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
            return PlayPage(Config::PROMOTED_ANDROID_ID);
        case NuvPlatformTarget::Apple_iOS:
        case NuvPlatformTarget::Apple_MacOSX:
            return ApplePage(Config::PROMOTED_APPLE_ID);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> RateAppPage(NuvPlatformTarget target) {
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
            // The Play address already holds a "?", so the extra parameter joins with "&"; the
            // Apple address has no query yet and starts one with "?".
            return PlayPage(Config::PACKAGE_IDENTIFIER) + "&showAllReviews=true";
        case NuvPlatformTarget::Apple_MacOSX:
            return ApplePage(Config::MAC_APP_ID) + "?action=write-review";
        case NuvPlatformTarget::Apple_iOS:
            return ApplePage(Config::APPLE_APP_ID) + "?action=write-review";
        default:
            return std::nullopt;
    }
}

std::optional<std::string> DeveloperPage(NuvPlatformTarget target, std::string_view companyName) {
    // Matches anywhere in the name and in any letter case; an empty name selects the studio's ids.
    const bool corvane = Upper(companyName).find("CORVANE") != std::string::npos;
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
            return "https://play.google.com/store/apps/developer?id=" +
                   std::string(corvane ? Config::CORVANE_ANDROID_DEVELOPER
                                       : Config::STUDIO_ANDROID_DEVELOPER);
        case NuvPlatformTarget::Apple_iOS:
        case NuvPlatformTarget::Apple_MacOSX:
            return "https://apps.apple.com/developer/id" +
                   std::string(corvane ? Config::CORVANE_APPLE_DEVELOPER
                                       : Config::STUDIO_APPLE_DEVELOPER);
        default:
            return std::nullopt;
    }
}

namespace {

// Works byte by byte, so in the C locale a two-byte UTF-8 "é" becomes %C3%A9.
std::string Escape(std::string_view text, std::string_view keep) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            // Room for the percent sign, two hex digits and the terminator; an unsigned byte never
            // needs a third digit.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

}  // namespace

// Meant for one component, not a whole address, since separators are escaped too: "a/b" becomes
// "a%2Fb".
std::string EscapeForUrl(std::string_view text) {
    return Escape(text, "-_.~");
}

std::string FeedbackMail(std::string_view subject) {
    // The address keeps its "@"; anything that would end it early ("?", "&", "#") is escaped.
    return "mailto:" + Escape(Config::FEEDBACK_MAIL, "-_.~@") + "?subject=" + EscapeForUrl(subject);
}

bool Open(const std::string& page) {
    return engine::Application::OpenURL(page);
}

}  // namespace railmoor::url_pages
