// The op-amp's figures. GbwNeeded walks down in GBW from where the single-pole model is surely
// good enough until it is not, then bisects on log GBW between the two last steps.
#include "analysis/opamp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace analysis {
namespace {

// Up to three significant digits, never below the value.
double CeilThreeDigits(double value) {
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
    double rounded = std::ceil(value / unit) * unit;
    if (rounded < value)
        rounded += unit;
    return rounded;
}

}  // namespace

double Deviation(const Parts& parts, const OpAmp& opAmp) {
    const Response ideal = IdealResponse(parts);
    const Response r = ResponseOf(parts, opAmp);
    const double moves[] = {r.fo / ideal.fo - 1, r.B / ideal.B - 1, r.gain / ideal.gain - 1};
    double largest = 0;
    for (const double move : moves) {
        if (!std::isfinite(move))
            return std::numeric_limits<double>::infinity();
        largest = std::max(largest, std::abs(move));
    }
    return largest;
}

double GbwNeeded(const Parts& parts, double fraction, double a0) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto deviation = [&](double gbw) { return Deviation(parts, OpAmp{gbw, a0}); };
    if (!(deviation(std::numeric_limits<double>::infinity()) <= fraction))
        return nan;
    const Response ideal = IdealResponse(parts);
    // The closed-loop error is about noise gain · fo / GBW: start well above that.
    double good = 100 * NoiseGainAtFo(parts) * ideal.fo / fraction;
    for (int i = 0; i < 6 && !(deviation(good) <= fraction); ++i)
        good *= 10;
    if (!(deviation(good) <= fraction))
        return nan;
    // Eight steps a decade, down to where it is not (within twelve decades: the error grows
    // as the GBW falls); the bound then to a millionth, some twenty halvings.
    const double factor = std::pow(10.0, 1.0 / 8);
    double bad = good / factor;
    for (int i = 0; i < 8 * 12 && deviation(bad) <= fraction; ++i) {
        good = bad;
        bad /= factor;
    }
    for (int i = 0; i < 30 && good / bad - 1 > 1e-6; ++i) {
        const double mid = std::sqrt(good * bad);
        (deviation(mid) <= fraction ? good : bad) = mid;
    }
    return CeilThreeDigits(good);
}

double NoiseGainAtFo(const Parts& parts) { return NoiseGain(parts, IdealResponse(parts).fo); }

double SlewRate(double fo, double vPeak) { return 2 * Pi * fo * vPeak; }

}  // namespace analysis
