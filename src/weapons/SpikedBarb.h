// HunterKiller's barbed chain: a head that flies out, hooks the opponent and reels
// it in, and links that lie evenly spaced between the ship and the head.
#pragma once

#include <cstdint>

#include "weapons/Weapon.h"

// Every barb's target point is its ship (the ship swaps its target before
// launching). The head flies straight out; once it hooks the opponent or touches an
// edge of the area it turns for home, dragging a hooked opponent with it. A link is
// placed every frame at chainIndex / chainLength of the way from the ship to the
// head. Barbs never explode: the ship removes the whole chain when the head is home.
class SpikedBarb final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    SpikedBarb();

    // Weapon::launch, then unhooked and flying out, with its hook's damage.
    void launch(float launchX, float launchY, float headingDeg) override;
    // A hit hooks the opponent (once) and turns the barb for home. It neither
    // explodes nor leaves play.
    void detonate() override;

    // Makes this barb the chain's head: its own frames and a hook that hurts.
    void makeHead();
    // The head's position (not owned), which a link follows.
    void setAnchor(float* newHeadX, float* newHeadY);
    // A link's place in a chain of length barbs: 1 .. length - 1. Anything else is
    // logged and refused.
    void setChainPosition(int length, int index);
    // The hooked opponent's position (not owned), which the head overwrites with its
    // own while it holds the opponent.
    void setDragTarget(float* newDragX, float* newDragY);

    bool isRetracting() const { return retracting; }
    bool isLatched() const { return latched; }
    bool isHead() const { return head; }
    int getChainLength() const { return chainLength; }
    int getChainIndex() const { return chainIndex; }

protected:
    // The head flies (homeward once retracting) and drags what it holds; a link takes
    // its place on the line. Either turns for home when its image touches an edge.
    void advance() override;

private:
    void flyHead();
    void followHead();
    void dragOpponent();
    bool touchesEdge() const;
    bool hasTarget() const { return targetX != nullptr && targetY != nullptr; }

    bool latched = false;
    bool retracting = false;
    bool head = false;
    std::int32_t hookDamage;
    std::int32_t chainLength = 0;
    std::int32_t chainIndex = 0;
    float* headX = nullptr;
    float* headY = nullptr;
    float* dragX = nullptr;
    float* dragY = nullptr;
};
