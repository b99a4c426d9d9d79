// Draws the game's icon for the desktop: one PNG per size of the hicolor theme,
// from the same art as the window icon.
// Usage: voidarc_icons <display font> <sans font> <output folder> <icon name>
// writes <output folder>/<N>x<N>/apps/<icon name>.png for every size.
#include <cstdio>
#include <string>

#include "core/Canvas.h"
#include "core/Fonts.h"
#include "scenes/IconArt.h"

namespace {

constexpr int ARGUMENT_COUNT = 5;
// The sizes desktops look for in the hicolor theme.
constexpr int SIZES_PX[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

int
main(int argc, char** argv)
{
    if (argc != ARGUMENT_COUNT) {
        std::fprintf(stderr, "usage: voidarc_icons <display font> <sans font> <output folder> <icon name>\n");
        return 2;
    }
    if (!datagen::setFontPaths(argv[1], argv[2])) {
        std::fprintf(stderr, "voidarc_icons: cannot open the fonts %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::string folder = argv[3];
    const std::string name = argv[4];
    for (int size : SIZES_PX) {
        datagen::Canvas canvas(size, size);
        datagen::paintIcon(canvas.cr(), size);
        const std::string side = std::to_string(size);
        const std::string path = folder + "/" + side + "x" + side + "/apps/" + name + ".png";
        if (!canvas.writePng(path)) {
            std::fprintf(stderr, "voidarc_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
