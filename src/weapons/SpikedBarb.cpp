// HunterKiller's barbed chain: a head that flies out, hooks the opponent and reels
// it in, and links that lie evenly spaced between the ship and the head.
#include "weapons/SpikedBarb.h"

#include <algorithm>

#include "base/Angles.h"
#include "base/ErrorLog.h"
#include "base/StateArchive.h"
#include "base/ToString.h"
#include "weapons/ChainTable.h"

namespace {

// The fewest barbs that make a chain: the head and one link.
constexpr int MIN_CHAIN_LENGTH = 2;
constexpr int FIRST_LINK_INDEX = 1;

} // namespace

SpikedBarb::SpikedBarb()
    : Weapon(chains::SPIKED_BARB), hookDamage(chains::SPIKED_BARB.damage)
{
}

void
SpikedBarb::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    damage = hookDamage;
    latched = false;
    retracting = false;
}

void
SpikedBarb::detonate()
{
    if (latched) {
        return;
    }
    latched = true;
    retracting = true;
    damage = 0;
}

void
SpikedBarb::makeHead()
{
    head = true;
    hookDamage = chains::SPIKED_BARB_HEAD.damage;
    takeForm(chains::SPIKED_BARB_HEAD);
    showFrames(chains::SPIKED_BARB_HEAD.flightFrames);
}

void
SpikedBarb::setAnchor(float* newHeadX, float* newHeadY)
{
    headX = newHeadX;
    headY = newHeadY;
}

void
SpikedBarb::setChainPosition(int length, int index)
{
    if (length < MIN_CHAIN_LENGTH || index < FIRST_LINK_INDEX || index >= length) {
        logError("ERROR: Chain link " + toString(index) + " of " + toString(length) + " is out of range.");
        return;
    }
    chainLength = length;
    chainIndex = index;
}

void
SpikedBarb::setDragTarget(float* newDragX, float* newDragY)
{
    dragX = newDragX;
    dragY = newDragY;
}

void
SpikedBarb::advance()
{
    if (head) {
        flyHead();
        if (latched) {
            dragOpponent();
        }
    } else {
        followHead();
    }
    if (touchesEdge()) {
        retracting = true;
    }
}

void
SpikedBarb::flyHead()
{
    if (retracting && hasTarget()) {
        angle = angles::headingTo(x, y, *targetX, *targetY);
        // A head that flew past its ship could swing round it for ever at a low frame
        // rate without touching it; it stops on the ship instead.
        if (angles::distance(x, y, *targetX, *targetY) <= speed * dt * timeScale) {
            x = *targetX;
            y = *targetY;
            return;
        }
    }
    Weapon::advance();
}

void
SpikedBarb::followHead()
{
    if (!hasTarget() || headX == nullptr || headY == nullptr) {
        return;
    }
    const float shipX = *targetX;
    const float shipY = *targetY;
    angle = angles::headingTo(shipX, shipY, *headX, *headY);
    const float share = chainLength > 0 ? static_cast<float>(chainIndex) / static_cast<float>(chainLength) : 0.0f;
    const angles::Point place =
        angles::pointAlong(shipX, shipY, share * angles::distance(shipX, shipY, *headX, *headY), angle);
    x = place.x;
    y = place.y;
}

void
SpikedBarb::dragOpponent()
{
    if (dragX == nullptr || dragY == nullptr) {
        return;
    }
    // A head that has just crossed an edge never leaves the opponent outside the area.
    *dragX = std::clamp(x, 0.0f, static_cast<float>(std::max(areaWidth - 1, 0)));
    *dragY = std::clamp(y, 0.0f, static_cast<float>(std::max(areaHeight - 1, 0)));
}

bool
SpikedBarb::touchesEdge() const
{
    const int halfWidth = sprite.getWidth() / 2;
    const int halfHeight = sprite.getHeight() / 2;
    return x - halfWidth < 0.0f || x + halfWidth >= areaWidth || y - halfHeight < 0.0f || y + halfHeight >= areaHeight;
}

void
SpikedBarb::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(latched);
    io.field(retracting);
    io.field(head);
    io.field(hookDamage);
    io.field(chainLength);
    io.field(chainIndex);
    io.link(headX);
    io.link(headY);
    io.link(dragX);
    io.link(dragY);
}
