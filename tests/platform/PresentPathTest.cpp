// The window-surface path chosen before the video layer starts, and a user's own
// choice kept.
#include "platform/PresentPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/ScopedEnvironment.h"

namespace {

// An unset variable gets a text of its own: a std::string cannot be made from a null pointer, and
// an empty value must stay distinct from none.
std::string
valueOf(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "(unset)";
}

} // namespace

TEST(PresentPath, ChoosesTheWindowSurfaceWhereTheUserSetNothing)
{
    // Takes all three out first, so the outcome does not depend on the environment the tests run
    // in.
    testsupport::ScopedEnvironment unset{{"SDL_RENDER_DRIVER", nullptr},
                                         {"SDL_FRAMEBUFFER_ACCELERATION", nullptr},
                                         {"SDL12COMPAT_OPENGL_SCALING", nullptr}};
    PresentPath::chooseWindowSurface();
    EXPECT_EQ(valueOf("SDL_RENDER_DRIVER"), "software");
    EXPECT_EQ(valueOf("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_EQ(valueOf("SDL12COMPAT_OPENGL_SCALING"), "0");
}

// Each variable is decided by itself: the unset one still gets its 0 between two that are kept.
// The kept values differ from the chosen ones, so overwriting would show.
TEST(PresentPath, KeepsEachVariableTheUserSet)
{
    testsupport::ScopedEnvironment own{{"SDL_RENDER_DRIVER", "opengl"},
                                       {"SDL_FRAMEBUFFER_ACCELERATION", nullptr},
                                       {"SDL12COMPAT_OPENGL_SCALING", "1"}};
    PresentPath::chooseWindowSurface();
    EXPECT_EQ(valueOf("SDL_RENDER_DRIVER"), "opengl");
    EXPECT_EQ(valueOf("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_EQ(valueOf("SDL12COMPAT_OPENGL_SCALING"), "1");
}
