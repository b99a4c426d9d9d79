// A hazard that crosses the play area from a random edge point in a straight line.
#pragma once

#include "obstacles/DrifterTable.h"
#include "obstacles/Obstacle.h"

// Enters 20 px beyond an edge (plus half its image), so it slides in from off
// screen; once it has struck a ship or drifted away it re-enters at its next update.
class Drifter : public Obstacle {
public:
    void serialize(StateArchive& io) override;
    explicit Drifter(const DrifterStats& stats);

    // Obstacle::load, the row's frames, then the first crossing.
    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override;
    // A new crossing: heading 0 to 358, the entry point that heading calls for, a
    // speed from the row, in that order of draws.
    void reset() override;

    // The direction of travel, degrees.
    float getTravelAngle() const { return travelAngle; }

protected:
    // Straight travel along the travel angle.
    void advance() override;

    // Places the drifter just off the edge it enters from when heading along headingDeg.
    void enterFromEdge(int headingDeg);

    float travelAngle = 0.0f;

private:
    const DrifterStats stats;
};
