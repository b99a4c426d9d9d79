// Starting patches for the drums every song uses; songs copy and retune them.
#include "sound/DrumKit.h"

namespace datagen::sound {

// Each function fills a DrumPatch and returns it by value, so callers can change their copy
// freely. The body, noise, metal and click levels default to zero, which means a part sounds only
// if the patch raises its level. The longest decay among the sounding parts sets how long
// DrumInstrument renders, at seven times that decay.
DrumPatch
kickDrum()
{
    DrumPatch patch;
    patch.bodyStartHz = 160.0;
    patch.bodyEndHz = 48.0;
    patch.bodySweepS = 0.035;
    patch.bodyDecayS = 0.16;
    patch.bodyLevel = 1.0f;
    patch.clickLevel = 0.5f;
    patch.noiseLevel = 0.08f;
    patch.noiseDecayS = 0.008;
    patch.noiseFilter = FilterMode::LowPass;
    patch.noiseCutoffHz = 3000.0;
    patch.drive = 0.6f;
    return patch;
}

// The noise outlasts the body, 0.11 s against 0.06 s, so the pitched part is heard mainly at the
// start.
DrumPatch
snareDrum()
{
    DrumPatch patch;
    patch.bodyStartHz = 260.0;
    patch.bodyEndHz = 180.0;
    patch.bodySweepS = 0.02;
    patch.bodyDecayS = 0.06;
    patch.bodyLevel = 0.55f;
    patch.noiseLevel = 0.75f;
    patch.noiseDecayS = 0.11;
    patch.noiseFilter = FilterMode::BandPass;
    patch.noiseCutoffHz = 3200.0;
    patch.noiseResonance = 0.6;
    patch.clickLevel = 0.2f;
    return patch;
}

DrumPatch
handClap()
{
    DrumPatch patch;
    patch.noiseLevel = 1.0f;
    patch.noiseDecayS = 0.09;
    patch.noiseFilter = FilterMode::BandPass;
    patch.noiseCutoffHz = 1400.0;
    patch.noiseResonance = 1.2;
    // Bursts start at 0, 9, 18 and 27 ms, and only the last uses noiseDecayS.
    patch.noiseBursts = 4;
    patch.burstGapS = 0.009;
    return patch;
}

DrumPatch
closedHat()
{
    DrumPatch patch;
    patch.noiseLevel = 0.5f;
    patch.noiseDecayS = 0.025;
    patch.noiseFilter = FilterMode::HighPass;
    patch.noiseCutoffHz = 8000.0;
    patch.metalLevel = 0.45f;
    patch.metalHz = 420.0;
    patch.metalDecayS = 0.02;
    return patch;
}

DrumPatch
openHat()
{
    // Starts from the closed hat so both share one tone; retuning that one retunes this one too.
    DrumPatch patch = closedHat();
    patch.noiseDecayS = 0.16;
    patch.metalDecayS = 0.14;
    return patch;
}

DrumPatch
shaker()
{
    DrumPatch patch;
    patch.noiseLevel = 0.6f;
    patch.noiseDecayS = 0.035;
    patch.noiseFilter = FilterMode::BandPass;
    patch.noiseCutoffHz = 6500.0;
    patch.noiseResonance = 0.8;
    return patch;
}

DrumPatch
tomDrum()
{
    DrumPatch patch;
    patch.bodyStartHz = 180.0;
    patch.bodyEndHz = 110.0;
    patch.bodySweepS = 0.06;
    patch.bodyDecayS = 0.22;
    patch.bodyLevel = 1.0f;
    patch.noiseLevel = 0.15f;
    patch.noiseDecayS = 0.05;
    patch.noiseFilter = FilterMode::LowPass;
    patch.noiseCutoffHz = 2500.0;
    patch.clickLevel = 0.2f;
    return patch;
}

DrumPatch
crashCymbal()
{
    DrumPatch patch;
    patch.noiseLevel = 0.6f;
    // Seven times 0.6 s is 4.2 s, so the renderer's 4 s limit ends this sound.
    patch.noiseDecayS = 0.6;
    patch.noiseFilter = FilterMode::HighPass;
    patch.noiseCutoffHz = 5000.0;
    patch.metalLevel = 0.5f;
    patch.metalHz = 330.0;
    patch.metalDecayS = 0.5;
    return patch;
}

DrumPatch
metalTick()
{
    DrumPatch patch;
    patch.metalLevel = 0.9f;
    // The metal high pass sits at four times this, 3600 Hz.
    patch.metalHz = 900.0;
    patch.metalDecayS = 0.025;
    patch.noiseLevel = 0.3f;
    patch.noiseDecayS = 0.01;
    patch.noiseFilter = FilterMode::BandPass;
    patch.noiseCutoffHz = 4000.0;
    patch.clickLevel = 0.3f;
    return patch;
}

} // namespace datagen::sound
