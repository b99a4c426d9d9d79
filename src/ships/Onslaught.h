// The slow, heavily armoured missile ship: volleys of devastation missiles, a tracer
// that steers every missile in flight onto the spot it marked, and Deviate Missiles,
// which throws them all onto random courses.
#pragma once

#include "ships/Ship.h"

class DevastationMissile;
class Tracker;

class Onslaught final : public Ship {
public:
    void serialize(StateArchive& io) override;
    // The trackers' mark, which the missiles home on.
    void offerLinkPlaces(LinkBook& book) override;
    Onslaught();

    PilotHints pilotHints() const override;

    // The fixed point the missiles home on after the last marking hit.
    float getTrackX() const { return trackX; }
    float getTrackY() const { return trackY; }

protected:
    // The missile and tracker pools, the death bursts and the ship's sounds.
    void buildWeapons() override;
    // Six missiles from points either side of the centre, then the launch sound.
    void launchPrimary() override;
    // One tracker from the centre, then the launch sound.
    void launchSecondary() override;
    // Deviate Missiles: every missile in flight turns toward a random heading.
    void launchSpecial() override;
    // After a marking hit, every missile in flight homes on where the opponent was.
    void afterUpdate(float frameMs) override;

private:
    void playLaunchSound(Sound& launchSound);

    PoolView<DevastationMissile> missiles;
    PoolView<Tracker> trackers;
    float trackX = 0.0f;
    float trackY = 0.0f;
};
