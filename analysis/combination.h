// Standard parts that still meet the design, chosen together: C1 and C2 from a capacitor series
// around the values typed, R1, R2, R3 from a resistor series around the exact resistors of each
// pair, scored by the worst relative deviation of fo, B and the centre gain from what was asked.
#pragma once

#include "analysis/circuit.h"
#include "analysis/standard_values.h"

#include <array>
#include <vector>

namespace analysis {

// What the combination is asked to give: fo [Hz], B [Hz], the linear centre gain, and the
// capacitors typed [F], the hint of the size wanted.
struct CombinationTarget {
    double fo, B, gain, C1, C2;
};

// One combination: its five series values in the order R1, R2, R3, C1, C2, the circuit they
// build, and how far it lands from the target: fo and B in %, the gain in dB, the worst of the
// three relative deviations in %.
struct Combination {
    std::array<SeriesValue, 5> values;
    Parts parts;
    double foPercent, bPercent, gainDb, worstPercent;
};

struct CombinationSearch {
    std::vector<Combination> best;  // at most the count asked, best first
    // False when no combination keeps every resistor within 100 Ω–10 MΩ, so that the rows
    // were searched without that range.
    bool withinRange = true;
};

// The resistors' practical range of the search, and the narrower one preferred among ties.
inline constexpr double SearchRMin = 100, SearchRMax = 10e6;
inline constexpr double PreferredRMin = 1e3, PreferredRMax = 1e6;

// The best combinations: each capacitor from `capacitors` within a decade either side of the
// typed value, with 1/3 ≤ C2/C1 ≤ 3; for each pair the series values below, at and above each
// exact resistor. Scores within 1e-9 tie; ties go to fewer distinct values, then to more
// resistors inside 1 kΩ–1 MΩ. Combinations that differ only by one impedance scale (every
// resistor ×10ⁿ, every capacitor ×10⁻ⁿ) count once. Bounded work whatever the target: 27
// closed-form evaluations for each pair, at most 49 × 49 pairs (E24 capacitors). No rows for a
// target that is not positive and finite.
CombinationSearch BestCombinations(const CombinationTarget& target, Series resistors,
                                   Series capacitors, int count = 5);

// The same scoring for parts already chosen.
Combination Score(const CombinationTarget& target, const std::array<SeriesValue, 5>& values);

}  // namespace analysis
