// The circuit: H(s) against the schematic's node equations solved afresh, the closed forms
// against the design they came from, the numeric search against the closed forms, the phase
// and the noise gain.
#include "analysis/circuit.h"
#include "design/design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <variant>

namespace {

using analysis::OpAmp;
using analysis::Parts;
using Complex = std::complex<double>;

constexpr double twoPi = 2 * std::numbers::pi;

struct Design {
    double A, B, fo, C1, C2;
};

Parts PartsOf(const Design& d) {
    const auto r = std::get<design::Resistors>(design::DimensionResistors(d.A, d.B, d.fo, d.C1,
                                                                          d.C2));
    return {r.r1, r.r2, r.r3, d.C1, d.C2};
}

const Design designs[] = {
    {20, 100, 1000, 1e-8, 1e-8},      // the worked example
    {20, 100, 1000, 1e-8, 1.2e-8},
    {0, 1.25, 1, 1e-6, 1e-6},         // Q 0.8 at 1 Hz
    {40, 2000, 100000, 1e-10, 1.2e-10},
    {6, 20, 1000, 1e-8, 1e-8},        // Q 50
    {-6, 1000, 2000, 1e-8, 1e-8},     // Q 2, a loss at the centre
};

// The node equations of the schematic, solved by elimination: unknowns vx (the node), vn (the
// inverting input), vo; the op-amp gives vo = A·(0 − vn), A = infinity for vn = 0.
Complex NodalSolution(const Parts& p, double f, const OpAmp& op) {
    const Complex s(0, twoPi * f);
    const Complex vi = 1;
    const Complex g1 = 1 / p.R1, g2 = 1 / p.R2, g3 = 1 / p.R3, y1 = s * p.C1, y2 = s * p.C2;
    // vn = −vo/A = −k·vo.
    const Complex k = op.Ideal() ? Complex(0) : 1.0 / (op.a0 / (1.0 + s * op.a0 / (twoPi * op.gbw)));
    // Node:      (g1 + g2 + y1 + y2)·vx − y1·vo − y2·vn = g1·vi
    // Inverting: −y2·vx + (y2 + g3)·vn − g3·vo = 0
    // With vn = −k·vo, two equations in vx and vo; Cramer's rule.
    const Complex a11 = g1 + g2 + y1 + y2, a12 = -y1 + y2 * k;
    const Complex a21 = -y2, a22 = -(y2 + g3) * k - g3;
    const Complex det = a11 * a22 - a12 * a21;
    return -a21 * g1 * vi / det;
}

// The textbook form −(s/(R1·C1)) / (s² + s·(C1 + C2)/(R3·C1·C2) + (1/R1 + 1/R2)/(R3·C1·C2)).
Complex TextbookForm(const Parts& p, double f) {
    const Complex s(0, twoPi * f);
    const double rcc = p.R3 * p.C1 * p.C2;
    return -(s / (p.R1 * p.C1)) / (s * s + s * (p.C1 + p.C2) / rcc + (1 / p.R1 + 1 / p.R2) / rcc);
}

void ExpectClose(Complex actual, Complex expected, double relative) {
    EXPECT_LE(std::abs(actual - expected), relative * std::abs(expected))
        << actual << " against " << expected;
}

TEST(Transfer, IsTheSchematicsNodeEquationsSolved) {
    for (const Design& d : designs) {
        const Parts p = PartsOf(d);
        for (const OpAmp& op : {analysis::IdealOpAmp, analysis::SinglePole(1e6),
                                analysis::SinglePole(100 * d.fo)}) {
            for (const double ratio : {1e-3, 0.1, 0.9, 1.0, 1.05, 10.0, 1e3}) {
                SCOPED_TRACE(testing::Message() << "fo " << d.fo << " GBW " << op.gbw
                                                << " f/fo " << ratio);
                const double f = d.fo * ratio;
                ExpectClose(analysis::Transfer(p, f, op), NodalSolution(p, f, op), 1e-12);
                if (op.Ideal())
                    ExpectClose(analysis::Transfer(p, f, op), TextbookForm(p, f), 1e-12);
            }
        }
    }
}

TEST(IdealResponse, GivesBackTheWorkedExample) {
    const Parts p = PartsOf(designs[0]);
    const analysis::Response r = analysis::IdealResponse(p);
    // Calcola's π lies 4.1e-10 above the double nearest π: fo and B come back that much high.
    EXPECT_NEAR(r.fo, 1000, 1e-6);
    EXPECT_NEAR(r.B, 100, 1e-7);
    EXPECT_NEAR(r.Q, 10, 1e-12);
    EXPECT_NEAR(r.gain, 10, 1e-12);
    EXPECT_NEAR(r.gainDb, 20, 1e-12);
    EXPECT_EQ(r.phaseDegrees, -180);
    EXPECT_NEAR(r.fLow, 1000 * (std::sqrt(1 + 1 / 400.0) - 0.05), 1e-6);
    EXPECT_NEAR(r.fHigh, 1000 * (std::sqrt(1 + 1 / 400.0) + 0.05), 1e-6);
}

TEST(IdealResponse, IsWhatEachDesignAsked) {
    for (const Design& d : designs) {
        SCOPED_TRACE(testing::Message() << "A " << d.A << " B " << d.B << " fo " << d.fo);
        const analysis::Response r = analysis::IdealResponse(PartsOf(d));
        EXPECT_NEAR(r.fo / d.fo, 1, 1e-9);
        EXPECT_NEAR(r.B / d.B, 1, 1e-9);
        EXPECT_NEAR(r.gainDb, d.A, 1e-9);
        // |H| is the gain at fo and gain/√2 at the −3 dB points.
        const Parts p = PartsOf(d);
        EXPECT_NEAR(analysis::Magnitude(p, r.fo) / r.gain, 1, 1e-12);
        EXPECT_NEAR(analysis::Magnitude(p, r.fLow) * std::numbers::sqrt2 / r.gain, 1, 1e-12);
        EXPECT_NEAR(analysis::Magnitude(p, r.fHigh) * std::numbers::sqrt2 / r.gain, 1, 1e-12);
    }
}

TEST(NumericResponse, FindsTheClosedFormsWithTheIdealOpAmp) {
    for (const Design& d : designs) {
        SCOPED_TRACE(testing::Message() << "A " << d.A << " B " << d.B << " fo " << d.fo);
        const Parts p = PartsOf(d);
        const analysis::Response exact = analysis::IdealResponse(p);
        const analysis::Response found = analysis::NumericResponse(p, analysis::IdealOpAmp);
        EXPECT_NEAR(found.fo / exact.fo, 1, 1e-12);
        EXPECT_NEAR(found.B / exact.B, 1, 1e-11);
        EXPECT_NEAR(found.gain / exact.gain, 1, 1e-14);
        EXPECT_NEAR(found.fLow / exact.fLow, 1, 1e-12);
        EXPECT_NEAR(found.fHigh / exact.fHigh, 1, 1e-12);
        // The top of the peak is flat: its place is found to about the root of the precision.
        EXPECT_NEAR(found.fPeak / exact.fo, 1, 1e-7);
        EXPECT_NEAR(found.phaseDegrees, -180, 1e-9);
    }
}

TEST(NumericResponse, SinglePoleOpAmpLowersTheBandAndTheGain) {
    const Parts p = PartsOf(designs[0]);
    const analysis::Response ideal = analysis::IdealResponse(p);
    double lastDeviation = 1;
    // From a slow op-amp to one that is ideal but for its finite A0.
    for (const double gbw : {3e5, 1e6, 1e7, 1e8, 1e10}) {
        SCOPED_TRACE(gbw);
        const analysis::Response r = analysis::NumericResponse(p, analysis::SinglePole(gbw));
        EXPECT_LT(r.fo, ideal.fo);
        EXPECT_LT(r.fPeak, ideal.fo);
        EXPECT_LT(r.gain, ideal.gain);
        // |H| is gain/√2 at the −3 dB points found, and B is their distance.
        EXPECT_NEAR(analysis::Magnitude(p, r.fLow, analysis::SinglePole(gbw)) *
                        std::numbers::sqrt2 / r.gain, 1, 1e-12);
        EXPECT_NEAR(analysis::Magnitude(p, r.fHigh, analysis::SinglePole(gbw)) *
                        std::numbers::sqrt2 / r.gain, 1, 1e-12);
        EXPECT_NEAR(r.B / (r.fHigh - r.fLow), 1, 1e-12);
        EXPECT_NEAR(r.fo / std::sqrt(r.fLow * r.fHigh), 1, 1e-15);
        const double deviation = std::abs(r.fo / ideal.fo - 1);
        EXPECT_LT(deviation, lastDeviation);
        lastDeviation = deviation;
    }
    // With A0 and GBW beyond any real op-amp the response is the ideal one.
    const analysis::Response r = analysis::NumericResponse(p, OpAmp{1e30, 1e30});
    EXPECT_NEAR(r.fo / ideal.fo, 1, 1e-12);
    EXPECT_NEAR(r.B / ideal.B, 1, 1e-11);
    EXPECT_NEAR(r.gain / ideal.gain, 1, 1e-12);
}

TEST(NumericResponse, HasNoFiguresForPartsThatMakeNoFilter) {
    const Parts broken[] = {{0, 1, 1, 1, 1}, {1, 1, 1, 0, 1}, {std::nan(""), 1, 1, 1, 1},
                            {1, -1, 1, 1, 1}};
    for (const Parts& p : broken) {
        const analysis::Response r = analysis::NumericResponse(p, analysis::SinglePole(1e6));
        EXPECT_TRUE(std::isnan(r.fo) && std::isnan(r.B) && std::isnan(r.gain));
    }
}

TEST(PhaseDegrees, RunsFromMinus90ThroughMinus180ToMinus270) {
    for (const Design& d : designs) {
        const Parts p = PartsOf(d);
        const analysis::Response r = analysis::IdealResponse(p);
        EXPECT_NEAR(analysis::PhaseDegrees(p, r.fo), -180, 1e-9);
        EXPECT_NEAR(analysis::PhaseDegrees(p, r.fo * 1e-6), -90, 1e-3);
        EXPECT_NEAR(analysis::PhaseDegrees(p, r.fo * 1e6), -270, 1e-3);
        // At the −3 dB points the phase is 45° either side of the centre.
        EXPECT_NEAR(analysis::PhaseDegrees(p, r.fLow), -135, 1e-9);
        EXPECT_NEAR(analysis::PhaseDegrees(p, r.fHigh), -225, 1e-9);
    }
}

TEST(NoiseGain, IsOneFarFromFoAndOnePlusQSquaredTimesC1PlusC2OverC1AtFo) {
    for (const Design& d : designs) {
        const Parts p = PartsOf(d);
        const analysis::Response r = analysis::IdealResponse(p);
        const double Q = r.Q;
        EXPECT_NEAR(analysis::NoiseGain(p, r.fo) / (1 + Q * Q * (d.C1 + d.C2) / d.C1), 1, 1e-9);
        EXPECT_NEAR(analysis::NoiseGain(p, r.fo * 1e-7), 1, 1e-4);
        EXPECT_NEAR(analysis::NoiseGain(p, r.fo * 1e7), 1, 1e-4);
    }
}

}  // namespace
