// The netlist, line by line: a comment on what it holds, the source, the parts in the order of
// the schematic, the op-amp, the sweep and the measurements.
#include "analysis/netlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace analysis {

namespace {

// A number in the shortest text that reads back as the same value.
template <typename Number>
std::string Shortest(Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

}  // namespace

std::string SpiceNumber(double value) { return Shortest(value); }

std::string Netlist(const Parts& p, const NetlistOptions& options) {
    const Response r = ResponseOf(p, options.opAmp);
    const auto n = [](double value) { return SpiceNumber(value); };
    const bool ngspice = options.dialect == SpiceDialect::Ngspice;

    std::string text = "* Passa Banda: multiple-feedback band-pass, fo = " + n(r.fo) +
                       " Hz, B = " + n(r.B) + " Hz, A = " + n(r.gainDb) + " dB\n";
    text += "* in: source; mid: R1, R2, C1, C2; inv: inverting input; out: output\n";
    text += "Vin in 0 AC 1\n";
    text += "R1 in mid " + n(p.R1) + "\n";
    text += "R2 mid 0 " + n(p.R2) + "\n";
    text += "C1 mid out " + n(p.C1) + "\n";
    text += "C2 mid inv " + n(p.C2) + "\n";
    text += "R3 inv out " + n(p.R3) + "\n";
    if (options.opAmp.Ideal()) {
        text += "* ideal op-amp: gain 1e9, non-inverting input grounded\n";
        text += "Eopamp out 0 0 inv 1e9\n";
    } else {
        // A(s) = A0/(1 + s·A0/(2π·GBW)): the gain A0, then a pole of 1 Ω and A0/(2π·GBW) F.
        const double a0 = options.opAmp.a0;
        text += "* single-pole op-amp: A0 = " + n(a0) + ", GBW = " + n(options.opAmp.gbw) +
                " Hz, non-inverting input grounded\n";
        text += "Eamp amp 0 0 inv " + n(a0) + "\n";
        text += "Rpole amp pole 1\n";
        text += "Cpole pole 0 " + n(a0 / (2 * Pi * options.opAmp.gbw)) + "\n";
        text += "Eout out 0 pole 0 1\n";
    }

    // The .meas lines interpolate linearly between points: their error falls with the square
    // of the step in units of the band, so the points grow with Q.
    int points = options.pointsPerDecade;
    if (points <= 0) {
        const double wanted = std::max(250.0, std::ceil(500 * (std::isfinite(r.Q) ? r.Q : 1)));
        points = static_cast<int>(std::min(wanted, 1e6));
    }
    const double fStart = options.fStart > 0 ? options.fStart : r.fo / 100;
    const double fStop = options.fStop > 0 ? options.fStop : r.fo * 100;
    text += ".ac dec " + Shortest(points) + " " + n(fStart) + " " + n(fStop) + "\n";
    text += ".save v(out)\n";

    const std::string level = n(r.gain / std::numbers::sqrt2);
    const std::string magnitude = ngspice ? "vm(out)" : "mag(V(out))";
    const std::string ac = ngspice ? ".meas ac " : ".meas AC ";
    text += "* centre gain, the -3 dB points at gain/sqrt(2) = " + level + ", B and fo\n";
    text += ac + "gain MAX " + magnitude + "\n";
    text += ac + "flow WHEN " + magnitude + "=" + level + " RISE=1\n";
    text += ac + "fhigh WHEN " + magnitude + "=" + level + " FALL=1\n";
    text += ngspice ? ac + "bw PARAM='fhigh-flow'\n" : ac + "bw PARAM fhigh-flow\n";
    text += ngspice ? ac + "fo PARAM='sqrt(flow*fhigh)'\n" : ac + "fo PARAM sqrt(flow*fhigh)\n";
    text += ".end\n";
    return text;
}

}  // namespace analysis
