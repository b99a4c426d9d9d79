// Writes the six sector backgrounds.
#include "scenes/Backgrounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/SectorTable.h"
#include "core/Canvas.h"
#include "scenes/SectorArt.h"

namespace datagen {

namespace {

// The largest screen the options offer; smaller screens scale the picture down.
constexpr int BACKGROUND_WIDTH_PX = 1440;
constexpr int BACKGROUND_HEIGHT_PX = 900;
constexpr int BACKGROUND_QUALITY = 90;
// The narrowest screen the options offer. The game stretches the picture to the
// screen, so its round bodies are drawn for an aspect between the two and come
// out as far from round one way on the widest screen as the other way on this one.
constexpr double NARROW_ASPECT = 1024.0 / 768.0;

// Where the ships fly the sky is calmed: darker, greyer and with its brightest
// parts held down, so the fight reads over it; the edges keep their full colour.
// The calm is whole inside these shares of the half-width and half-height round
// the centre and fades out toward the edges.
constexpr double CALM_HALF_WIDTH_SHARE = 0.8;
constexpr double CALM_HALF_HEIGHT_SHARE = 0.76;
constexpr double CALM_BRIGHTNESS = 0.5;
constexpr double CALM_SATURATION = 0.45;
// Brightness (0-255 a channel) the calmed sky's strongest colours are bent toward.
constexpr double CALM_HIGHLIGHT_KNEE = 60.0;
constexpr double CALM_HIGHLIGHT_ROOM = 30.0;

double
smoothStep(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// 1 where the ships fly, 0 at the edges.
double
calmAt(double x, double y, double width, double height)
{
    const double dx = std::max(0.0, std::fabs(2.0 * x / width - 1.0) - CALM_HALF_WIDTH_SHARE)
                      / (1.0 - CALM_HALF_WIDTH_SHARE);
    const double dy = std::max(0.0, std::fabs(2.0 * y / height - 1.0) - CALM_HALF_HEIGHT_SHARE)
                      / (1.0 - CALM_HALF_HEIGHT_SHARE);
    return 1.0 - smoothStep(std::sqrt(dx * dx + dy * dy));
}

double
bendHighlight(double value)
{
    if (value <= CALM_HIGHLIGHT_KNEE) {
        return value;
    }
    return CALM_HIGHLIGHT_KNEE + CALM_HIGHLIGHT_ROOM * std::tanh((value - CALM_HIGHLIGHT_KNEE) / CALM_HIGHLIGHT_ROOM);
}

void
calmPlayArea(const Canvas& canvas)
{
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const double calm = calmAt(x + 0.5, y + 0.5, canvas.width(), canvas.height());
            if (calm <= 0.0) {
                continue;
            }
            const std::uint32_t pixel = row[x];
            double channels[3] = {static_cast<double>((pixel >> 16) & 0xFF), static_cast<double>((pixel >> 8) & 0xFF),
                                  static_cast<double>(pixel & 0xFF)};
            const double grey = 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
            const double saturation = 1.0 - calm * (1.0 - CALM_SATURATION);
            const double brightness = 1.0 - calm * (1.0 - CALM_BRIGHTNESS);
            std::uint32_t calmed = pixel & 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const double toned = (grey + (channels[c] - grey) * saturation) * brightness;
                const double held = toned + calm * (bendHighlight(toned) - toned);
                const auto value = static_cast<std::uint32_t>(std::clamp(std::lround(held), 0L, 255L));
                calmed |= value << (16 - 8 * c);
            }
            row[x] = calmed;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace

bool
writeBackgrounds(const std::string& root)
{
    const double wideAspect = static_cast<double>(BACKGROUND_WIDTH_PX) / BACKGROUND_HEIGHT_PX;
    const double stretch = std::sqrt(wideAspect / NARROW_ASPECT);
    const int composedWidth = static_cast<int>(std::lround(BACKGROUND_WIDTH_PX / stretch));
    bool ok = true;
    for (const content::SectorRow& sector : content::SECTORS) {
        Canvas composed(composedWidth, BACKGROUND_HEIGHT_PX);
        paintSector(composed.cr(), sector.id, composedWidth, BACKGROUND_HEIGHT_PX);
        Canvas canvas(BACKGROUND_WIDTH_PX, BACKGROUND_HEIGHT_PX);
        cairo_t* cr = canvas.cr();
        cairo_scale(cr, static_cast<double>(BACKGROUND_WIDTH_PX) / composedWidth, 1.0);
        cairo_set_source_surface(cr, composed.surface(), 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        calmPlayArea(canvas);
        ok = canvas.writeJpeg(root + "/" + sector.backgroundFile, BACKGROUND_QUALITY) && ok;
    }
    return ok;
}

} // namespace datagen
