// The parts one supply adds, from the circuit's fo and its noise gain there.
#include "analysis/supply.h"

#include "analysis/opamp.h"

#include <cmath>
#include <limits>

namespace analysis {
namespace {

// The first E6 value at or above `value`.
double E6AtLeast(double value) {
    const StandardPart part = NearestStandard(value, Series::E6);
    // The nearest value on a log scale may lie below the request, and then its upper neighbour is
    // the first one above: 17 gives 15, so 22 is returned.
    return part.nearest.value >= value ? part.nearest.value : part.above.value;
}

}  // namespace

SingleSupplyParts SingleSupplyPartsOf(const Parts& parts, Series series, double load) {
    SingleSupplyParts s{};
    const StandardPart twiceR3 = NearestStandard(2 * parts.R3, series);
    s.Rb = twiceR3.nearest.value <= 1e6 ? twiceR3.nearest.value : 1e6;
    const double fo = IdealResponse(parts).fo;
    const double noiseGain = NoiseGainAtFo(parts);
    s.biasCornerMax = fo / (10 * noiseGain);
    // Rb/2 is the two equal resistors in parallel. Rounding Cb up can only lower the corner, so
    // biasCorner stays within biasCornerMax.
    s.Cb = E6AtLeast(1 / (2 * Pi * (s.Rb / 2) * s.biasCornerMax));
    s.biasCorner = 1 / (2 * Pi * (s.Rb / 2) * s.Cb);
    s.load = load;
    s.Co = E6AtLeast(1 / (2 * Pi * load * (fo / 100)));
    s.outputCorner = 1 / (2 * Pi * load * s.Co);
    const double ratio = fo / s.biasCorner;
    // First-order low-pass at fo. As the ratio is at least 10 · noise gain, the result stays below
    // 0.05, about −26 dB.
    s.rejection = 0.5 * noiseGain / std::sqrt(1 + ratio * ratio);
    return s;
}

double CapacitorRatingFor(const Supply& supply) {
    // Ratings must stay ascending, since the first match is returned: ±12 V totals 24 V and gives
    // 25 V.
    for (const double rating : {16.0, 25.0, 50.0, 63.0, 100.0})
        if (rating >= supply.Total())
            return rating;
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace analysis
