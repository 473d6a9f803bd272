// The panel's figures from the five entry texts: the worked example end to end, and Calcola's
// messages passed on unchanged.
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Panel;

TEST(Analyse, TheWorkedExample) {
    const auto answer = analysis::Analyse({u"20", u"100", u"1000", u"1E-8", u"1E-8"});
    ASSERT_TRUE(std::holds_alternative<Panel>(answer));
    const Panel& p = std::get<Panel>(answer);
    EXPECT_EQ(p.asked.A, 20);
    EXPECT_EQ(p.asked.Q, 10);
    EXPECT_NEAR(p.asked.gain, 10, 1e-14);
    EXPECT_NEAR(p.computed.R1, 15915.494, 1e-3);
    EXPECT_NEAR(p.computed.R2, 837.658, 1e-3);
    EXPECT_NEAR(p.computed.R3, 318309.886, 1e-3);
    EXPECT_NEAR(p.ideal.fo, 1000, 1e-6);
    EXPECT_NEAR(p.ideal.B, 100, 1e-7);
    EXPECT_NEAR(p.ideal.gainDb, 20, 1e-12);

    // E24: 16 kΩ, 820 Ω, 330 kΩ, and the capacitors as they are.
    const double series[] = {16000, 820, 330000, 1e-8, 1e-8};
    const double deviations[] = {0.53096, -2.10797, 3.67256, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.standard[i].nearest.value, series[i]) << analysis::PartNames[i];
        EXPECT_NEAR(p.standard[i].deviationPercent, deviations[i], 1e-5) << analysis::PartNames[i];
    }
    EXPECT_EQ(p.series.R1, 16000);
    EXPECT_EQ(p.series.R3, 330000);
    EXPECT_NEAR(p.withSeries.fo, 991.99444, 1e-5);
    EXPECT_NEAR(p.withSeries.B, 96.45754, 1e-5);
    EXPECT_NEAR(p.withSeries.Q, 10.28426, 1e-5);
    EXPECT_NEAR(p.withSeries.gainDb, 20.26728, 1e-5);
    EXPECT_NEAR(p.seriesDeviation.fo, -0.80056, 1e-5);
    EXPECT_NEAR(p.seriesDeviation.B, -3.54246, 1e-5);
    EXPECT_NEAR(p.seriesDeviation.Q, 2.84260, 1e-5);
    EXPECT_NEAR(p.seriesDeviation.gainDb, 20 * std::log10(1.03125), 1e-9);  // 3.125 % up

    EXPECT_DOUBLE_EQ(p.opAmp.gbw1, analysis::GbwNeeded(p.series, 0.01));
    EXPECT_DOUBLE_EQ(p.opAmp.gbw5, analysis::GbwNeeded(p.series, 0.05));
    EXPECT_NEAR(p.opAmp.noiseGain, 1 + 2 * p.withSeries.Q * p.withSeries.Q, 1e-9);
    EXPECT_NEAR(p.opAmp.slewRate, 2 * 3.141592653589793 * p.withSeries.fo, 1e-9);
    EXPECT_EQ(p.monteCarlo.runs, 10000);
    EXPECT_EQ(p.netlist, analysis::Netlist(p.series));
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
    EXPECT_NEAR(p.opAmp.slewRate, 5 * 2 * 3.141592653589793 * p.withSeries.fo, 1e-9);
    const analysis::Spread w = analysis::WorstCase(p.series, {0.001, 0.02});
    EXPECT_EQ(p.worstCase.fo.min, w.fo.min);
    EXPECT_EQ(p.netlist,
              analysis::Netlist(p.series, {analysis::SinglePole(2e6),
                                           analysis::SpiceDialect::LTspice}));
}

TEST(Analyse, AnswersCalcolasMessage) {
    const struct {
        analysis::Request request;
        std::u16string message;
    } cases[] = {
        {{u"", u"100", u"1000", u"1E-8", u"1E-8"},
         u"Hai dimenticato di scrivere il guadagno di centro banda A in dB"},
        {{u"40", u"1000", u"1000", u"1E-8", u"1E-8"},
         u"Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe"},
        {{u"20", u"100", u"1000", u"1x", u"1E-8"},
         u"Errore di inserimento dati per C1. Puoi scrivere soltanto numeri razionali con il "
         u"punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
    };
    for (const auto& c : cases) {
        const auto answer = analysis::Analyse(c.request);
        ASSERT_TRUE(std::holds_alternative<design::Message>(answer));
        EXPECT_EQ(std::get<design::Message>(answer).text, c.message);
    }
}

}  // namespace
