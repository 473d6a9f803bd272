// Tolerances: the analytic sensitivities against the closed forms nudged, the corners as the
// extremes of the 32 circuits, the Monte Carlo spread inside them, fixed from run to run.
#include "analysis/tolerance.h"
#include "design/design.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Parts;

Parts PartsOf(double A, double B, double fo, double C1, double C2) {
    const auto r = std::get<design::Resistors>(design::DimensionResistors(A, B, fo, C1, C2));
    return {r.r1, r.r2, r.r3, C1, C2};
}

const Parts designs[] = {
    PartsOf(20, 100, 1000, 1e-8, 1e-8),
    PartsOf(20, 100, 1000, 1e-8, 1.2e-8),
    PartsOf(0, 125, 100, 1e-7, 1e-7),
    PartsOf(40, 2000, 100000, 1e-10, 1.2e-10),
    {16000, 820, 330000, 1e-8, 1e-8},
};

double& PartAt(Parts& p, int i) {
    double* parts[] = {&p.R1, &p.R2, &p.R3, &p.C1, &p.C2};
    return *parts[i];
}

TEST(SensitivitiesOf, AreTheRelativeSlopesOfTheClosedForms) {
    for (const Parts& p : designs) {
        const analysis::Sensitivities s = analysis::SensitivitiesOf(p);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "R1 " << p.R1 << " part " << i);
            // Central differences of the logarithms: d ln y / d ln x.
            constexpr double h = 1e-6;
            Parts up = p, down = p;
            PartAt(up, i) *= 1 + h;
            PartAt(down, i) *= 1 - h;
            const analysis::Figures u = analysis::IdealFigures(up), d = analysis::IdealFigures(down);
            const double span = std::log((1 + h) / (1 - h));
            EXPECT_NEAR(s.fo[i], std::log(u.fo / d.fo) / span, 1e-8);
            EXPECT_NEAR(s.Q[i], std::log((u.fo / u.B) / (d.fo / d.B)) / span, 1e-8);
            EXPECT_NEAR(s.gain[i], std::log(u.gain / d.gain) / span, 1e-8);
        }
    }
}

TEST(SensitivitiesOf, OfTheWorkedExample) {
    const analysis::Sensitivities s = analysis::SensitivitiesOf(designs[0]);
    // G1/(G1 + G2) = Av·C1/(Q²·(C1 + C2)) = 10/200 for Q 10, Av 10, C1 = C2.
    const std::array<double, 5> fo = {-0.025, -0.475, -0.5, -0.5, -0.5};
    const std::array<double, 5> Q = {-0.025, -0.475, 0.5, 0, 0};
    const std::array<double, 5> gain = {-1, 0, 1, -0.5, 0.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(s.fo[i], fo[i], 1e-12) << i;
        EXPECT_NEAR(s.Q[i], Q[i], 1e-12) << i;
        EXPECT_NEAR(s.gain[i], gain[i], 1e-12) << i;
    }
}

TEST(WorstCase, IsTheExtremesOfTheCornersAroundTheNominal) {
    const analysis::Tolerances t{0.01, 0.05};
    for (const Parts& p : designs) {
        const analysis::Spread w = analysis::WorstCase(p, t);
        const analysis::Figures nominal = analysis::IdealFigures(p);
        EXPECT_LT(w.fo.min, nominal.fo);
        EXPECT_GT(w.fo.max, nominal.fo);
        EXPECT_LT(w.B.min, nominal.B);
        EXPECT_GT(w.B.max, nominal.B);
        EXPECT_LT(w.gain.min, nominal.gain);
        EXPECT_GT(w.gain.max, nominal.gain);
        EXPECT_DOUBLE_EQ(w.gainDb.max, 20 * std::log10(w.gain.max));
        // fo falls as every part grows: its extremes are the all-minus and all-plus corners.
        EXPECT_DOUBLE_EQ(w.fo.max, analysis::IdealFigures(analysis::Corner(p, t, 0)).fo);
        EXPECT_DOUBLE_EQ(w.fo.min, analysis::IdealFigures(analysis::Corner(p, t, 31)).fo);
        // The gain is highest with R1 and C1 low, R3 and C2 high (bits 2 and 4).
        EXPECT_DOUBLE_EQ(w.gain.max, analysis::IdealFigures(analysis::Corner(p, t, 0b10100)).gain);
    }
}

TEST(Corner, MovesEachPartByItsTolerance) {
    const Parts p{1000, 2000, 3000, 1e-8, 2e-8};
    const Parts c = analysis::Corner(p, {0.01, 0.05}, 0b01010);
    EXPECT_DOUBLE_EQ(c.R1, 990);
    EXPECT_DOUBLE_EQ(c.R2, 2020);
    EXPECT_DOUBLE_EQ(c.R3, 2970);
    EXPECT_DOUBLE_EQ(c.C1, 1.05e-8);
    EXPECT_DOUBLE_EQ(c.C2, 1.9e-8);
}

TEST(MonteCarlo, StaysInsideTheCornersWithTheIntervalInsideItsRange) {
    for (const analysis::Tolerances t : {analysis::Tolerances{}, analysis::Tolerances{0.05, 0.1},
                                         analysis::Tolerances{0.001, 0.01}}) {
        for (const Parts& p : designs) {
            const analysis::Spread w = analysis::WorstCase(p, t);
            const analysis::MonteCarloSpread m = analysis::MonteCarlo(p, t);
            EXPECT_EQ(m.runs, 10000);
            const auto inside = [](analysis::Range outer, analysis::Range inner) {
                EXPECT_LE(outer.min, inner.min);
                EXPECT_LT(inner.min, inner.max);
                EXPECT_LE(inner.max, outer.max);
            };
            inside(w.fo, m.all.fo);
            inside(w.B, m.all.B);
            inside(w.gain, m.all.gain);
            inside(m.all.fo, m.interval95.fo);
            inside(m.all.B, m.interval95.B);
            inside(m.all.gain, m.interval95.gain);
            // 10 000 uniform draws reach well into the corners' span but not to its ends.
            EXPECT_LT(m.all.fo.max - m.all.fo.min, w.fo.max - w.fo.min);
            EXPECT_GT(m.all.fo.max - m.all.fo.min, 0.7 * (w.fo.max - w.fo.min));
        }
    }
}

std::string Exact(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// Square roots and the four operations on the same draws: the same bits on every platform.
TEST(MonteCarlo, GivesTheSameFiguresOnEveryRun) {
    const analysis::MonteCarloSpread m = analysis::MonteCarlo(designs[0], {});
    const analysis::MonteCarloSpread again = analysis::MonteCarlo(designs[0], {});
    EXPECT_EQ(Exact(m.interval95.fo.min), Exact(again.interval95.fo.min));
    EXPECT_EQ(Exact(m.interval95.fo.min), "962.0247796909911");
    EXPECT_EQ(Exact(m.interval95.fo.max), "1040.8884792203078");
    EXPECT_EQ(Exact(m.interval95.B.min), "96.14830726713262");
    EXPECT_EQ(Exact(m.interval95.B.max), "104.16265514119804");
    EXPECT_EQ(Exact(m.interval95.gain.min), "9.584408606766802");
    EXPECT_EQ(Exact(m.interval95.gain.max), "10.424449261768496");
    EXPECT_EQ(Exact(m.all.fo.min), "949.3630126572842");
    // Another seed, other draws.
    const analysis::MonteCarloSpread other = analysis::MonteCarlo(designs[0], {}, 10000, 1);
    EXPECT_NE(other.interval95.fo.min, m.interval95.fo.min);
}

}  // namespace
