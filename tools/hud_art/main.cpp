// Paints the HUD's pictures and writes them where the game finds them, one PNG per entry of the
// art table:
//   hud_art [--out assets/ui/hud]
#include <iostream>
#include <string>

#include "content/ui_kit/hud_art.h"
#include "engine/platform/png_file.h"

int main(int argc, char** argv) {
    std::filesystem::path out = "assets/ui/hud";
    if (argc == 3 && std::string(argv[1]) == "--out") {
        out = argv[2];
    } else if (argc != 1) {
        std::cerr << "Usage: hud_art [--out FOLDER]\n";
        return 2;
    }
    for (const railmoor::ui_kit::HudArtSpec& spec : railmoor::ui_kit::HudArtTable()) {
        std::filesystem::path file = out / (std::string(spec.name) + ".png");
        if (!engine::gl::WritePng(file, spec.width, spec.height,
                                  railmoor::ui_kit::PaintHudArt(spec.art)))
            return 1;
    }
    return 0;
}
