#pragma once
// Saves one screenshot half a second after it starts, named after the chosen entry of its list
// ("ScreenshotFront.png" for an object named Front), into the capture folder: "captures" in
// the data folder. The name keeps only letters, digits, "-" and "_", so that it cannot leave
// the folder, and an earlier capture of the same name is kept: the new one gets a number.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace railmoor {

// The capture folder: the data folder's "captures".
std::filesystem::path CaptureFolder();
// "Screenshot" + the safe part of `name` + ".png", numbered ("-2", "-3" ..) past the files
// already in `folder`.
std::filesystem::path CaptureFile(const std::filesystem::path& folder, std::string_view name);

class TakeScreenShot : public engine::Component {
  public:
    TakeScreenShot();
    // Objects by name, and the index of the one the picture is named after.
    std::vector<std::string> list;
    int pos = 0;
    static constexpr float kDelay = 0.25f;

    void Start() override;
    void TakeOneScreenShot();
    // Captures the screen after the next drawn frame; with `pos` outside the list nothing is
    // captured and one error line says so. Returns the file asked for, empty when none.
    std::filesystem::path SaveScreen();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
