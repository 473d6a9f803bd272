// The panel's figures from the five entry texts: the worked example end to end against values
// worked out by hand, and Calcola's messages (the table of messages) passed on unchanged.
#include "analysis/analysis.h"

#include "tests/window/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Panel;

bool Holds(const std::string& netlist, const std::string& line) {
    return netlist.find("\n" + line + "\n") != std::string::npos;
}

TEST(Analyse, TheWorkedExample) {
    const auto answer = analysis::Analyse({u"20", u"100", u"1000", u"1E-8", u"1E-8"});
    ASSERT_TRUE(std::holds_alternative<Panel>(answer));
    const Panel& p = std::get<Panel>(answer);

    // E24: 16 kΩ, 820 Ω, 330 kΩ, and the capacitors as they are.
    const double series[] = {16000, 820, 330000, 1e-8, 1e-8};
    const double deviations[] = {0.53096, -2.10797, 3.67256, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.standard[i].nearest.value, series[i]) << analysis::PartNames[i];
        EXPECT_NEAR(p.standard[i].deviationPercent, deviations[i], 1e-5) << analysis::PartNames[i];
    }
    EXPECT_EQ(p.series.R1, 16000);
    EXPECT_EQ(p.series.R3, 330000);

    // Each figure against its value worked out by hand, to the digits given.
    const struct {
        const char* name;
        double value, expected, within;
    } figures[] = {
        {"asked A", p.asked.A, 20, 0},
        {"asked Q", p.asked.Q, 10, 0},
        {"asked gain", p.asked.gain, 10, 1e-14},
        {"R1", p.computed.R1, 15915.494, 1e-3},
        {"R2", p.computed.R2, 837.658, 1e-3},
        {"R3", p.computed.R3, 318309.886, 1e-3},
        {"ideal fo", p.ideal.fo, 1000, 1e-6},
        {"ideal B", p.ideal.B, 100, 1e-7},
        {"ideal gain", p.ideal.gainDb, 20, 1e-12},
        {"E24 fo", p.withSeries.fo, 991.99444, 1e-5},
        {"E24 B", p.withSeries.B, 96.45754, 1e-5},
        {"E24 Q", p.withSeries.Q, 10.28426, 1e-5},
        {"E24 gain", p.withSeries.gainDb, 20.26728, 1e-5},
        {"fo deviation", p.seriesDeviation.fo, -0.80056, 1e-5},
        {"B deviation", p.seriesDeviation.B, -3.54246, 1e-5},
        {"Q deviation", p.seriesDeviation.Q, 2.84260, 1e-5},
        {"A deviation in dB", p.seriesDeviation.gainDb, 20 * std::log10(1.03125), 1e-9},  // 3.125 % up
        // The GBW searched to three digits; noise gain 1 + 2·Q² and slew rate 2π·fo·1 V with
        // the E24 Q and fo.
        {"GBW within 1 %", p.opAmp.gbw1, 1.66e6, 0},
        {"GBW within 5 %", p.opAmp.gbw5, 362e3, 0},
        {"noise gain", p.opAmp.noiseGain, 212.53201, 1e-5},
        {"slew rate", p.opAmp.slewRate, 6232.8849, 1e-4},
        // Resistors at 1 %, capacitors at 5 %: the worst corners, and the Monte Carlo runs
        // inside them, their 95 % between 954 Hz and 1.03 kHz.
        {"worst fo min", p.worstCase.fo.min, 935.4026, 1e-4},
        {"worst fo max", p.worstCase.fo.max, 1054.7522, 1e-4},
        {"Monte Carlo fo min", p.monteCarlo.all.fo.min, 941.75, 0.5},
        {"Monte Carlo fo max", p.monteCarlo.all.fo.max, 1049.72, 0.5},
        {"95 % fo min", p.monteCarlo.interval95.fo.min, 954.3, 0.5},
        {"95 % fo max", p.monteCarlo.interval95.fo.max, 1032.6, 0.5},
    };
    for (const auto& f : figures)
        EXPECT_NEAR(f.value, f.expected, f.within) << f.name;

    // The netlist holds the E24 parts, not the computed ones, and the ideal op-amp.
    for (const char* line : {"R1 in mid 16000", "R2 mid 0 820", "R3 inv out 330000",
                             "C1 mid out 1e-08", "C2 mid inv 1e-08", "Eopamp out 0 0 inv 1e+09",
                             ".meas ac gain MAX vm(out)"})
        EXPECT_TRUE(Holds(p.netlist, line)) << line;
}

TEST(Analyse, TakesTheSeriesTolerancesAndAmplitudeItIsGiven) {
    analysis::Request request{u"20", u"100", u"1000", u"1E-8", u"1.2E-8"};
    request.options.series = analysis::Series::E96;
    request.options.tolerances = {0.001, 0.02};
    request.options.amplitude = 5;
    request.options.opAmp = analysis::SinglePole(2e6);
    request.options.dialect = analysis::SpiceDialect::LTspice;
    const Panel p = std::get<Panel>(analysis::Analyse(request));
    EXPECT_EQ(p.standard[0].nearest.value, 15800);  // E24 would give 16 kΩ
    // 15,8 kΩ, 750 Ω, 294 kΩ with the capacitors as typed: fo 1001.37 Hz.
    EXPECT_NEAR(p.withSeries.fo, 1001.3725, 1e-4);
    EXPECT_NEAR(p.opAmp.slewRate, 31459.05, 1e-2);  // 5 V at fo
    // Resistors at 0.1 %, capacitors at 2 %: fo between 980.76 Hz and 1022.83 Hz.
    EXPECT_NEAR(p.worstCase.fo.min, 980.7570, 1e-4);
    EXPECT_NEAR(p.worstCase.fo.max, 1022.8315, 1e-4);
    // The E96 resistors, C2 as typed, the single-pole op-amp of 2 MHz and LTspice's words.
    for (const char* line : {"R1 in mid 15800", "R2 mid 0 750", "R3 inv out 294000",
                             "C2 mid inv 1.2e-08",
                             "* U1 OPA1678 (SOIC-8), operazionale a un polo: A0 = 100000, "
                             "GBW = 2e+06 Hz, ingresso non invertente a massa",
                             ".meas AC gain MAX mag(V(out))"})
        EXPECT_TRUE(Holds(p.netlist, line)) << line;
}

// Calcola's rows of the table of messages: the panel answers the message the window shows.
TEST(Analyse, AnswersCalcolasMessage) {
    for (const expected::MessageCase& c : expected::Messages()) {
        if (c.button != "Command1")
            continue;
        SCOPED_TRACE(c.name);
        const std::u16string e[] = {cases::Utf16(c.entries[0]), cases::Utf16(c.entries[1]),
                                    cases::Utf16(c.entries[2]), cases::Utf16(c.entries[3]),
                                    cases::Utf16(c.entries[4])};
        const auto answer = analysis::Analyse({e[0], e[1], e[2], e[3], e[4]});
        ASSERT_TRUE(std::holds_alternative<design::Message>(answer));
        EXPECT_EQ(std::get<design::Message>(answer).text, cases::Utf16(c.text));
    }
}

}  // namespace
