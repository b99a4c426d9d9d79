// Seeded gradient noise and fractal sums of it.
#include "scenes/Noise.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace datagen {

namespace {

constexpr int GRADIENT_COUNT = 16;
// It is applied once, after the blend in valueWrapped, so value and fractal both receive the
// stretched range.
constexpr double NOISE_GAIN = 1.45; // stretches the raw range (about +-0.7) to about +-1

struct Gradient {
    double x;
    double y;
};

// Built once, thread-safely, on first use.
const std::array<Gradient, GRADIENT_COUNT>&
gradients()
{
    static const std::array<Gradient, GRADIENT_COUNT> table = [] {
        std::array<Gradient, GRADIENT_COUNT> directions{};
        for (int i = 0; i < GRADIENT_COUNT; ++i) {
            // The half step keeps directions off the axes: they start at 11.25 degrees and follow
            // every 22.5, each of unit length.
            double angle = 2.0 * 3.14159265358979323846 * (i + 0.5) / GRADIENT_COUNT;
            directions[static_cast<std::size_t>(i)] = Gradient{std::cos(angle), std::sin(angle)};
        }
        return directions;
    }();
    return table;
}

// Mixes seed and cell into one number, so a cell gets the same gradient on every call without a
// stored lattice. Going through uint32 avoids sign extension: -1 enters as 0xFFFFFFFF.
std::uint64_t
hashCell(std::uint64_t seed, int ix, int iy)
{
    std::uint64_t z = seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) * 0x9E3779B97F4A7C15ULL)
                      ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(iy)) * 0xC2B2AE3D27D4EB4FULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double
fade(double t)
{
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope and curvature at both ends, so
    // neighbouring cells join without visible creases.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

Noise::Noise(std::uint64_t seedValue, int period) : seed(seedValue), periodX(period) {}

double
Noise::gradientDot(int ix, int iy, double dx, double dy) const
{
    const Gradient& g = gradients()[hashCell(seed, ix, iy) % GRADIENT_COUNT];
    return g.x * dx + g.y * dy;
}

double
Noise::valueWrapped(double x, double y, int period) const
{
    // A plain cast would round toward zero; floor puts x = -0.25 in cell -1 with dx = 0.75.
    double fx = std::floor(x);
    double fy = std::floor(y);
    int ix = static_cast<int>(fx);
    int iy = static_cast<int>(fy);
    double dx = x - fx;
    double dy = y - fy;
    int ix1 = ix + 1;
    if (period > 0) {
        // The remainder of a negative number is negative in C++, hence the second step: with
        // period 8, cell -1 becomes 7 and its right neighbour 0. Only the lattice index wraps, dx
        // stays as it is.
        ix = ((ix % period) + period) % period;
        ix1 = ((ix1 % period) + period) % period;
    }
    double n00 = gradientDot(ix, iy, dx, dy);
    double n10 = gradientDot(ix1, iy, dx - 1.0, dy);
    double n01 = gradientDot(ix, iy + 1, dx, dy - 1.0);
    double n11 = gradientDot(ix1, iy + 1, dx - 1.0, dy - 1.0);
    double u = fade(dx);
    double v = fade(dy);
    double top = n00 + (n10 - n00) * u;
    double bottom = n01 + (n11 - n01) * u;
    return (top + (bottom - top) * v) * NOISE_GAIN;
}

double
Noise::value(double x, double y) const
{
    return valueWrapped(x, y, periodX);
}

double
Noise::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    int frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is offset so the lattice points of octaves never line up.
        sum += weight * valueWrapped(x * frequency + i * 17.31, y * frequency + i * 9.73,
                                     periodX > 0 ? periodX * frequency : 0);
        // Dividing by the summed weights keeps the range independent of the octave count, for
        // example 1.75 for three octaves. At least one octave is needed, or the result is 0/0.
        total += weight;
        weight *= 0.5;
        // The period passed above grows with the frequency, so all octaves repeat at the same x:
        // period 4 wraps the third octave after 16 cells.
        frequency *= 2;
    }
    return sum / total * 1.35;
}

double
smoothStep(double edge0, double edge1, double x)
{
    // The edges must differ. Passing them in falling order gives a falling ramp: edges 1 and 0
    // with x = 0.25 give t = 0.75 and about 0.84.
    double t = clampUnit((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double
clampUnit(double x)
{
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

} // namespace datagen
