// The op-amp: the GBW needed is the edge between a single-pole op-amp that keeps fo, B and A
// within the fraction and one that does not; noise gain and slew rate of the worked example.
#include "analysis/opamp.h"
#include "design/design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using analysis::Parts;

Parts PartsOf(double A, double B, double fo, double C1, double C2) {
    const auto r = std::get<design::Resistors>(design::DimensionResistors(A, B, fo, C1, C2));
    return {r.r1, r.r2, r.r3, C1, C2};
}

struct GbwCase {
    const char* name;
    Parts parts;
};

const GbwCase gbwCases[] = {
    {"worked example", PartsOf(20, 100, 1000, 1e-8, 1e-8)},
    {"C2 = 1.2 C1", PartsOf(20, 100, 1000, 1e-8, 1.2e-8)},
    {"Q 0.8 at 0 dB", PartsOf(0, 125, 100, 1e-7, 1e-7)},
    {"Q 2 at 100 kHz", PartsOf(6, 50000, 100000, 1e-10, 1e-10)},
    {"40 dB, Q 10", PartsOf(40, 1000, 10000, 1e-9, 1.2e-9)},
    {"the worked example's E24 parts", {16000, 820, 330000, 1e-8, 1e-8}},
};

TEST(GbwNeeded, IsTheEdgeOfTheFractionRoundedUpToThreeDigits) {
    for (const GbwCase& c : gbwCases) {
        for (const double fraction : {0.01, 0.05}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << fraction * 100 << " %");
            const double gbw = analysis::GbwNeeded(c.parts, fraction);
            ASSERT_TRUE(std::isfinite(gbw));
            EXPECT_LE(analysis::Deviation(c.parts, analysis::SinglePole(gbw)), fraction);
            EXPECT_GT(analysis::Deviation(c.parts, analysis::SinglePole(0.8 * gbw)), fraction);
            // Three significant digits, and one unit less in the third would not do.
            const double unit = std::pow(10.0, std::floor(std::log10(gbw)) - 2);
            EXPECT_NEAR(gbw / unit, std::round(gbw / unit), 1e-6);
            EXPECT_GT(analysis::Deviation(c.parts, analysis::SinglePole(gbw - 1.01 * unit)),
                      fraction);
        }
        EXPECT_GT(analysis::GbwNeeded(c.parts, 0.01), analysis::GbwNeeded(c.parts, 0.05));
    }
}

TEST(GbwNeeded, IsNaNWhenTheOpenLoopGainAloneMovesTheBandTooFar) {
    // Q 50 at 6 dB: a noise gain of about 5000 at fo against A0 = 1e5 moves A by some 5 %.
    const Parts p = PartsOf(6, 20, 1000, 1e-8, 1e-8);
    EXPECT_GT(analysis::NoiseGainAtFo(p), 5000);
    EXPECT_TRUE(std::isnan(analysis::GbwNeeded(p, 0.01)));
    // With an open-loop gain of 1e7 it can be done.
    EXPECT_TRUE(std::isfinite(analysis::GbwNeeded(p, 0.01, 1e7)));
}

TEST(OpAmpFigures, OfTheWorkedExample) {
    const Parts p = PartsOf(20, 100, 1000, 1e-8, 1e-8);
    // 1 + Q²·(C1 + C2)/C1 with Q = 10.
    EXPECT_NEAR(analysis::NoiseGainAtFo(p), 201, 1e-6);
    EXPECT_NEAR(analysis::SlewRate(1000, 1), 6283.185307179586, 1e-9);
    EXPECT_NEAR(analysis::SlewRate(1000, 2.5), 15707.963267948966, 1e-9);
    EXPECT_DOUBLE_EQ(analysis::GbwNeeded(p, 0.01), 1.65e6);
    EXPECT_DOUBLE_EQ(analysis::GbwNeeded(p, 0.05), 3.56e5);
}

TEST(Deviation, IsZeroForTheIdealOpAmpAndGrowsAsTheGbwFalls) {
    const Parts p = PartsOf(20, 100, 1000, 1e-8, 1e-8);
    EXPECT_NEAR(analysis::Deviation(p, analysis::IdealOpAmp), 0, 1e-15);
    double last = 0;
    for (const double gbw : {1e12, 1e9, 1e7, 1e6, 3e5}) {
        const double deviation = analysis::Deviation(p, analysis::SinglePole(gbw));
        EXPECT_GT(deviation, last) << gbw;
        last = deviation;
    }
}

}  // namespace
