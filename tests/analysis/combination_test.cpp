// BestCombinations: the worked example's best row, the bounds of the search space, one row per
// impedance scale, the rows in order, a target no practical resistor reaches, and over a fixed
// set of designs how much better the joint choice is than rounding each part alone.
#include "analysis/combination.h"
#include "design/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

namespace {

using analysis::BestCombinations;
using analysis::CombinationTarget;
using analysis::Series;

constexpr CombinationTarget WorkedExample{1000, 100, 10, 1e-8, 1e-8};

TEST(BestCombinations, FindsTheWorkedExamplesBestRow) {
    const auto search = BestCombinations(WorkedExample, Series::E24, Series::E6);
    ASSERT_TRUE(search.withinRange);
    ASSERT_EQ(search.best.size(), 5u);
    const auto& best = search.best.front();
    EXPECT_EQ(best.parts.R1, 16000);
    EXPECT_EQ(best.parts.R2, 1000);
    EXPECT_EQ(best.parts.R3, 390000);
    EXPECT_DOUBLE_EQ(best.parts.C1, 10e-9);
    EXPECT_DOUBLE_EQ(best.parts.C2, 6.8e-9);
    EXPECT_NEAR(best.foPercent, 0.74, 0.005);
    EXPECT_NEAR(best.bPercent, 0.82, 0.005);
    EXPECT_NEAR(best.gainDb, -0.12, 0.005);
    // The gain's −1.34 % is the worst of the three: better than rounding each part alone,
    // which moves B by −3.54 %.
    EXPECT_NEAR(best.worstPercent, 1.34, 0.005);
}

// Each row from the series and the space asked, scored by its own figures, best first, and no
// two rows the same circuit at another impedance scale.
TEST(BestCombinations, KeepsToTheSpaceAndOrdersItsRows) {
    const struct {
        const char* name;
        CombinationTarget target;
        Series resistors, capacitors;
    } cases[] = {
        {"worked example, E24 and E6", WorkedExample, Series::E24, Series::E6},
        {"worked example, E96 and E24", WorkedExample, Series::E96, Series::E24},
        {"Q 0.7, 50 Hz, 0 dB", {50, 50 / 0.7, 1, 1e-6, 2.2e-6}, Series::E12, Series::E12},
        {"Q 15, 20 kHz, 30 dB", {20e3, 20e3 / 15, 31.6, 1e-9, 1e-9}, Series::E24, Series::E6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto search = BestCombinations(c.target, c.resistors, c.capacitors);
        ASSERT_TRUE(search.withinRange);
        ASSERT_FALSE(search.best.empty());
        std::set<std::tuple<double, double, double, double, double>> scaleFree;
        double previous = 0;
        for (const auto& row : search.best) {
            const auto& p = row.parts;
            for (const double r : {p.R1, p.R2, p.R3}) {
                EXPECT_GE(r, 100);
                EXPECT_LE(r, 10e6);
            }
            for (const auto& [value, typed] : {std::pair{p.C1, c.target.C1}, {p.C2, c.target.C2}}) {
                EXPECT_GE(value, typed / 10 * (1 - 1e-12));
                EXPECT_LE(value, typed * 10 * (1 + 1e-12));
            }
            EXPECT_GE(p.C2 / p.C1, 1 / 3.0);
            EXPECT_LE(p.C2 / p.C1, 3);
            // Each value a member of its series.
            for (int i = 0; i < 5; ++i) {
                const auto decade = analysis::SeriesDecade(i < 3 ? c.resistors : c.capacitors);
                EXPECT_NE(std::find(decade.begin(), decade.end(), row.values[i].mantissa),
                          decade.end());
            }
            // The figures from |H(jω)| of the circuit itself: the peak at the centre.
            const double fo = c.target.fo * (1 + row.foPercent / 100);
            const double gain = c.target.gain * std::pow(10, row.gainDb / 20);
            EXPECT_NEAR(analysis::Magnitude(p, fo) / gain, 1, 1e-9);
            EXPECT_GT(analysis::Magnitude(p, fo), analysis::Magnitude(p, fo * 1.001));
            EXPECT_GT(analysis::Magnitude(p, fo), analysis::Magnitude(p, fo / 1.001));
            const double worst = std::max({std::abs(row.foPercent), std::abs(row.bPercent),
                                           std::abs(std::pow(10, row.gainDb / 20) - 1) * 100});
            EXPECT_NEAR(row.worstPercent, worst, 1e-9);
            EXPECT_GE(row.worstPercent, previous - 1e-7);
            previous = row.worstPercent;
            // Scaled to R1 = 1, the five values of another row would be these.
            const double k = p.R1;
            EXPECT_TRUE(scaleFree
                            .insert({std::round(p.R2 / k * 1e6), std::round(p.R3 / k * 1e6),
                                     std::round(p.C1 * k * 1e12), std::round(p.C2 * k * 1e12), 0})
                            .second);
        }
    }
}

TEST(BestCombinations, SearchesBeyondTheRangeWhenNothingFitsAndSaysSo) {
    // 1 Hz on picofarads needs resistors of teraohms.
    const auto search = BestCombinations({1, 0.1, 1, 1e-12, 1e-12}, Series::E24, Series::E6);
    EXPECT_FALSE(search.withinRange);
    ASSERT_FALSE(search.best.empty());
    EXPECT_GT(search.best.front().parts.R3, 10e6);
}

TEST(BestCombinations, GivesNoRowForATargetThatIsNoDesign) {
    const double inf = INFINITY, nan = NAN;
    const CombinationTarget targets[] = {
        {0, 100, 10, 1e-8, 1e-8},      {1000, -100, 10, 1e-8, 1e-8}, {1000, 100, 10, 0, 1e-8},
        {inf, 100, 10, 1e-8, 1e-8},    {1000, 100, nan, 1e-8, 1e-8},
        // Values the double range holds, whose resistors it does not.
        {1e300, 1e-300, 1, 1e-300, 1e-300}, {1e-300, 1e300, 1e300, 1e300, 1e300},
    };
    for (const auto& t : targets) {
        const auto search = BestCombinations(t, Series::E24, Series::E6);
        for (const auto& row : search.best) {
            EXPECT_TRUE(std::isfinite(row.worstPercent));
        }
        if (!(t.fo > 0 && t.B > 0 && t.C1 > 0) || !std::isfinite(t.fo) || std::isnan(t.gain)) {
            EXPECT_TRUE(search.best.empty());
        }
    }
}

// A fixed set of 1000 designs a user might ask (fo and Q log-uniform over 10 Hz–100 kHz and
// 0.5–15, A uniform over 0–30 dB, C1 = C2 = Dimensiona's C1, E24 resistors): the 95th
// percentile of the best row's worst deviation must be within a third of that of rounding
// each resistor to its nearest E24 value.
TEST(BestCombinations, BeatsNearestRoundingOverAThousandDesigns) {
    std::uint64_t state = 0x5eed2026u;
    const auto uniform = [&] {  // splitmix64, the same numbers on every platform
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1p-53;
    };
    std::vector<double> best, nearest;
    while (best.size() < 1000) {
        const double fo = 10 * std::pow(1e4, uniform());
        const double Q = 0.5 * std::pow(30.0, uniform());
        const double A = 30 * uniform();
        double C = 0;
        for (const auto& band : design::CapacitorBands)
            if (band.lower < fo && fo <= band.upper)
                C = band.c1;
        const auto resistors = design::DimensionResistors(A, fo / Q, fo, C, C);
        if (!std::holds_alternative<design::Resistors>(resistors))
            continue;
        const CombinationTarget target{fo, fo / Q, std::pow(10, A / 20), C, C};
        const auto& r = std::get<design::Resistors>(resistors);
        std::array<analysis::SeriesValue, 5> rounded;
        const double values[] = {r.r1, r.r2, r.r3, C, C};
        for (int i = 0; i < 5; ++i)
            rounded[i] = analysis::NearestStandard(values[i], i < 3 ? Series::E24 : Series::E6).nearest;
        nearest.push_back(analysis::Score(target, rounded).worstPercent);
        const auto search = BestCombinations(target, Series::E24, Series::E6);
        ASSERT_FALSE(search.best.empty());
        best.push_back(search.best.front().worstPercent);
    }
    const auto p95 = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() * 95 / 100];
    };
    const double bestP95 = p95(best), nearestP95 = p95(nearest);
    std::printf("95th percentile of the worst deviation over 1000 designs: best row %.2f %%, "
                "nearest rounding %.2f %%\n",
                bestP95, nearestP95);
    EXPECT_LE(bestP95, nearestP95 / 3);
}

}  // namespace
