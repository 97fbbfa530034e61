// Paints the application icon and writes what the desktop installs: one PNG per size and the
// SVG, named after the game's application id:
//   app_icon [--out packaging/icons]
#include <fstream>
#include <iostream>
#include <string>

#include "engine/platform/png_file.h"
#include "tools/app_icon/icon_design.h"
#include "tools/app_icon/icon_painter.h"

int main(int argc, char** argv) {
    std::filesystem::path out = "packaging/icons";
    if (argc == 3 && std::string(argv[1]) == "--out") {
        out = argv[2];
    } else if (argc != 1) {
        std::cerr << "Usage: app_icon [--out FOLDER]\n";
        return 2;
    }
    for (int size : app_icon::kIconSizes) {
        if (!engine::gl::WritePng(out / (std::to_string(size) + ".png"), size, size,
                                  app_icon::PaintIcon(size)))
            return 1;
    }
    std::ofstream svg(out / "railmoor.svg", std::ios::binary);
    svg << app_icon::IconSvg();
    return svg ? 0 : 1;
}
