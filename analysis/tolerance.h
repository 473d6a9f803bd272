// What the parts' tolerances do to fo, B and the centre gain: analytic sensitivities, the 32
// worst-case corners and a Monte Carlo spread with a fixed seed, the same on every platform.
#pragma once

#include "analysis/circuit.h"

#include <array>
#include <cstdint>

namespace analysis {

// Tolerances as fractions (0.01 for 1 %), one for the three resistors, one for the capacitors.
struct Tolerances {
    double resistor = 0.01;
    double capacitor = 0.05;
};

// Relative sensitivities S = (x/y)·∂y/∂x of fo, Q and the centre gain (linear) to R1, R2, R3,
// C1, C2, in that order: a part 1 % up moves the figure by about S %.
struct Sensitivities {
    std::array<double, 5> fo, Q, gain;
};
Sensitivities SensitivitiesOf(const Parts& parts);

// The five parts at the corner numbered mask: bit 0 for R1 … bit 4 for C2, set for the part at
// its value plus its tolerance, clear for minus.
Parts Corner(const Parts& parts, const Tolerances& tolerances, unsigned mask);

struct Range {
    double min, max;
};

// fo [Hz], B [Hz] and the centre gain, linear and in dB, over a set of circuits.
struct Spread {
    Range fo, B, gain, gainDb;
};

// Over the 32 corners.
Spread WorstCase(const Parts& parts, const Tolerances& tolerances);

// Every part drawn uniformly within its tolerance, runs times, from a splitmix64 generator
// started at seed: the whole range of the runs, and the 95 % interval between the 2.5 % and
// 97.5 % quantiles (linear between the two nearest runs once sorted).
struct MonteCarloSpread {
    Spread all, interval95;
    int runs;
};

inline constexpr std::uint64_t MonteCarloSeed = 0x50415353414241ull;  // "PASSABA"
MonteCarloSpread MonteCarlo(const Parts& parts, const Tolerances& tolerances, int runs = 10000,
                            std::uint64_t seed = MonteCarloSeed);

}  // namespace analysis
