// A SPICE netlist of the circuit: the five parts, an op-amp, an .ac sweep on a log scale and
// .meas lines for the centre gain, the −3 dB points, the bandwidth and fo. Plain ASCII in a
// std::string (UTF-8), every number written by std::to_chars as the shortest text that reads
// back as the same double.
#pragma once

#include "analysis/circuit.h"

#include <string>

namespace analysis {

// ngspice and LTspice read the same circuit and sweep; their .meas lines name the magnitude
// differently (vm(out) and mag(V(out))).
enum class SpiceDialect { Ngspice, LTspice };

struct NetlistOptions {
    OpAmp opAmp = IdealOpAmp;  // ideal: a VCVS of gain 1e9; else A0 with an RC pole at GBW/A0
    SpiceDialect dialect = SpiceDialect::Ngspice;
    int pointsPerDecade = 0;   // 0: enough for .meas to within 1e-4 (about 500·Q, at least 250)
    double fStart = 0;         // Hz; 0: two decades below fo
    double fStop = 0;          // Hz; 0: two decades above fo
};

// Nodes: in (the source, 1 V AC), mid (R1, R2, C1, C2), inv (the inverting input), out; the
// single-pole model adds amp and pole. The −3 dB level of the .meas lines is the peak gain
// of the circuit's own response over √2, written as a number.
std::string Netlist(const Parts& parts, const NetlistOptions& options = {});

// The shortest text that reads back as the same double ("1e-08", "15915.494309189535").
std::string SpiceNumber(double value);

}  // namespace analysis
