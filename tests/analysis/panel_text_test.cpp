// The panel's tables for the worked example, cell by cell, in E24 and E12; the summaries and
// the curves' names.
#include "analysis/panel_text.h"

#include "tests/analysis/worked_example.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

analysis::Panel Worked(const analysis::Request& request) {
    return std::get<analysis::Panel>(analysis::Analyse(request));
}

const analysis::Request worked{u"20", u"100", u"1000", u"1E-8", u"1E-8"};

TEST(PanelTexts, TheWorkedExampleInE24) {
    using expected::WorkedPanel;
    using expected::WorkedPanelLine;
    const analysis::PanelText t = analysis::PanelTexts(Worked(worked), u',');
    EXPECT_EQ(std::vector{t.parts.caption}, WorkedPanelLine("parts.caption"));
    EXPECT_EQ(t.parts.head, WorkedPanelLine("parts.head"));
    EXPECT_EQ(t.parts.rows, WorkedPanel("parts"));
    EXPECT_EQ(t.performance.rows, WorkedPanel("performance"));
    EXPECT_EQ(std::vector{t.opAmp.caption}, WorkedPanelLine("opAmp.caption"));
    EXPECT_EQ(t.opAmp.rows, WorkedPanel("opAmp"));
    EXPECT_EQ(t.opAmp.note, u"");  // no n.d. to explain
    EXPECT_EQ(std::vector{t.tolerances.caption}, WorkedPanelLine("tolerances.caption"));
    EXPECT_EQ(t.tolerances.rows, WorkedPanel("tolerances"));
    EXPECT_EQ(std::vector{t.tolerances.note}, WorkedPanelLine("tolerances.note"));
    EXPECT_EQ(t.sensitivities.head, WorkedPanelLine("sensitivities.head"));
    EXPECT_EQ(t.sensitivities.rows, WorkedPanel("sensitivities"));
    std::vector<std::vector<std::u16string>> summary;
    for (const std::u16string& line : t.summary)
        summary.push_back({line});
    EXPECT_EQ(summary, WorkedPanel("summary"));
}

TEST(PanelTexts, FollowTheSeriesTolerancesAmplitudeAndSeparator) {
    analysis::Request request = worked;
    request.options.series = analysis::Series::E12;
    request.options.tolerances = {0.005, 0.1};
    request.options.amplitude = 2.5;
    const analysis::PanelText t = analysis::PanelTexts(Worked(request), u'.');
    EXPECT_EQ(t.parts.caption, u"Valori normalizzati (E12; condensatori come scritti)");
    // E12 has 15 and 18 but no 16: R1 goes down to 15 kΩ.
    EXPECT_EQ(t.parts.rows[0], (std::vector<std::u16string>{u"R1", u"15.9 k\u03a9", u"15 k\u03a9",
                                                            u"\u22125.75 %"}));
    EXPECT_EQ(t.tolerances.caption, u"Tolleranze: resistori 0.5 %, condensatori 10 %");
    EXPECT_EQ(t.opAmp.rows[3][0], u"Slew rate per 2.5 V di picco a fo");
    EXPECT_EQ(t.summary[1].substr(0, 11), u"Serie E12: ");
}

TEST(CurveNames, SayWhichCircuitAndWhichOpAmp) {
    EXPECT_EQ(analysis::IdealCurveName(), u"Valori calcolati");
    analysis::Options options;
    options.series = analysis::Series::E192;
    EXPECT_EQ(analysis::SeriesCurveName(options), u"Serie E192");
    options.series = analysis::Series::E96;
    options.capacitorSeries = analysis::Series::E3;
    options.opAmp = analysis::SinglePole(5e5);
    EXPECT_EQ(analysis::OpAmpCurveName(options, u','),
              u"Serie E96, condensatori E3 con l\u2019operazionale a polo singolo, GBW 500 kHz");
}

// The capacitors keep what was typed unless a series of their own is chosen: 22 nF and 9,6 nF
// as written, then in E24 (9,6 nF becomes 10 nF) and in E3 (22 nF stays, 9,6 nF becomes 10 nF).
TEST(PanelTexts, TheCapacitorsAsWrittenOrInTheirOwnSeries) {
    analysis::Request request{u"20", u"100", u"1000", u"2.2E-8", u"9.6E-9"};
    request.options.series = analysis::Series::E48;
    const struct {
        std::optional<analysis::Series> capacitors;
        const char16_t* caption;
        std::vector<std::u16string> c1, c2;
    } cases[] = {
        {std::nullopt, u"Valori normalizzati (E48; condensatori come scritti)",
         {u"C1", u"22 nF", u"22 nF", u"0,00 %"}, {u"C2", u"9,6 nF", u"9,6 nF", u"0,00 %"}},
        {analysis::Series::E24, u"Valori normalizzati (E48; condensatori E24)",
         {u"C1", u"22 nF", u"22 nF", u"0,00 %"}, {u"C2", u"9,6 nF", u"10 nF", u"+4,17 %"}},
        {analysis::Series::E3, u"Valori normalizzati (E48; condensatori E3)",
         {u"C1", u"22 nF", u"22 nF", u"0,00 %"}, {u"C2", u"9,6 nF", u"10 nF", u"+4,17 %"}},
        {analysis::Series::E6, u"Valori normalizzati (E48; condensatori E6)",
         {u"C1", u"22 nF", u"22 nF", u"0,00 %"}, {u"C2", u"9,6 nF", u"10 nF", u"+4,17 %"}},
    };
    for (const auto& c : cases) {
        request.options.capacitorSeries = c.capacitors;
        const analysis::Panel panel = Worked(request);
        const analysis::PanelText t = analysis::PanelTexts(panel, u',');
        EXPECT_EQ(t.parts.caption, c.caption);
        EXPECT_EQ(t.parts.rows[3], c.c1);
        EXPECT_EQ(t.parts.rows[4], c.c2);
        EXPECT_EQ(panel.series.C1, 2.2e-8);  // E48 would make it 21.5 nF
    }
}

// With the single-pole op-amp the summary speaks of its curve too, and an op-amp that no GBW
// makes good enough gets its n.d. explained.
TEST(PanelTexts, TheSinglePoleCurveSummedUpAndTheNotAvailableExplained) {
    analysis::Request request = worked;
    request.options.opAmp = analysis::SinglePole(1e5);
    const analysis::PanelText t = analysis::PanelTexts(Worked(request), u',');
    ASSERT_EQ(t.summary.size(), 3u);
    const std::u16string name =
        u"Serie E24 con l\u2019operazionale a polo singolo, GBW 100 kHz: guadagno massimo ";
    EXPECT_EQ(t.summary[2].substr(0, name.size()), name);
    // The dotted curve peaks well below the ideal circuit's 992 Hz.
    EXPECT_EQ(t.summary[2].find(u" a 992 Hz"), std::u16string::npos) << std::string(
        t.summary[2].begin(), t.summary[2].end());

    // Q = 1000 with C2 = C1: the noise gain 2·10⁶ is more than A0 = 10⁵ can give.
    const analysis::Request sharp{u"0", u"1", u"1000", u"1E-8", u"1E-8"};
    const analysis::PanelText n = analysis::PanelTexts(Worked(sharp), u',');
    EXPECT_EQ(n.opAmp.rows[0][1], u"n.d.");
    EXPECT_EQ(n.opAmp.note, u"n.d.: con A0 = 10\u2075 il solo guadagno ad anello aperto sposta "
                            u"gi\u00e0 fo, B o A oltre il limite, qualunque sia il GBW.");
}

}  // namespace
