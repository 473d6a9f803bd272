// Sensitivities from the closed forms of fo, Q and the gain; corners and Monte Carlo runs
// through IdealFigures, whose square root and four operations give the same bits everywhere.
#include "analysis/tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace analysis {
namespace {

// splitmix64: a 64-bit state stepped by a constant and mixed; its doubles are the top 53 bits.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    double Uniform() {  // [0, 1)
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

double Db(double gain) { return 20 * std::log10(gain); }

Range RangeOf(const std::vector<double>& sorted) { return {sorted.front(), sorted.back()}; }

// Linear between the two nearest order statistics: position p·(n − 1) in the sorted runs.
double Quantile(const std::vector<double>& sorted, double p) {
    const double position = p * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(position);
    if (below + 1 >= sorted.size())
        return sorted.back();
    const double weight = position - static_cast<double>(below);
    return sorted[below] + weight * (sorted[below + 1] - sorted[below]);
}

}  // namespace

Sensitivities SensitivitiesOf(const Parts& p) {
    // fo² ∝ (G1 + G2)/(R3·C1·C2); B ∝ (1/C1 + 1/C2)/R3; Q = fo/B; gain = R3·C2/(R1·(C1 + C2)).
    const double G1 = 1 / p.R1, G2 = 1 / p.R2;
    const double share1 = G1 / (G1 + G2), share2 = G2 / (G1 + G2);
    const double c1 = p.C1 / (p.C1 + p.C2), c2 = p.C2 / (p.C1 + p.C2);
    Sensitivities s;
    s.fo = {-share1 / 2, -share2 / 2, -0.5, -0.5, -0.5};
    // S(B): 0, 0, −1, −C2/(C1 + C2), −C1/(C1 + C2); S(Q) = S(fo) − S(B).
    s.Q = {-share1 / 2, -share2 / 2, 0.5, c2 - 0.5, c1 - 0.5};
    s.gain = {-1, 0, 1, -c1, c1};
    return s;
}

Parts Corner(const Parts& p, const Tolerances& t, unsigned mask) {
    const auto at = [mask](double value, double tolerance, unsigned bit) {
        return value * ((mask >> bit) & 1u ? 1 + tolerance : 1 - tolerance);
    };
    return {at(p.R1, t.resistor, 0), at(p.R2, t.resistor, 1), at(p.R3, t.resistor, 2),
            at(p.C1, t.capacitor, 3), at(p.C2, t.capacitor, 4)};
}

Spread WorstCase(const Parts& parts, const Tolerances& tolerances) {
    Figures low = IdealFigures(parts), high = low;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const Figures f = IdealFigures(Corner(parts, tolerances, mask));
        low = {std::min(low.fo, f.fo), std::min(low.B, f.B), std::min(low.gain, f.gain)};
        high = {std::max(high.fo, f.fo), std::max(high.B, f.B), std::max(high.gain, f.gain)};
    }
    return {{low.fo, high.fo}, {low.B, high.B}, {low.gain, high.gain},
            {Db(low.gain), Db(high.gain)}};
}

MonteCarloSpread MonteCarlo(const Parts& p, const Tolerances& t, int runs, std::uint64_t seed) {
    runs = std::max(runs, 1);
    SplitMix64 random(seed);
    const auto draw = [&random](double value, double tolerance) {
        return value * (1 + tolerance * (2 * random.Uniform() - 1));
    };
    std::vector<double> fo(runs), B(runs), gain(runs);
    for (int i = 0; i < runs; ++i) {
        const Parts drawn{draw(p.R1, t.resistor), draw(p.R2, t.resistor),
                          draw(p.R3, t.resistor), draw(p.C1, t.capacitor),
                          draw(p.C2, t.capacitor)};
        const Figures f = IdealFigures(drawn);
        fo[i] = f.fo;
        B[i] = f.B;
        gain[i] = f.gain;
    }
    for (std::vector<double>* v : {&fo, &B, &gain})
        std::sort(v->begin(), v->end());
    const Range gainAll = RangeOf(gain);
    const Range gain95{Quantile(gain, 0.025), Quantile(gain, 0.975)};
    return {{RangeOf(fo), RangeOf(B), gainAll, {Db(gainAll.min), Db(gainAll.max)}},
            {{Quantile(fo, 0.025), Quantile(fo, 0.975)},
             {Quantile(B, 0.025), Quantile(B, 0.975)},
             gain95,
             {Db(gain95.min), Db(gain95.max)}},
            runs};
}

}  // namespace analysis
