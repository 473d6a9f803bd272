// What the circuit asks of its op-amp: the gain-bandwidth product for which a single-pole
// op-amp moves fo, B and A by at most a given fraction, the noise gain at fo and the slew rate.
#pragma once

#include "analysis/circuit.h"

namespace analysis {

// The largest relative move of fo, B and the peak gain (linear) of the circuit around the
// op-amp, from the ideal op-amp's: max(|fo'/fo − 1|, |B'/B − 1|, |A'/A − 1|).
double Deviation(const Parts& parts, const OpAmp& opAmp);

// The gain-bandwidth product [Hz] of the single-pole model (open-loop gain a0) from which on
// Deviation stays within fraction (0.01 for 1 %), rounded up to three significant digits.
// NaN when the open-loop gain alone moves a figure by more, however large the GBW.
double GbwNeeded(const Parts& parts, double fraction, double a0 = ModelA0);

// The noise gain 1/β at the circuit's fo (see NoiseGain); it is real there and equals
// 1 + Q²·(C1 + C2)/C1.
double NoiseGainAtFo(const Parts& parts);

// The slew rate [V/s] that a sine of amplitude vPeak [V] at fo [Hz] asks: 2π·fo·vPeak.
double SlewRate(double fo, double vPeak);

}  // namespace analysis
