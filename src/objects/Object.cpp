// Common base of every ship, weapon, hazard and explosion that lives in a match.
#include "objects/Object.h"

#include <cmath>

#include "base/Angles.h"
#include "base/LinkBook.h"
#include "base/StateArchive.h"
#include "graphics/SpriteBase.h"
#include "objects/Physics.h"

namespace {

// The collision box covers this share of the drawn image in each direction.
constexpr double BOX_SHARE = 0.8;
// Half of BOX_SHARE, which centres the box on the position; change the two together.
constexpr double BOX_HALF_SHARE = 0.4;
constexpr float PLAY_ONCE_DURATION_MS = -1.0f;

} // namespace

Object::~Object() = default;

bool
Object::load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner)
{
    const bool bound = sprite.init(frames, background);
    sound = soundPlayer;
    player = owner;
    // Without a set, or with one that gives no width, the area keeps its present size.
    if (frames != nullptr && frames->getPlayWidth() > 0) {
        areaWidth = frames->getPlayWidth();
        areaHeight = frames->getPlayHeight();
    }
    return bound;
}

void
Object::update(float frameMs)
{
    // Stored first because advance and the turns it may call read dt.
    dt = frameMs;
    advance();
    sprite.update(frameMs);
}

void
Object::conceal()
{
    sprite.conceal();
}

void
Object::reveal()
{
    sprite.reveal(static_cast<int>(angle));
}

void
Object::erase()
{
    sprite.wipe();
}

void
Object::draw()
{
    sprite.paintTurned(static_cast<int>(x), static_cast<int>(y), static_cast<int>(angle));
}

void
Object::advance()
{
}

void
Object::turnLeft()
{
    angle += turnRate * dt * physics::TURN_RATE_PER_MS;
    // One subtraction is enough while a frame turns less than a full circle: 359 plus 3 gives 362,
    // then 2.
    if (angle >= angles::FULL_TURN_DEG) {
        angle -= angles::FULL_TURN_DEG;
    }
}

void
Object::turnRight()
{
    angle -= turnRate * dt * physics::TURN_RATE_PER_MS;
    // The mirror case: 1 minus 3 gives -2, then 358.
    if (angle < 0.0f) {
        angle += angles::FULL_TURN_DEG;
    }
}

Box*
Object::collisionBox()
{
    return fitBoxTo(sprite);
}

Box*
Object::fitBoxTo(const Sprite& image)
{
    const double width = image.getWidth();
    const double height = image.getHeight();
    // An image 50 wide at x 100 gives a box from 80, 40 wide. The casts drop fractions toward
    // zero.
    box.setPosition(static_cast<int>(x - BOX_HALF_SHARE * width), static_cast<int>(y - BOX_HALF_SHARE * height));
    box.setSize(static_cast<int>(BOX_SHARE * width), static_cast<int>(BOX_SHARE * height));
    return &box;
}

float*
Object::explosionX(int)
{
    // The pointer leads to this object's anchor, not its position, so later motion does not move
    // the blast, but another call overwrites the anchor for everyone holding it.
    anchorX = x;
    return &anchorX;
}

float*
Object::explosionY(int)
{
    anchorY = y;
    return &anchorY;
}

float
Object::explosionDuration()
{
    return PLAY_ONCE_DURATION_MS;
}

bool
Object::collidesWith(Object& other)
{
    // Comes before the collidable test, so this object's box is refreshed even when the answer is
    // false.
    collisionBox();
    if (!collidable || !other.collidable) {
        return false;
    }
    return box.intersects(*other.collisionBox());
}

void
Object::move(float distance, float angleDeg)
{
    const double radians = angles::toRadians(angleDeg);
    x += static_cast<float>(distance * std::cos(radians));
    // Subtracted because screen y grows downward: 10 pixels at 90 degrees lowers y by 10.
    y -= static_cast<float>(distance * std::sin(radians));
}

void
Object::serialize(StateArchive& io)
{
    // One order serves saving, restoring and the digest, so a new field the rules depend on has to
    // be added here. The box is left out, as collisionBox works it out again from the position and
    // the image.
    io.field(x);
    io.field(y);
    io.field(anchorX);
    io.field(anchorY);
    io.field(areaWidth);
    io.field(areaHeight);
    io.field(dt);
    io.field(timeScale);
    io.field(angle);
    io.field(speed);
    io.field(maxSpeed);
    io.field(turnRate);
    io.field(active);
    io.field(player);
    io.field(collidable);
    sprite.serialize(io);
}

void
Object::walk(StateArchive& io)
{
    // The section must be closed with the value returned here, after all of the object's fields,
    // including those of an override.
    const std::size_t section = io.openSection(this);
    serialize(io);
    io.closeSection(section);
}

void
Object::digest(StateDigest& digest) const
{
    StateArchive io(digest);
    // A digesting walk only reads the fields it is handed.
    const_cast<Object*>(this)->serialize(io);
}

void
Object::offerLinkPlaces(LinkBook& book)
{
    // The same floats that xRef, yRef, explosionX and explosionY hand out by default, so a link
    // made from one of them can be found in the book.
    for (float* place : {&x, &y, &anchorX, &anchorY}) {
        book.add(place);
    }
}
