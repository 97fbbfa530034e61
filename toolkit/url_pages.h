#pragma once
// The store pages and mail links the toolkit opens, built from the build configuration: the
// backfill banner's promoted app, the rate-the-game page, the publisher's developer page and the
// feedback mail. Every page is a web address (a phone without the store's app still opens it).
#include <optional>
#include <string>

#include "toolkit/nuv_build_config.h"

namespace railmoor::url_pages {

std::optional<std::string> PromotedAppPage(NuvPlatformTarget target);
std::optional<std::string> RateAppPage(NuvPlatformTarget target);
std::optional<std::string> DeveloperPage(NuvPlatformTarget target, std::string_view companyName);
std::string FeedbackMail(std::string_view subject);
// Spaces as %20, never "+", and every other character outside the unreserved set escaped.
std::string EscapeForUrl(std::string_view text);
// Hands the page to the platform's opener.
bool Open(const std::string& page);

}  // namespace railmoor::url_pages
