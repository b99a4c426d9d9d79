// The splash screen's fade and the keys that cut it short.
#include "menus/SplashMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/Sprite.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "support/ScratchDir.h"

namespace {

// Drives the splash menu through 16 ms updates, key taps and a close request, then reads back the
// state and the picture in sprite entry 0. SetUp loads the menu before putting it in
// SCREEN_SPLASH, where each test starts. The scratch folder and screen are declared before the
// menu, so they are built first and destroyed after it.
class SplashMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        splash.load(screen.get());
        splash.setState(SCREEN_SPLASH);
    }

    int alpha() const { return splash.getSpriteEntry(0).sprite->getAlpha(); }

    testsupport::ScratchDir scratch;
    menutest::MenuScreen screen;
    SplashMenu splash;
};

} // namespace

TEST_F(SplashMenuTest, FadesInHoldsFadesOutAndLeavesAfterFourSeconds)
{
    // Turn n shows the alpha for (n - 1) x 16 ms already shown.
    std::vector<int> alphas;
    std::vector<int> states;
    for (int turn = 1; turn <= 251; ++turn) {
        splash.update(16.0f);
        alphas.push_back(alpha());
        states.push_back(splash.getState());
    }
    EXPECT_EQ(alphas.front(), 0);
    for (int turn = 2; turn <= 64; ++turn) {
        EXPECT_GE(alphas[turn - 1], alphas[turn - 2]) << "turn " << turn;
    }
    // Turn 63 has 62 x 16 = 992 ms behind it and is still fading in; turn 64, at 1008 ms, is fully
    // opaque.
    EXPECT_LT(alphas[62], 255);
    for (int turn = 64; turn <= 188; ++turn) {
        EXPECT_EQ(alphas[turn - 1], 255) << "turn " << turn;
    }
    for (int turn = 190; turn <= 251; ++turn) {
        EXPECT_LE(alphas[turn - 1], alphas[turn - 2]) << "turn " << turn;
    }
    // Turn 189 stands at 188 x 16 = 3008 ms, just inside the fade-out.
    EXPECT_LT(alphas[188], 255);
    EXPECT_EQ(alphas[250], 0);
    // Turn 250 is at 3984 ms and stays; turn 251 reaches 4000 ms and leaves in that same update.
    EXPECT_EQ(states[249], SCREEN_SPLASH);
    EXPECT_EQ(states[250], SCREEN_MAIN_MENU);
}

TEST_F(SplashMenuTest, BackOrConfirmLeavesAtOnceAndCloseQuits)
{
    const struct {
        SDLKey key;
        int state;
    } cases[] = {
        {SDLK_ESCAPE, SCREEN_MAIN_MENU}, {SDLK_m, SCREEN_MAIN_MENU}, {SDLK_RETURN, SCREEN_MAIN_MENU},
        {SDLK_COMMA, SCREEN_MAIN_MENU},  {SDLK_UP, SCREEN_SPLASH},   {SDLK_x, SCREEN_SPLASH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // A leaving key in the previous case changed the state, so each case starts over.
        splash.setState(SCREEN_SPLASH);
        menutest::tap(splash, c.key);
        EXPECT_EQ(splash.getState(), c.state);
    }
    splash.setState(SCREEN_SPLASH);
    menutest::requestClose();
    splash.update(16.0f);
    EXPECT_EQ(splash.getState(), SCREEN_QUIT);
}

TEST_F(SplashMenuTest, PictureIsCentredOnTheScreen)
{
    EXPECT_EQ(splash.getSpriteEntry(0).x, 512.0f);
    EXPECT_EQ(splash.getSpriteEntry(0).y, 384.0f);
    EXPECT_EQ(splash.getSpriteEntry(0).sprite->getFrame(), 1);
}
