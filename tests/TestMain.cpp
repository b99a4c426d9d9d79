// Test runner: every test runs headless on SDL's dummy video and audio drivers.
#include <gtest/gtest.h>

#include <cstdlib>

int
main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
