// The circuit of the schematic as five part values: its transfer function H(s), the figures
// of its response (fo, B, Q, centre gain and phase), with an ideal op-amp in closed form and
// with a single-pole op-amp found numerically from |H(jω)|.
#pragma once

#include <complex>
#include <cstdint>
#include <numbers>

namespace analysis {

// π as the double nearest it. Calcola computes its resistors with a π of ten digits (design's
// CalcolaPi, 4.1e-10 above) and keeps the digits of its results; the analysis describes the
// circuit of the parts as they are, whatever π computed them, so the fo and B it finds lie
// that much (1.3e-10 relative) above those asked.
inline constexpr double Pi = std::numbers::pi;

// The five parts: R1 from the input to the node, R2 from the node to ground, C1 from the node
// to the output, C2 from the node to the inverting input, R3 from the inverting input to the
// output. Ω and F.
struct Parts {
    double R1, R2, R3, C1, C2;
};

// What the model takes where the datasheets give no figure: the open-loop gain at DC.
inline constexpr double ModelA0 = 1e5;

// The op-amp: ideal (gbw == 0), or the single-pole model A(s) = A0 / (1 + s·A0/(2π·GBW)).
struct OpAmp {
    double gbw = 0;  // Hz; 0 for the ideal op-amp
    double a0 = ModelA0;  // open-loop gain at DC
    bool Ideal() const { return gbw == 0; }
};

inline constexpr OpAmp IdealOpAmp{};
inline OpAmp SinglePole(double gbw) { return OpAmp{gbw, ModelA0}; }

// How many times this thread has evaluated H(jω) or the noise gain: what a search or a sweep
// costs, read before and after it.
std::uint64_t Evaluations();

// H(j·2π·f) of the circuit around the given op-amp.
std::complex<double> Transfer(const Parts& parts, double f, const OpAmp& opAmp = IdealOpAmp);

// |H| and the phase of H in degrees at f. The inversion counts as −180°: the ideal circuit's
// phase runs from −90° far below fo through −180° at fo to −270° far above it.
double Magnitude(const Parts& parts, double f, const OpAmp& opAmp = IdealOpAmp);
double PhaseDegrees(const Parts& parts, double f, const OpAmp& opAmp = IdealOpAmp);

// What the response does: fo is the geometric centre √(fLow·fHigh) of the −3 dB band, B its
// width fHigh − fLow, Q = fo/B, gain the largest |H| (at fPeak), gainDb = 20·log10(gain), and
// phaseDegrees the phase at fo. The −3 dB points lie at gain/√2. With the ideal op-amp fo is
// also the peak: fPeak == fo.
struct Response {
    double fo, B, Q, gain, gainDb, phaseDegrees;
    double fLow, fHigh, fPeak;
};

// fo [Hz], B [Hz] and the centre gain (linear) of the circuit with the ideal op-amp:
// fo = √((1/R1 + 1/R2)/(R3·C1·C2))/2π, B = (C1 + C2)/(R3·C1·C2)/2π, gain = R3·C2/(R1·(C1 + C2)).
// Square roots and the four operations only, so that every platform gives the same bits.
struct Figures {
    double fo, B, gain;
};
Figures IdealFigures(const Parts& parts);

// The ideal op-amp's response in closed form, from IdealFigures.
Response IdealResponse(const Parts& parts);

// The response found from |H(jω)| itself: the peak by a golden-section search on a log scale,
// the −3 dB points by bisection, a few hundred evaluations of H at any Q. With the ideal
// op-amp it gives IdealResponse. NaN figures where the response has no peak or no −3 dB point
// within 12 decades of fo.
Response NumericResponse(const Parts& parts, const OpAmp& opAmp);

// The closed form for the ideal op-amp, the numeric search for the single-pole model.
Response ResponseOf(const Parts& parts, const OpAmp& opAmp = IdealOpAmp);

// The op-amp's noise gain 1/β at f: the gain from the op-amp's input to its output with the
// filter's input grounded, |vo/v−| = |((G3 + sC2)·Y − s²C2²) / (G3·Y + s²C1C2)|.
double NoiseGain(const Parts& parts, double f);

}  // namespace analysis
