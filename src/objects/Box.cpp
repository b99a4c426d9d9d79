// The integer rectangle behind every collision test of the game.
#include "objects/Box.h"

void
Box::setPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void
Box::setSize(int newW, int newH)
{
    w = newW;
    h = newH;
}

bool
Box::intersects(const Box& other) const
{
    // Wider arithmetic so boxes near the ends of the int range cannot overflow.
    const std::int64_t right = std::int64_t{x} + w;
    const std::int64_t bottom = std::int64_t{y} + h;
    const std::int64_t otherRight = std::int64_t{other.x} + other.w;
    const std::int64_t otherBottom = std::int64_t{other.y} + other.h;
    return right >= other.x && x <= otherRight && bottom >= other.y && y <= otherBottom;
}
