// The circuit's supply: dual ±V around ground, or a single V with the circuit biased at half of
// it. On one supply the non-inverting input sits at V/2 on a divider of two equal resistors,
// decoupled by a capacitor, and the output, at V/2 as well, reaches its load through a
// coupling capacitor; C1 and C2 block the DC of the middle node.
#pragma once

#include "analysis/circuit.h"
#include "analysis/standard_values.h"

namespace analysis {

// What the model takes where the datasheets give no figure: how close to each supply rail the
// output swings.
inline constexpr double ModelSwingFromRailV = 1.5;

struct Supply {
    enum class Kind { Dual, Single } kind = Kind::Dual;
    double volts = 12;
    double Total() const { return kind == Kind::Dual ? 2 * volts : volts; }
    // The output's quiescent level against ground.
    double Quiescent() const { return kind == Kind::Dual ? 0 : volts / 2; }
    // The largest output peak around the quiescent level.
    double Headroom() const { return Total() / 2 - ModelSwingFromRailV; }
};

inline constexpr double DualDefaultVolts = 12;
inline constexpr double SingleDefaultVolts = 9;
inline constexpr double DefaultLoad = 10e3;

// The parts one supply adds, the circuit's nodes: vcc the supply, ref the non-inverting input,
// out the op-amp's output, load the load's end.
struct SingleSupplyParts {
    double Rb;      // each of the divider's two resistors: vcc–ref and ref–0
    double Cb;      // ref–0
    double Co;      // out–load
    double load;    // load–0, the load stated
    double biasCorner;     // Hz, of Cb with the two Rb in parallel
    double biasCornerMax;  // Hz, fo / (10 · noise gain at fo)
    double outputCorner;   // Hz, of Co into the load
    // |v(out)| at fo for 1 V on the supply: the divider's half, filtered by Rb/2 and Cb, then
    // the noise gain.
    double rejection;
};

// The resistor series value nearest 2·R3, no more than 1 MΩ; the capacitors the first value of
// E6 at or above what their corners ask (fo/(10·noise gain) and fo/100 into the load).
SingleSupplyParts SingleSupplyPartsOf(const Parts& parts, Series series, double load);

// The lowest of the usual ratings, 16 to 100 V, at or above the whole supply; NaN above them.
double CapacitorRatingFor(const Supply& supply);

}  // namespace analysis
