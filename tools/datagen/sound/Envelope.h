// Attack-decay-sustain-release envelope, stepped one sample (or one control step) at a time.
#pragma once

#include <algorithm>

namespace datagen::sound {

struct AdsrShape {
    double attackS = 0.005;
    double decayS = 0.2;
    double sustain = 0.7;
    double releaseS = 0.2;
};

class Envelope final {
public:
    // Seconds from note-on until the release has reached silence.
    static double lengthS(const AdsrShape& shape, double gateS);

    // gateS is how long the key is held; the release follows it. Each call of
    // next moves on by samplesPerStep samples, so a control signal that is only
    // needed every few samples can step at that rate.
    Envelope(const AdsrShape& shape, double gateS, int samplesPerStep = 1);

    // Defined below: it runs for every sample of every voice, so it must inline.
    float next();

private:
    AdsrShape shape;
    long gateSteps;
    long attackRates;
    long releaseRates;
    double decayFactor;
    double releaseFactor;
    double attackRate;
    double releaseRate;
    long step = 0;
    double level = 0.0;
    double decayExcess = 1.0;
    double releaseStartLevel = 0.0;
    double releaseDecay = 1.0;
};

inline float
Envelope::next()
{
    if (step < gateSteps) {
        if (step < attackRates) {
            level = static_cast<double>(step) * attackRate;
        } else {
            level = shape.sustain + (1.0 - shape.sustain) * decayExcess;
            decayExcess *= decayFactor;
        }
    } else {
        const long sinceRelease = step - gateSteps;
        if (sinceRelease == 0) {
            releaseStartLevel = level;
        }
        // The linear factor pulls the exponential tail exactly to zero.
        const double remaining = std::max(0.0, 1.0 - static_cast<double>(sinceRelease) * releaseRate);
        level = releaseStartLevel * releaseDecay * remaining;
        releaseDecay *= releaseFactor;
    }
    ++step;
    return static_cast<float>(level);
}

} // namespace datagen::sound
