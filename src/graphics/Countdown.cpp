// Sliding, turning and fading the countdown pieces by the time left.
#include "graphics/Countdown.h"

namespace {

constexpr const char* ANIMATION_FILE = "Data/Other/Countdown/Countdown.dat";

// Frame of each piece, in drawing order.
constexpr std::array<int, Countdown::PIECE_COUNT> PIECE_FRAMES{1, 1, 2, 3, 4, 5};
constexpr int LEFT_PIECE = 0;
constexpr int RIGHT_PIECE = 1;
constexpr int FINAL_PIECE = 2;
constexpr int TURN1_PIECE = 3;
constexpr int TURN2_PIECE = 4;
constexpr int TURN3_PIECE = 5;

constexpr int START_ALPHA = 190;
constexpr float SLIDE_PX = 140.0f;
constexpr float LEFT_OFFSET_PX = 82.0f;
constexpr float RIGHT_OFFSET_PX = 80.0f;
constexpr int RIGHT_PIECE_TURN_DEG = 180;
constexpr float QUARTER_TURN_DEG = 90.0f;

// Each motion ends when this much time is left.
constexpr float SLIDE_END_MS = 500.0f;
constexpr float TURN1_END_MS = 2000.0f;
constexpr float TURN2_END_MS = 1500.0f;
constexpr float TURN3_END_MS = 1000.0f;
constexpr float FADE_MS = 500.0f;

// The turning pieces are drawn at whole multiples of this many degrees, and every
// turned copy they can show is made once, before the countdown starts: turning the
// large pieces anew each frame cost several times a frame of play. A quarter turn
// in half a second moves this far each frame at 60 frames a second anyway.
constexpr int TURN_STEP_DEG = 3;
constexpr int QUARTER_TURN_STEPS = static_cast<int>(QUARTER_TURN_DEG) / TURN_STEP_DEG;
constexpr int TURNING_PIECES[] = {TURN1_PIECE, TURN2_PIECE, TURN3_PIECE};

// A turn in degrees as the angle its piece is drawn at.
int
steppedAngle(float turnDeg)
{
    return static_cast<int>(turnDeg) / TURN_STEP_DEG * TURN_STEP_DEG;
}

} // namespace

void
Countdown::init(SDL_Surface* mainScreen, SDL_Surface* backgroundImage)
{
    remaining = duration;
    frames.load(ANIMATION_FILE, mainScreen);
    for (int i = 0; i < PIECE_COUNT; ++i) {
        Sprite& piece = pieces[i];
        piece.init(&frames, backgroundImage);
        piece.setFirstFrame(PIECE_FRAMES[i]);
        piece.setFrame(PIECE_FRAMES[i]);
        piece.setLastFrame(PIECE_FRAMES[i]);
        piece.setAlpha(START_ALPHA);
    }
    frames.getRotated(PIECE_FRAMES[RIGHT_PIECE], RIGHT_PIECE_TURN_DEG);
    for (int piece : TURNING_PIECES) {
        for (int step = 0; step <= QUARTER_TURN_STEPS; ++step) {
            frames.getRotated(PIECE_FRAMES[piece], step * TURN_STEP_DEG);
        }
    }
    // Without this, a first frame too long to count down would draw the pieces
    // at their meeting places instead of where they start.
    pose();
}

void
Countdown::update(float elapsedMs)
{
    remaining -= elapsedMs;
    pose();
}

void
Countdown::erase()
{
    for (Sprite& piece : pieces) {
        piece.erase();
    }
}

void
Countdown::draw(int x, int y)
{
    pieces[LEFT_PIECE].draw(static_cast<int>(x - slide - LEFT_OFFSET_PX), y);
    pieces[RIGHT_PIECE].drawRotated(static_cast<int>(x + slide + RIGHT_OFFSET_PX), y, RIGHT_PIECE_TURN_DEG);
    if (isFinalPieceShown()) {
        pieces[FINAL_PIECE].draw(x, y);
    }
    pieces[TURN1_PIECE].drawRotated(x, y, steppedAngle(turn1));
    pieces[TURN2_PIECE].drawRotated(x, y, steppedAngle(turn2));
    pieces[TURN3_PIECE].drawRotated(x, y, steppedAngle(turn3));
}

bool
Countdown::isFinalPieceShown() const
{
    return remaining < FADE_MS;
}

void
Countdown::pose()
{
    const float r = remaining;
    const float d = duration;
    slide = r > SLIDE_END_MS ? (r - SLIDE_END_MS) / (d - SLIDE_END_MS) * SLIDE_PX : 0.0f;
    turn1 = r > TURN1_END_MS ? (1.0f - (r - TURN1_END_MS) / (d - TURN1_END_MS)) * QUARTER_TURN_DEG : QUARTER_TURN_DEG;
    turn2 = r > TURN2_END_MS ? (r - TURN2_END_MS) / (d - TURN2_END_MS) * QUARTER_TURN_DEG : 0.0f;
    turn3 = r > TURN3_END_MS ? (1.0f - (r - TURN3_END_MS) / (d - TURN3_END_MS)) * QUARTER_TURN_DEG : QUARTER_TURN_DEG;
    if (r <= FADE_MS) {
        const int alpha = static_cast<int>(r / FADE_MS * START_ALPHA);
        for (Sprite& piece : pieces) {
            piece.setAlpha(alpha);
        }
    }
}
