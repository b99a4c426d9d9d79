// Reading back the root window with Xlib.
#include "present/RootCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The header keeps the connection as a plain void pointer so that it needs no Xlib header; this
// turns it back for the calls below.
Display*
connection(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

// A null name makes Xlib use DISPLAY. On failure the pointer stays null, which the other methods
// check first.
RootCapture::RootCapture()
    : display(XOpenDisplay(nullptr))
{
}

RootCapture::~RootCapture()
{
    if (display != nullptr) {
        XCloseDisplay(connection(display));
    }
}

std::vector<unsigned long>
RootCapture::take() const
{
    std::vector<unsigned long> pixels;
    if (display == nullptr) {
        return pixels;
    }
    const Window root = DefaultRootWindow(connection(display));
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection(display), root, &attributes);
    // The size was asked for just above, because the requested rectangle must lie inside the root
    // window.
    XImage* image = XGetImage(connection(display), root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(attributes.width) * static_cast<std::size_t>(attributes.height));
    // Row by row from the top, so index / width gives a pixel's row.
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            pixels.push_back(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return pixels;
}

int
RootCapture::getWidth() const
{
    if (display == nullptr) {
        return 0;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection(display), DefaultRootWindow(connection(display)), &attributes);
    return attributes.width;
}
