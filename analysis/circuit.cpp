// H(s) of the multiple-feedback band-pass from its nodes, and the figures of its response:
// closed forms for the ideal op-amp, a search on |H(jω)| for the single-pole model.
//
// Nodes: vi the input, vx the node of R1, R2, C1, C2, vn the inverting input, vo the output;
// G1..G3 = 1/R1..1/R3, Y = G1 + G2 + s(C1 + C2). The op-amp gives vo = −A(s)·vn, so vn = −k·vo
// with k = 1/A(s) (k = 0 for the ideal op-amp, which holds vn at ground).
//   inverting input:  sC2(vx − vn) = G3(vn − vo)
//   node:             G1(vi − vx) = G2·vx + sC1(vx − vo) + sC2(vx − vn)
// The first gives vx = −vo·(G3 + k(G3 + sC2))/(sC2); put into the second and multiplied by sC2:
//   H = vo/vi = −sC2·G1 / (D0 + k·F),  D0 = G3·Y + s²C1C2,  F = (G3 + sC2)·Y − s²C2².
// With k = 0, above and below divided by C1C2: −(s/(R1C1)) / (s² + s(C1+C2)/(R3C1C2) +
// (1/R1 + 1/R2)/(R3C1C2)). F/D0 is the noise gain 1/β (vo/vn with vi grounded), so
// H = H_ideal / (1 + (1/β)/A(s)); for the single-pole model k = 1/A0 + s/(2π·GBW).
#include "analysis/circuit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace analysis {
namespace {

constexpr double twoPi = 2 * Pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

thread_local std::uint64_t evaluations = 0;

struct Terms {
    std::complex<double> numerator, d0, f;
};

// The terms times R3², in quantities without units: gi = R3/Ri and ci = ω·(Ci·R3). H and the
// noise gain are ratios of them, so the scale of the parts (1E-300 F, 1E300 Ω) never reaches
// the products, which stay near 1, Q and Q².
Terms TermsAt(const Parts& p, double f) {
    ++evaluations;
    const double w = twoPi * f;
    const double g1 = p.R3 / p.R1, g2 = p.R3 / p.R2;
    const double c1 = w * (p.C1 * p.R3), c2 = w * (p.C2 * p.R3);
    const std::complex<double> y(g1 + g2, c1 + c2);
    return {std::complex<double>(0, -c2 * g1), y - c1 * c2,
            std::complex<double>(1, c2) * y + c2 * c2};
}

// The phase with the inversion counted as −180°, in (−360°, 0°].
double Phase(std::complex<double> h) { return std::arg(-h) * (180 / Pi) - 180; }

constexpr double invSqrt2 = 1 / std::numbers::sqrt2;

}  // namespace

std::uint64_t Evaluations() { return evaluations; }

std::complex<double> Transfer(const Parts& parts, double f, const OpAmp& opAmp) {
    const Terms t = TermsAt(parts, f);
    if (opAmp.Ideal())
        return t.numerator / t.d0;
    const std::complex<double> k(1 / opAmp.a0, f / opAmp.gbw);  // 1/A(j·2πf)
    return t.numerator / (t.d0 + k * t.f);
}

double Magnitude(const Parts& parts, double f, const OpAmp& opAmp) {
    return std::abs(Transfer(parts, f, opAmp));
}

double PhaseDegrees(const Parts& parts, double f, const OpAmp& opAmp) {
    return Phase(Transfer(parts, f, opAmp));
}

double NoiseGain(const Parts& parts, double f) {
    const Terms t = TermsAt(parts, f);
    return std::abs(t.f / t.d0);
}

Figures IdealFigures(const Parts& p) {
    const double rcc = p.R3 * p.C1 * p.C2;
    return {std::sqrt((1 / p.R1 + 1 / p.R2) / rcc) / twoPi, (p.C1 + p.C2) / rcc / twoPi,
            p.R3 * p.C2 / (p.R1 * (p.C1 + p.C2))};
}

Response IdealResponse(const Parts& p) {
    const auto [fo, B, gain] = IdealFigures(p);
    // fHigh·fLow = fo² and fHigh − fLow = B.
    const double half = B / 2;
    const double fHigh = std::sqrt(fo * fo + half * half) + half;
    return {fo, B, fo / B, gain, 20 * std::log10(gain), -180, fo * fo / fHigh, fHigh, fo};
}

Response NumericResponse(const Parts& parts, const OpAmp& opAmp) {
    const Response ideal = IdealResponse(parts);
    if (!std::isfinite(ideal.fo) || !(ideal.fo > 0) || !std::isfinite(ideal.Q) ||
        !(ideal.Q > 0))
        return {nan, nan, nan, nan, nan, nan, nan, nan, nan};
    // t = ln(f/fo) of the ideal fo, fine-grained where the band is; m(t) = |H|.
    const auto m = [&](double t) { return Magnitude(parts, ideal.fo * std::exp(t), opAmp); };
    const double reach = 12 * std::numbers::ln10;

    // |H|² = w·k/P(w) with w = ω² and P = |denominator|², a cubic in w (a quadratic for the
    // ideal op-amp) with P(0) > 0 and a leading coefficient > 0. d(P/w)/dw has the sign of
    // 2p3·w³ + p2·w² − p0, one change of sign whatever p2: |H| has one peak, rises to it and
    // falls after it. So a golden-section search over the whole reach finds the peak, however
    // narrow, and each flank is monotonic for a bisection: the work does not grow with Q.
    constexpr double invPhi = 0.6180339887498949;  // (√5 − 1)/2
    double a = -reach, b = reach;
    double c = b - invPhi * (b - a), d = a + invPhi * (b - a);
    double mc = m(c), md = m(d);
    for (int i = 0; i < 120 && b - a > 1e-17 * std::max(std::abs(a), std::abs(b)); ++i) {
        if (mc > md) {
            b = d;
            d = c;
            md = mc;
            c = b - invPhi * (b - a);
            mc = m(c);
        } else {
            a = c;
            c = d;
            mc = md;
            d = a + invPhi * (b - a);
            md = m(d);
        }
    }
    double tPeak = mc > md ? c : d;
    double peak = std::max(mc, md);
    if (!std::isfinite(peak) || !(peak > 0))
        return {nan, nan, nan, nan, nan, nan, nan, nan, nan};
    const double level = peak * invSqrt2;

    // Between the peak and the end of the reach on each side, by bisection; NaN where |H|
    // stays above the level out to twelve decades from fo.
    const auto crossing = [&](double end) {
        if (!(m(end) < level))
            return nan;
        double inside = tPeak, outside = end;
        for (int i = 0; i < 100; ++i) {
            const double mid = (inside + outside) / 2;
            if (mid == inside || mid == outside)
                break;
            (m(mid) >= level ? inside : outside) = mid;
        }
        return (inside + outside) / 2;
    };
    const double tLow = crossing(-reach), tHigh = crossing(reach);
    // fHigh − fLow from expm1, without the cancellation of two frequencies near fo.
    const double B = ideal.fo * (std::expm1(tHigh) - std::expm1(tLow));
    const double fo = ideal.fo * std::exp((tLow + tHigh) / 2);
    return {fo, B, fo / B, peak, 20 * std::log10(peak), PhaseDegrees(parts, fo, opAmp),
            ideal.fo * std::exp(tLow), ideal.fo * std::exp(tHigh), ideal.fo * std::exp(tPeak)};
}

Response ResponseOf(const Parts& parts, const OpAmp& opAmp) {
    return opAmp.Ideal() ? IdealResponse(parts) : NumericResponse(parts, opAmp);
}

}  // namespace analysis
