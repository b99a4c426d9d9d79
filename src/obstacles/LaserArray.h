// The roaming emitter of sector X1-AV8 and its two screen-wide beams.
#pragma once

#include <cstdint>

#include "graphics/Sprite.h"
#include "obstacles/Obstacle.h"

// The emitter wanders over the area, bouncing off its edges and changing course
// every one to three seconds; one beam runs down the screen through its x, one
// across through its y. Armed (a second after each reset), it costs the ship that
// touches it 50 and latches on: for the length of its capture animation it rides
// the captured ship with both beams lit, and the other ship is zapped whenever it
// is within 20 px of a beam line, once per zap flash, straight off its hit points.
// At the end of the capture it explodes and starts again, disarmed, where it is.
class LaserArray final : public Obstacle {
public:
    void serialize(StateArchive& io) override;
    LaserArray() = default;

    // The ships' positions and hit points (not owned), player 1's first.
    void setFirstShip(float* shipX, float* shipY);
    void setSecondShip(float* shipX, float* shipY);
    void setHitPoints(std::int32_t* firstShip, std::int32_t* secondShip);

    // Obstacle::load, binds the beams and the zap flash, places the emitter at the
    // top middle and resets it.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    void conceal() override;
    // Puts a capturing emitter on its captured ship, then shows the zap flash, the
    // beams and the emitter, all unturned but the upright beam; ends the capture once
    // its animation reaches its last frame.
    void reveal() override;
    void erase() override;
    // Paints what reveal showed.
    void draw() override;
    // A ship touches the emitter: an armed idle emitter captures it, and during a
    // capture the other ship is zapped when on a beam line.
    void trigger(int shipIndex) override;
    // Disarmed, idle, beams unlit, on a new course from where it is.
    void reset() override;

    bool isArmed() const { return armTimer < 0.0f; }
    bool isCapturing() const;
    bool isFiring() const { return firing; }
    int getZapX() const { return zapX; }
    int getZapY() const { return zapY; }
    float getCourseTimer() const { return courseTimer; }
    const Sprite& getVerticalBeam() const { return verticalBeam; }
    const Sprite& getHorizontalBeam() const { return horizontalBeam; }
    const Sprite& getZap() const { return zap; }

protected:
    bool holdsReset() const override;
    // After the base's update: runs the beams, the zap flash, the arming and the
    // course timers, and bounces off the walls, capturing or not.
    void afterUpdate(float frameMs) override;

private:
    void newCourse();
    // The captured ship's position pointers, or null when there is none.
    float* capturedX() const;
    float* capturedY() const;
    void rideCapturedShip();
    // Zaps the ship at (shipX, shipY) through hitPoints when it lies on a beam line.
    void zapIfOnBeam(const float* shipX, const float* shipY, std::int32_t* hitPoints);
    void bounceOffWalls();

    Sprite verticalBeam;
    Sprite horizontalBeam;
    Sprite zap;
    std::int32_t zapX = 0;
    std::int32_t zapY = 0;
    bool firing = false;
    float courseTimer = 0.0f;
    float* firstShipX = nullptr;
    float* firstShipY = nullptr;
    float* secondShipX = nullptr;
    float* secondShipY = nullptr;
    float armTimer = 0.0f;
    std::int32_t* firstShipHitPoints = nullptr;
    std::int32_t* secondShipHitPoints = nullptr;
};
