// A cairo drawing surface for one generated picture, and the writers that turn
// it into the game's frame images (BMP with colour key, JPEG) and PNG sheets.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct Rgb {
    int r;
    int g;
    int b;
};

// The colour key every generated keyed frame uses: pure magenta.
constexpr Rgb KEY_COLOUR{255, 0, 255};

class Canvas {
public:
    // A transparent ARGB32 surface of the given size.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return image; }
    int width() const { return w; }
    int height() const { return h; }

    // Writes a 24-bit BMP for a colour-keyed frame: pixels whose coverage is
    // under half become KEY_COLOUR, every other pixel takes its own colour
    // un-premultiplied and fully opaque, so no edge pixel is ever blended with
    // the key colour (no magenta fringe on screen).
    bool writeKeyedBmp(const std::string& path) const;
    // Writes a 24-bit BMP with every pixel composited over black (opaque frames).
    bool writeOpaqueBmp(const std::string& path) const;
    // Writes a baseline JPEG (composited over black) at the given quality.
    bool writeJpeg(const std::string& path, int quality = 90) const;
    bool writePng(const std::string& path) const;

    // The picture as the game will see it after colour keying: straight
    // (not premultiplied) ARGB32 pixels, 0 where the key shows, alpha 255 elsewhere.
    std::vector<std::uint32_t> keyedPixels() const;
    // Clears the whole surface to transparent.
    void clear();
    // Gives the drawn shape a light rim of rgb, one pixel wide, round its outside:
    // every pixel the colour key would cut away next to one it keeps takes rgb,
    // and where the shape meets the picture's border its own pixels there do,
    // if darker. Turned and smoothed, the shape's edge then stays light too.
    void rimEdges(std::uint8_t r, std::uint8_t g, std::uint8_t b);

private:
    int w;
    int h;
    cairo_surface_t* image;
    cairo_t* context;
};

} // namespace datagen
