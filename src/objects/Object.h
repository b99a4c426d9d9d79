// Common base of every ship, weapon, hazard and explosion that lives in a match.
#pragma once

#include <cstdint>

#include "graphics/Sprite.h"
#include "objects/Box.h"

class LinkBook;
class SoundPlayer;
class SpriteBase;
class StateArchive;
class StateDigest;

// Units: time in ms, distances in screen pixels, speeds in px/s, angles in degrees
// with 0 to screen right and 90 to screen up. A fight's step drives every object
// through the virtual operations below, in this order each frame: update, the
// collision pass, conceal, reveal. Painting (erase, then draw) reads what the step
// left and changes nothing the rules read; it may run every frame, now and then or
// never.
class Object {
public:
    // Hands every field the rules read and write to io, the base's first: the one
    // list that saving, restoring and the digest all walk.
    virtual void serialize(StateArchive& io);
    // serialize as one section of a save, so a difference can be laid at this object.
    void walk(StateArchive& io);
    // Feeds the state the rules read and write into digest.
    void digest(StateDigest& digest) const;
    // Enters into book every place inside the object that a link may point to: the
    // position and the explosion anchor, and what a class adds.
    virtual void offerLinkPlaces(LinkBook& book);
    Object() = default;
    // Frees the sprite's rotation cache with the sprite.
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Called once after construction, before the object is put in play. Binds the
    // sprite to the animation set and the background it erases to, keeps the sound
    // player and the owner (1 or 2 for a ship and what it launches, 0 otherwise) and
    // takes the play area the set gives (the screen's size unless a fight says
    // otherwise). Returns whether the sprite bound.
    // Overrides call this first, then do their own set-up.
    virtual bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner);
    // One frame of play: stores frameMs as dt, runs advance, then the sprite's clock.
    virtual void update(float frameMs);
    // The end of a step, as the painter will show it: conceal takes what the last
    // step showed off the books (a run played once ends here), reveal shows what is
    // in play now (turned by the heading; a hit box is the size of what is shown).
    virtual void conceal();
    virtual void reveal();
    // Restores the background under the sprite's last painted image.
    virtual void erase();
    // Paints what reveal showed: the current frame rotated by the heading, centred on
    // the position.
    virtual void draw();
    // Turns counter-clockwise by one frame at turnRate, keeping the angle in [0, 360).
    virtual void turnLeft();
    // Turns clockwise by one frame at turnRate, keeping the angle in [0, 360).
    virtual void turnRight();
    // Refreshes and returns the collision box: 80% of the image last shown, centred.
    virtual Box* collisionBox();
    // Where the explosion of this object is drawn. The default hands out a copy of
    // the position taken now, so the blast stays where the object was; an override
    // may point into another object so the blast rides with it. shipIndex is the
    // launching ship's slot for a weapon, -1 for a hazard.
    virtual float* explosionX(int shipIndex);
    virtual float* explosionY(int shipIndex);
    // How long the explosion plays in ms; negative plays its frames once (default -1).
    virtual float explosionDuration();

    // Refreshes this box and tests it against the other's; false when either
    // object is not collidable.
    bool collidesWith(Object& other);
    bool isCollidable() const { return collidable; }
    void setCollidable(bool value) { collidable = value; }
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }

    float getX() const { return x; }
    float getY() const { return y; }
    float getAngle() const { return angle; }
    void setX(float value) { x = value; }
    void setY(float value) { y = value; }
    void setAngle(float value) { angle = value; }
    float* xRef() { return &x; }
    float* yRef() { return &y; }
    void setAreaWidth(int value) { areaWidth = value; }
    void setAreaHeight(int value) { areaHeight = value; }
    int getAreaWidth() const { return areaWidth; }
    int getAreaHeight() const { return areaHeight; }
    float getSpeed() const { return speed; }
    int getPlayer() const { return player; }
    SoundPlayer* getSoundPlayer() const { return sound; }
    Sprite& getSprite() { return sprite; }
    const Sprite& getSprite() const { return sprite; }

    // Moves distance pixels along angleDeg.
    void move(float distance, float angleDeg);

protected:
    // The object's own motion and behaviour for one frame, run by update after dt
    // is stored. The default does nothing.
    virtual void advance();
    // Refreshes the collision box from image's last drawn size (80% of it, centred on
    // this object) and returns it: what collisionBox does with the object's own sprite,
    // for an object whose box follows another image.
    Box* fitBoxTo(const Sprite& image);

    Sprite sprite;
    Box box;
    float x = 0.0f;
    float y = 0.0f;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    std::int32_t areaWidth = 300;
    std::int32_t areaHeight = 300;
    float dt = 0.0f;
    float timeScale = 0.001f;
    float angle = 0.0f;
    float speed = 0.0f;
    float maxSpeed = 0.0f;
    float turnRate = 0.0f;
    bool active = false;
    std::int32_t player = 0;
    bool collidable = true;
    SoundPlayer* sound = nullptr;
};
