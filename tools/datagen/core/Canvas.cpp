// Cairo drawing surface and the BMP, JPEG and PNG writers of generated frames.
#include "core/Canvas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace datagen {

namespace {

// Lowest alpha that counts as drawn: 128 stays, 127 is cut away. rimEdges and keyedPixels share
// this limit, so the rim sits right against the pixels a keyed BMP keeps. It must stay above 0,
// because kept pixels are divided by their alpha.
constexpr int KEY_COVERAGE_THRESHOLD = 128;
constexpr int BMP_FILE_HEADER_BYTES = 14;
constexpr int BMP_INFO_HEADER_BYTES = 40;
constexpr int BMP_PIXELS_PER_METRE = 2835; // 72 dpi

struct Pixel {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

void
makeParentFolder(const std::string& path)
{
    // A bare file name has an empty parent and needs no folder. A folder that can't be created is
    // not reported here; the writer then fails to open its file.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(parent, ignored);
    }
}

// Cairo stores premultiplied colour; composited over black that is the stored value itself.
Pixel
overBlack(std::uint32_t argb)
{
    // Half-transparent white is stored as 0x80808080 and comes out as grey 128.
    return Pixel{static_cast<std::uint8_t>((argb >> 16) & 0xFF), static_cast<std::uint8_t>((argb >> 8) & 0xFF),
                 static_cast<std::uint8_t>(argb & 0xFF)};
}

// alpha must not be 0, so callers test the coverage threshold first. Adding alpha / 2 rounds to
// nearest: component 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap matters only for a
// component larger than its alpha.
std::uint8_t
unpremultiply(std::uint32_t component, std::uint32_t alpha)
{
    const std::uint32_t value = (component * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

// Linear-light share of one sRGB channel (0-255).
double
linearChannel(std::uint32_t value)
{
    // The curve is far from straight: 128 gives about 0.22, not 0.5.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// How bright a colour looks: its relative luminance, 0 black to 1 white.
double
relativeLuminance(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0.2126 * linearChannel(r) + 0.7152 * linearChannel(g) + 0.0722 * linearChannel(b);
}

// Emits the lowest byte first whatever the host's byte order, so 54 in four bytes becomes 36 00 00
// 00 in hex.
void
putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// A 24-bit bottom-up Windows bitmap; rows are padded to four bytes.
template <typename PixelAt>
bool
writeBmp24(const std::string& path, int width, int height, PixelAt pixelAt)
{
    // A width of 5 needs 15 bytes, which rounds up to 16 and leaves one padding byte per row.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(rowBytes * height);
    const std::uint32_t offset = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES;
    std::vector<std::uint8_t> out;
    out.reserve(offset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    putLittle(out, offset + imageBytes, 4);
    putLittle(out, 0, 4);
    putLittle(out, offset, 4);
    putLittle(out, BMP_INFO_HEADER_BYTES, 4);
    putLittle(out, static_cast<std::uint32_t>(width), 4);
    // A positive height declares the rows bottom-up, so the pixel loop below has to start at the
    // last row.
    putLittle(out, static_cast<std::uint32_t>(height), 4);
    putLittle(out, 1, 2);
    putLittle(out, 24, 2);
    putLittle(out, 0, 4);
    putLittle(out, imageBytes, 4);
    putLittle(out, BMP_PIXELS_PER_METRE, 4);
    putLittle(out, BMP_PIXELS_PER_METRE, 4);
    putLittle(out, 0, 4);
    putLittle(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixelAt(x, y);
            // BMP stores each pixel as blue, green, red.
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    makeParentFolder(path);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

} // namespace

// The context is built from image, which works because the class declares image before context and
// members initialise in that order.
Canvas::Canvas(int width, int height)
    : w(width), h(height), image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context(cairo_create(image))
{
}

// Cairo counts references, so a surface that someone else has referenced outlives the canvas.
Canvas::~Canvas()
{
    cairo_destroy(context);
    cairo_surface_destroy(image);
}

void
Canvas::clear()
{
    cairo_save(context);
    // CLEAR zeroes the pixels, whereas painting transparency with the default operator would
    // change nothing. The surrounding save and restore keep this operator out of later drawing.
    cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
    cairo_paint(context);
    cairo_restore(context);
}

void
Canvas::rimEdges(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Pending drawing must reach memory before the pixels are accessed directly.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // stride counts bytes and may exceed w * 4, so the row is found on the byte pointer before the
    // cast to pixels.
    auto pixelAt = [&](int x, int y) -> std::uint32_t& {
        return reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
    };
    // Positions outside the picture count as not kept, and the bounds are tested before the read,
    // so beside can probe past the border.
    auto kept = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (pixelAt(x, y) >> 24) >= KEY_COVERAGE_THRESHOLD;
    };
    // Call this only for kept pixels, whose alpha is never 0. A pixel exactly as bright as the rim
    // colour is left alone.
    auto darker = [&](int x, int y) {
        const std::uint32_t argb = pixelAt(x, y);
        const std::uint32_t alpha = argb >> 24;
        return relativeLuminance(unpremultiply((argb >> 16) & 0xFF, alpha), unpremultiply((argb >> 8) & 0xFF, alpha),
                                 unpremultiply(argb & 0xFF, alpha))
               < relativeLuminance(r, g, b);
    };
    // Diagonal neighbours count too, so the rim has no gaps at corners.
    auto beside = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (kept(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Marks are collected first and painted afterwards. Painting at once would turn rim pixels
    // into kept ones, and the rim would spread across the picture as the scan went on.
    std::vector<std::uint8_t> edge(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool onBorder = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // For a row of alphas 0, 0, 200, 0, 0 away from the border, with nothing kept above or
            // below, only the two pixels touching the 200 are marked.
            const bool rimmed = kept(x, y) ? onBorder && darker(x, y) : beside(x, y);
            edge[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                rimmed ? 1 : 0;
        }
    }
    // At alpha 255 premultiplied and straight colour are the same, so rgb can be stored as it is.
    const std::uint32_t rim = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (edge[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] != 0) {
                pixelAt(x, y) = rim;
            }
        }
    }
    // Tells cairo that the pixels changed behind its back, so that later drawing uses them.
    cairo_surface_mark_dirty(image);
}

std::vector<std::uint32_t>
Canvas::keyedPixels() const
{
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t argb = row[x];
            const std::uint32_t alpha = argb >> 24;
            // Skipped pixels keep the 0 they were initialised with, which marks the key.
            if (alpha < KEY_COVERAGE_THRESHOLD) {
                continue;
            }
            // Half-covered red, stored as 0x80800000, becomes full red 0xFFFF0000.
            std::uint32_t r = unpremultiply((argb >> 16) & 0xFF, alpha);
            std::uint32_t g = unpremultiply((argb >> 8) & 0xFF, alpha);
            std::uint32_t b = unpremultiply(argb & 0xFF, alpha);
            // A drawn pixel must never turn transparent by matching the key exactly.
            if (r == static_cast<std::uint32_t>(KEY_COLOUR.r) && g == static_cast<std::uint32_t>(KEY_COLOUR.g)
                && b == static_cast<std::uint32_t>(KEY_COLOUR.b)) {
                // One step of green, 255, 1, 255, is enough to differ from the key.
                g = 1;
            }
            // The result is packed w pixels to a row, without the surface's stride. Alpha 255
            // keeps drawn black, 0xFF000000, distinct from the key's 0.
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    return pixels;
}

bool
Canvas::writeKeyedBmp(const std::string& path) const
{
    const std::vector<std::uint32_t> pixels = keyedPixels();
    const Pixel key{static_cast<std::uint8_t>(KEY_COLOUR.r), static_cast<std::uint8_t>(KEY_COLOUR.g),
                    static_cast<std::uint8_t>(KEY_COLOUR.b)};
    return writeBmp24(path, w, h, [&](int x, int y) {
        const std::uint32_t argb = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)
                                          + static_cast<std::size_t>(x)];
        // Pixels that are not 0 have alpha 255 here, so overBlack merely splits the channels.
        return (argb >> 24) == 0 ? key : overBlack(argb);
    });
}

bool
Canvas::writeOpaqueBmp(const std::string& path) const
{
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    return writeBmp24(path, w, h, [&](int x, int y) {
        return overBlack(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]);
    });
}

bool
Canvas::writeJpeg(const std::string& path, int quality) const
{
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    makeParentFolder(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and they would overwrite the
    // quality if applied after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which both selects the source row and ends the
    // loop.
    while (info.next_scanline < info.image_height) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            const Pixel p = overBlack(source[x]);
            row[static_cast<std::size_t>(x) * 3] = p.r;
            row[static_cast<std::size_t>(x) * 3 + 1] = p.g;
            row[static_cast<std::size_t>(x) * 3 + 2] = p.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing writes the last compressed data to file, so it must come before fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose flushes what is still buffered, so a write error at that point makes the result
    // false.
    const bool closed = std::fclose(file) == 0;
    return closed;
}

bool
Canvas::writePng(const std::string& path) const
{
    makeParentFolder(path);
    cairo_surface_flush(image);
    // Unlike the BMP and JPEG writers, this one keeps the transparency.
    return cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace datagen
