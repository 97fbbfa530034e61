#pragma once
// Screenshots: a request is served by the renderer after it has drawn the next frame, which it
// writes as a PNG. Relative paths are taken from the working folder.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::ScreenCapture {

void CaptureScreenshot(const std::string& path);

// For the renderer: the requests made since the last call, in order.
std::vector<std::filesystem::path> TakeRequests();
bool HasRequests();

}  // namespace engine::ScreenCapture
