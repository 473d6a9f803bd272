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

#include <cmath>
#include <limits>
#include <numbers>

namespace analysis {
namespace {

constexpr double twoPi = 2 * Pi;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Terms {
    std::complex<double> numerator, d0, f;
};

Terms TermsAt(const Parts& p, double f) {
    const double w = twoPi * f;
    const std::complex<double> s(0, w);
    const double G1 = 1 / p.R1, G2 = 1 / p.R2, G3 = 1 / p.R3;
    const std::complex<double> Y(G1 + G2, w * (p.C1 + p.C2));
    const double s2 = -w * w;  // s² on the imaginary axis
    return {-s * (p.C2 * G1), G3 * Y + s2 * p.C1 * p.C2, (G3 + s * p.C2) * Y - s2 * p.C2 * p.C2};
}

// The phase with the inversion counted as −180°, in (−360°, 0°].
double Phase(std::complex<double> h) { return std::arg(-h) * (180 / Pi) - 180; }

constexpr double invSqrt2 = 1 / std::numbers::sqrt2;

}  // namespace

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
    // x = ln f; m(x) = |H|.
    const auto m = [&](double x) { return Magnitude(parts, std::exp(x), opAmp); };
    const double x0 = std::log(ideal.fo);

    // Scan three decades either side of the ideal fo, a few samples within the ideal band:
    // the largest sample and its neighbours bracket the peak of a single-peaked response.
    const double step = std::min(0.01, 0.1 / ideal.Q);
    const int half = static_cast<int>(std::ceil(3 * std::numbers::ln10 / step));
    int best = -half;
    double bestValue = -1;
    for (int i = -half; i <= half; ++i) {
        const double v = m(x0 + i * step);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    if (!std::isfinite(bestValue) || bestValue <= 0)
        return {nan, nan, nan, nan, nan, nan, nan, nan, nan};

    // Golden-section search for the peak within the bracket.
    constexpr double invPhi = 0.6180339887498949;  // (√5 − 1)/2
    double a = x0 + (best - 1) * step, b = x0 + (best + 1) * step;
    double c = b - invPhi * (b - a), d = a + invPhi * (b - a);
    double mc = m(c), md = m(d);
    for (int i = 0; i < 200 && b - a > 1e-15 * std::max(1.0, std::abs(a)); ++i) {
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
    double xPeak = (a + b) / 2;
    double peak = m(xPeak);
    for (const double x : {a, b, c, d, x0 + best * step}) {
        const double v = m(x);
        if (v > peak) {
            peak = v;
            xPeak = x;
        }
    }
    const double level = peak * invSqrt2;

    // Walk out from the peak until |H| drops below the level, then bisect; beyond the scanned
    // decades the steps double, up to twelve decades from fo.
    const auto crossing = [&](double direction) {
        double inside = xPeak, span = step;
        double outside = xPeak + direction * span;
        while (m(outside) >= level) {
            inside = outside;
            if (std::abs(outside - x0) > 3 * std::numbers::ln10)
                span *= 2;
            outside += direction * span;
            if (std::abs(outside - x0) > 12 * std::numbers::ln10)
                return nan;
        }
        for (int i = 0; i < 200; ++i) {
            const double mid = (inside + outside) / 2;
            if (mid == inside || mid == outside)
                break;
            (m(mid) >= level ? inside : outside) = mid;
        }
        return std::exp((inside + outside) / 2);
    };
    const double fLow = crossing(-1), fHigh = crossing(+1);
    const double fo = std::sqrt(fLow * fHigh);
    const double B = fHigh - fLow;
    return {fo, B, fo / B, peak, 20 * std::log10(peak), PhaseDegrees(parts, fo, opAmp),
            fLow, fHigh, std::exp(xPeak)};
}

Response ResponseOf(const Parts& parts, const OpAmp& opAmp) {
    return opAmp.Ideal() ? IdealResponse(parts) : NumericResponse(parts, opAmp);
}

}  // namespace analysis
