// Watching the X connection through the X library the video layer loaded.
#include "platform/DisplayLoss.h"

#include <dlfcn.h>

#include <cstdlib>

#include "base/ErrorLog.h"

namespace {

// The X library as the video layer loads it; opened only if already loaded.
constexpr const char* X_LIBRARY = "libX11.so.6";
constexpr const char* SET_HANDLER = "XSetIOErrorHandler";

// The X library's types, kept opaque: the game does not build against its headers.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

// Set when the game leaves main; plain, so it outlives every object with a destructor.
bool gameLeaving = false;

int
onConnectionLost(void*)
{
    DisplayLoss::end();
}

} // namespace

void
DisplayLoss::watch()
{
    void* library = dlopen(X_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return;
    }
    const auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(library, SET_HANDLER));
    if (setHandler != nullptr) {
        setHandler(onConnectionLost);
    }
    // The video layer holds the library loaded; this handle only kept the count.
    dlclose(library);
}

void
DisplayLoss::end()
{
    if (!gameLeaving) {
        logError(MESSAGE);
    }
    std::_Exit(EXIT_FAILURE);
}

void
DisplayLoss::leaving()
{
    gameLeaving = true;
}
