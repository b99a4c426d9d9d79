// Choosing how the video layer shows the window.
#include "platform/PresentPath.h"

#include <cstdlib>

void
PresentPath::chooseWindowSurface()
{
    constexpr int KEEP_USERS_VALUE = 0;
    for (const Choice& choice : CHOICES) {
        setenv(choice.variable, choice.value, KEEP_USERS_VALUE);
    }
}
