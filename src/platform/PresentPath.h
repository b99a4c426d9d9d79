// How the window is shown: through the window's own surface, not OpenGL.
#pragma once

// The game draws every pixel itself into one software surface, and the video layer
// only copies that surface to the window. Left to its defaults, the layer copies it
// into an OpenGL texture and draws that: on a machine without a graphics driver (a
// virtual X server, a VM, a remote desktop) the OpenGL is itself run in software, on
// threads of its own, and costs many times what the game's drawing does. The
// window's own surface shows the same picture, scaled the same way in full screen
// at a size other than the desktop's, for a fraction of that.
class PresentPath final {
public:
    struct Choice {
        const char* variable;
        const char* value;
    };

    // The layer's variables that select the window-surface path, and their values.
    static constexpr Choice CHOICES[] = {
        // The layer's renderer draws into the window's surface in software...
        {"SDL_RENDER_DRIVER", "software"},
        // ...that surface is the window's shared-memory image, not a texture...
        {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
        // ...and the compatibility layer scales nothing through OpenGL.
        {"SDL12COMPAT_OPENGL_SCALING", "0"},
    };

    // Chooses the window-surface path before the video layer starts; any of the
    // variables the user set himself keeps his value.
    static void chooseWindowSurface();
};
