/*
 * Queues screenshot paths in the order asked until they are taken.
 */
#include "engine/render/screen_capture.h"

namespace engine::ScreenCapture {
namespace {

std::vector<std::filesystem::path>& Requests() {
    static std::vector<std::filesystem::path> requests;
    return requests;
}

}  // namespace

void CaptureScreenshot(const std::string& path) {
    Requests().emplace_back(path);
}

std::vector<std::filesystem::path> TakeRequests() {
    std::vector<std::filesystem::path> taken;
    // Swapping empties the queue as it hands the list over, so no request is served twice.
    taken.swap(Requests());
    return taken;
}

bool HasRequests() {
    return !Requests().empty();
}

}  // namespace engine::ScreenCapture
