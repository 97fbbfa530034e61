/*
 * Chains two timed calls into one capture: Start schedules TakeOneScreenShot, which schedules
 * SaveScreen, so 0.25 + 0.25 s pass before the picture is asked for. SaveScreen checks the index,
 * makes the folder, then has CaptureFile pick a free name in it. If either of the first two steps
 * fails, it logs an error and returns an empty path.
 */
#include "game/world/take_screen_shot.h"

#include <cctype>
#include <system_error>

#include "engine/core/data_dir.h"
#include "engine/core/log.h"
#include "engine/render/screen_capture.h"

namespace railmoor {

std::filesystem::path CaptureFolder() {
    return engine::DataDirectory() / "captures";
}

std::filesystem::path CaptureFile(const std::filesystem::path& folder, std::string_view name) {
    std::string safe;
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold for
    // bytes above 127.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            safe += c;
    std::string stem = "Screenshot" + safe;
    std::filesystem::path file = folder / (stem + ".png");
    std::error_code error;
    // With ScreenshotFront.png present the next try is ScreenshotFront-2.png. With an error_code,
    // a failed lookup counts as "not there" and ends the loop instead of throwing.
    for (int n = 2; std::filesystem::exists(file, error); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

TakeScreenShot::TakeScreenShot() {
    RegisterMethod("TakeOneScreenShot", [this] { TakeOneScreenShot(); });
    RegisterMethod("SaveScreen", [this] { SaveScreen(); });
}

void TakeScreenShot::Start() {
    Invoke("TakeOneScreenShot", kDelay);
}

void TakeScreenShot::TakeOneScreenShot() {
    Invoke("SaveScreen", kDelay);
}

std::filesystem::path TakeScreenShot::SaveScreen() {
    if (pos < 0 || static_cast<size_t>(pos) >= list.size()) {
        engine::log::Error("TakeScreenShot: entry " + std::to_string(pos) + " of a list of " +
                           std::to_string(list.size()) + "; no screenshot taken");
        return {};
    }
    std::filesystem::path folder = CaptureFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log::Error("TakeScreenShot: cannot make " + folder.string() + ": " +
                           error.message());
        return {};
    }
    std::filesystem::path file = CaptureFile(folder, list[static_cast<size_t>(pos)]);
    engine::ScreenCapture::CaptureScreenshot(file.string());
    return file;
}

}  // namespace railmoor
