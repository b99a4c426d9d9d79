// The junkyard's two mine towers and the mines they launch: one class, two roles.
#pragma once

#include "obstacles/Obstacle.h"

// A tower stands at its point, animates and is never struck. A mine waits hidden
// at its tower, is launched within the tower's arc, drifts slowly, strikes the ship
// it touches, and is recalled and relaunched every minute whether it struck or not.
// Leaving the area does not end a mine: it drifts on unseen until recalled.
class MineTower final : public Obstacle {
public:
    void serialize(StateArchive& io) override;
    MineTower() = default;

    // Both set before load.
    void setTower(bool value) { isTower = value; }
    void setHome(float atX, float atY);
    // A mine's launch headings: from minDeg up to maxDeg - 1 degrees.
    void setAngleRange(int minDeg, int maxDeg);

    // Obstacle::load and a first reset; a mine then starts hidden at its tower.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // Back at the tower: a tower stands still, a mine takes a new launch heading.
    void reset() override;

    bool isTowerRole() const { return isTower; }
    float getHomeX() const { return homeX; }
    float getHomeY() const { return homeY; }

protected:
    // A mine that leaves the area drifts on unseen until recalled.
    bool endsOffArea() const override { return false; }
    // The wait toward the next recall counts whether in play or hidden.
    bool countsTowardReset() const override { return true; }

private:
    float homeX = 0.0f;
    float homeY = 0.0f;
    bool isTower = false;
    int angleMax = 0;
    int angleMin = 0;
};
