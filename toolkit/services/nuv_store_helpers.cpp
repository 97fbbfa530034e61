/*
 * Turns the build target into store pages and a feedback mail. The target selects a page through
 * url_pages, which may return none, and ToString supplies the platform's name for the mail
 * subject. The functions keep no state, so they can be called in any order.
 */
#include "toolkit/services/nuv_store_helpers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "toolkit/url_pages.h"

namespace railmoor {

// The views point at string literals and stay valid for the whole run. FeedbackSubject puts these
// names in the mail subject, so changing one changes the subject too.
std::string_view ToString(NuvPlatformTarget target) {
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
            return "Android_GooglePlay";
        case NuvPlatformTarget::Android_Amazon:
            return "Android_Amazon";
        case NuvPlatformTarget::Android_BlackBerry:
            return "Android_BlackBerry";
        case NuvPlatformTarget::Apple_iOS:
            return "Apple_iOS";
        case NuvPlatformTarget::Apple_MacOSX:
            return "Apple_MacOSX";
        case NuvPlatformTarget::HTML5_WebGL:
            return "HTML5_WebGL";
        case NuvPlatformTarget::Windows_Store:
            return "Windows_Store";
    }
    return "";
}

void NuvRateApp::StartRateApp(NuvPlatformTarget target) {
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
            engine::log::Info("StartRateApp - GooglePlay");
            break;
        case NuvPlatformTarget::Apple_MacOSX:
            engine::log::Info("StartRateApp - MacOSX");
            break;
        case NuvPlatformTarget::Apple_iOS:
            engine::log::Info("StartRateApp - iOS iTunes Store");
            break;
        // Leaves the function, not just the switch, so the page lookup below runs for the three
        // targets above only.
        default:
            return;
    }
    if (auto page = url_pages::RateAppPage(target))
        url_pages::Open(*page);
}

std::string NuvRateApp::FeedbackSubject(NuvPlatformTarget target) {
    // A copy is needed because the underscores are replaced in place and the view is read-only.
    std::string platform(ToString(target));
    std::replace(platform.begin(), platform.end(), '_', ' ');
    return "[REVIEW] " + std::string(kProductName) + " - " + platform + " - " +
           std::string(NuvBuildConfig::BUILD_VERSION) + "(" +
           std::string(NuvBuildConfig::BUILD_CODE_VERSION) + ")";
}

std::string NuvRateApp::MyEscapeURL(std::string_view url) {
    return url_pages::EscapeForUrl(url);
}

void NuvRateApp::SendEmail(NuvPlatformTarget target) {
    url_pages::Open(url_pages::FeedbackMail(FeedbackSubject(target)));
}

void NuvMoreGames::ShowMoreGames(NuvPlatformTarget target) {
    // The lookup result is optional; a target without a page opens nothing.
    if (auto page = url_pages::DeveloperPage(target, NuvBuildConfig::COMPANY_NAME))
        url_pages::Open(*page);
}

}  // namespace railmoor
