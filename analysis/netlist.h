// A SPICE netlist of the circuit as built: its parts, the supply, the op-amp, one .ac sweep
// placed on the circuit's own band and .meas lines for the centre gain, the −3 dB points, the
// bandwidth and fo. Plain ASCII in a std::string (UTF-8), comments in Italian, numbers by
// std::to_chars.
#pragma once

#include "analysis/bench_circuit.h"

#include <string>

namespace analysis {

// ngspice and LTspice read the same circuit and sweep; their .meas lines name the magnitude
// differently (vm(out) and mag(V(out))).
enum class SpiceDialect { Ngspice, LTspice };

// The circuit's parts, supply sources and decoupling, the op-amp's model (ideal: a VCVS whose
// gain is the power of ten at or above 10⁶ times the noise gain at fo, so that fo, B and the
// gain move by less than 1e-6; else A0 with an RC pole at GBW/A0) and the package's unused
// op-amps as followers. Nodes as BenchCircuit names them; the single-pole model adds amp and
// pole. Part values are the shortest texts that read back as the same double ("16000",
// "1e-08"). The sweep lies on the response of the parts and op-amp written: for Q ≥ 5 at most
// 2001 linear points from max(fPeak − 5B, fPeak/100) to fPeak + 5B, one of them at the peak;
// below, 500 points a decade from fPeak/100 to 100·fPeak. The −3 dB level of the .meas lines
// is the peak gain over √2, to ten digits; on a single supply they measure the load.
std::string Netlist(const BenchCircuit& circuit, SpiceDialect dialect = SpiceDialect::Ngspice);

// The shortest text that reads back as the same double ("1e-08", "15915.494309189535").
std::string SpiceNumber(double value);

}  // namespace analysis
