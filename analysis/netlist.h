// A SPICE netlist of the circuit: the five parts, an op-amp, one .ac sweep placed on the
// circuit's own band and .meas lines for the centre gain, the −3 dB points, the bandwidth and
// fo. Plain ASCII in a std::string (UTF-8), comments in Italian, numbers by std::to_chars.
#pragma once

#include "analysis/circuit.h"
#include "analysis/supply.h"


#include <string>

namespace analysis {

// ngspice and LTspice read the same circuit and sweep; their .meas lines name the magnitude
// differently (vm(out) and mag(V(out))).
enum class SpiceDialect { Ngspice, LTspice };

struct NetlistOptions {
    // Ideal: a VCVS whose gain is the power of ten at or above 10⁶ times the noise gain at fo,
    // so that fo, B and the gain move by less than 1e-6; else A0 with an RC pole at GBW/A0.
    OpAmp opAmp = IdealOpAmp;
    SpiceDialect dialect = SpiceDialect::Ngspice;
};

// Nodes: in (the source, 1 V AC), mid (R1, R2, C1, C2), inv (the inverting input), out; the
// single-pole model adds amp and pole, a single supply vcc, ref and load. Part values are the shortest texts that read back as
// the same double ("16000", "1e-08"). The sweep lies on the response of the parts and op-amp
// written: for Q ≥ 5 at most 2001 linear points from max(fPeak − 5B, fPeak/100) to
// fPeak + 5B, one of them at the peak; below, 500 points a decade from fPeak/100 to
// 100·fPeak. The −3 dB level of the .meas lines is the peak gain over √2, to ten digits.
std::string Netlist(const Parts& parts, const NetlistOptions& options = {});

// The circuit on a single supply of `volts`: its parts added, the op-amp's non-inverting input
// at ref, the measurements on the load.
std::string Netlist(const Parts& parts, const NetlistOptions& options,
                    const SingleSupplyParts& single, double volts);

// The shortest text that reads back as the same double ("1e-08", "15915.494309189535").
std::string SpiceNumber(double value);

}  // namespace analysis
