// Seeded gradient noise and fractal sums of it, for painted skies, planet
// surfaces and rock textures.
#pragma once

#include <cstdint>

namespace datagen {

class Noise {
public:
    // periodX > 0 makes the pattern repeat every periodX units along x (at the
    // base octave), so a picture can wrap around seamlessly.
    explicit Noise(std::uint64_t seed, int periodX = 0);

    // Smooth noise in about [-1, 1]; lattice cells are one unit wide.
    double value(double x, double y) const;
    // Octaves of doubling frequency and halving weight, in about [-1, 1].
    double fractal(double x, double y, int octaves) const;

private:
    double valueWrapped(double x, double y, int period) const;
    double gradientDot(int ix, int iy, double dx, double dy) const;

    std::uint64_t seed;
    int periodX;
};

double smoothStep(double edge0, double edge1, double x);
double clampUnit(double x);

} // namespace datagen
