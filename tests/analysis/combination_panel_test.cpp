// The panel with its combinations: a row taken is the circuit analysed, the nearest rounding
// stays row 0, given parts are asked their own figures, and the texts of the table.
#include "analysis/combination_panel.h"
#include "analysis/combination_text.h"
#include "analysis/bench_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Offered;
using analysis::Parts;

const analysis::Request WorkedExample{u"20", u"100", u"1000", u"1E-8", u"1E-8"};

// The row is numbered as the panel counts: 0 is the nearest rounding, 1 to 5 the best rows. The
// request is copied, so the shared example keeps its default options. If the answer is not an
// offer, the EXPECT reports it and std::get then throws.
Offered Worked(std::size_t taken, analysis::Options options = {}) {
    analysis::Request request = WorkedExample;
    request.options = options;
    const auto answer = analysis::AnalyseDesign(request, taken);
    EXPECT_TRUE(std::holds_alternative<Offered>(answer));
    return std::get<Offered>(answer);
}

TEST(Offer, RowZeroIsTheNearestRoundingAsAnalyseGivesIt) {
    const Offered o = Worked(0);
    const analysis::Panel plain = std::get<analysis::Panel>(analysis::Analyse(WorkedExample));
    EXPECT_EQ(o.taken, 0u);
    EXPECT_EQ(o.panel.series.R2, plain.series.R2);
    EXPECT_EQ(o.panel.netlist, plain.netlist);
    EXPECT_EQ(o.panel.worstCase.fo.max, plain.worstCase.fo.max);
    // Scored as the rows are: B −3.54 % is its worst.
    EXPECT_NEAR(o.nearest.foPercent, plain.seriesDeviation.fo, 1e-9);
    EXPECT_NEAR(o.nearest.bPercent, plain.seriesDeviation.B, 1e-9);
    // B goes as 1/R3, and rounding takes R3 from 318310 to 330000 Ω: 318310/330000 − 1 = −3.54 %.
    // The score is the size of the worst deviation, without its sign.
    EXPECT_NEAR(o.nearest.worstPercent, 3.54246, 1e-5);
    ASSERT_EQ(o.search.best.size(), 5u);
}

// Each best row taken: the series circuit, its figures and its netlist are the row's.
TEST(Offer, ARowTakenIsTheCircuitAnalysed) {
    for (std::size_t taken = 1; taken <= 5; ++taken) {
        SCOPED_TRACE(taken);
        const Offered o = Worked(taken);
        ASSERT_EQ(o.taken, taken);
        const analysis::Combination& row = o.search.best[taken - 1];
        const Parts& s = o.panel.series;
        EXPECT_EQ(s.R1, row.parts.R1);
        EXPECT_EQ(s.R2, row.parts.R2);
        EXPECT_EQ(s.R3, row.parts.R3);
        EXPECT_EQ(s.C1, row.parts.C1);
        EXPECT_EQ(s.C2, row.parts.C2);
        EXPECT_NEAR(o.panel.seriesDeviation.fo, row.foPercent, 1e-9);
        EXPECT_NEAR(o.panel.seriesDeviation.B, row.bPercent, 1e-9);
        EXPECT_NEAR(o.panel.seriesDeviation.gainDb, row.gainDb, 1e-9);
        // The empty braces are the default dual supply, which has no bias parts, hence nullopt.
        // The op-amp is read back from the panel, so this checks the row's parts and not the
        // choice of op-amp.
        EXPECT_EQ(o.panel.netlist, analysis::Netlist(analysis::BuildCircuit(
                                       row.parts, o.panel.circuit.opAmp, {}, std::nullopt)));
        EXPECT_EQ(o.panel.worstCase.B.min, analysis::WorstCase(row.parts, {}).B.min);
        // The fourth standard value is C1, after the three resistors. Its deviation is measured
        // from the 10 nF typed in the request: a row with 6.8 nF there would read −32 %.
        EXPECT_NEAR(o.panel.standard[3].deviationPercent,
                    (row.parts.C1 / 1e-8 - 1) * 100, 1e-9);
        EXPECT_EQ(o.panel.options.circuitName, analysis::CombinationName(taken));
        // The nearest rounding is still offered beside it.
        EXPECT_NEAR(o.nearest.worstPercent, 3.54246, 1e-5);
    }
    // A row that is not there takes the nearest rounding.
    EXPECT_EQ(Worked(6).taken, 0u);
    // Any number beyond the five rows must fall back instead of indexing past the end of best; 330
    // kΩ is R3 of the nearest rounding, where row 1 has 390 kΩ.
    EXPECT_EQ(Worked(1000).panel.series.R3, 330000);
}

TEST(Offer, SearchesTheCapacitorSeriesChosenAndE6ForCapacitorsAsWritten) {
    analysis::Options options;
    options.capacitorSeries = analysis::Series::E3;
    const Offered e3 = Worked(1, options);
    for (const auto& row : e3.search.best)
        for (const double c : {row.parts.C1, row.parts.C2}) {
            // Brings c to between 1 and 10: 4.7e-9 has a logarithm of −8.33, whose floor is −9, so
            // m is 4.7. The 1e-9 added keeps a power of ten whose logarithm comes out just under
            // the integer from being read as 10 instead of 1.
            const double m = c / std::pow(10, std::floor(std::log10(c) + 1e-9));
            EXPECT_TRUE(std::abs(m - 1) < 1e-9 || std::abs(m - 2.2) < 1e-9 ||
                        std::abs(m - 4.7) < 1e-9)
                << c;
        }
    // As written: E6, where the worked example's best row has C2 = 6,8 nF.
    EXPECT_DOUBLE_EQ(Worked(1).panel.series.C2, 6.8e-9);
}

// A design's exact parts, given back, are asked the design's own A, B and fo.
TEST(AnalyseGivenParts, AsksExactPartsTheDesignTheyCameFrom) {
    const struct {
        const char16_t *a, *b, *fo, *c1, *c2;
    } designs[] = {
        {u"20", u"100", u"1000", u"1E-8", u"1E-8"},
        {u"0", u"500", u"1000", u"1E-7", u"4.7E-8"},
        {u"30", u"1", u"15000", u"1E-9", u"2.2E-9"},
        {u"6", u"3", u"10", u"1E-6", u"1E-6"},
        {u"-10", u"20000", u"100000", u"1E-10", u"1E-10"},
    };
    for (const auto& d : designs) {
        // The trace needs narrow text. Copying the char16_t range character by character is enough
        // because fo holds plain digits here.
        SCOPED_TRACE(std::string(d.fo, d.fo + std::char_traits<char16_t>::length(d.fo)));
        // The resistors come from the design module, unrounded, so analysing them should lead back
        // to the figures typed. Rounded parts would miss them by far more than the tolerances
        // below.
        const auto values = design::ResistorValues(d.a, d.b, d.fo, d.c1, d.c2);
        ASSERT_TRUE(std::holds_alternative<design::DesignValues>(values));
        const auto& v = std::get<design::DesignValues>(values);
        const Parts parts{v.resistors.r1, v.resistors.r2, v.resistors.r3, v.C1, v.C2};
        const auto answer = analysis::AnalyseGivenParts(parts, {}, 0);
        ASSERT_TRUE(std::holds_alternative<Offered>(answer));
        const Offered& o = std::get<Offered>(answer);
        EXPECT_EQ(o.subject, analysis::Subject::GivenParts);
        // A is in decibels and is 0 in one design, so it is compared by difference. B, fo and Q
        // are compared by ratio, since fo alone runs from 10 Hz to 100 kHz.
        EXPECT_NEAR(o.panel.asked.A, v.A, 1e-9);
        EXPECT_NEAR(o.panel.asked.B / v.B, 1, 1e-9);
        EXPECT_NEAR(o.panel.asked.fo / v.fo, 1, 1e-9);
        EXPECT_NEAR(o.panel.asked.Q / v.Q, 1, 1e-9);
        EXPECT_EQ(o.panel.computed.R1, parts.R1);
    }
}

// Both sets are positive and finite, so it is their size that puts them outside. The answer must
// be a note for the user, not figures and not an exception.
TEST(AnalyseGivenParts, GivesTheNoteForPartsOutsideTheDomain) {
    const Parts far[] = {{1, 1, 1, 1e-200, 1e-9}, {1e3, 1e3, 1e3, 1e3, 1e3}};
    for (const Parts& p : far) {
        const auto answer = analysis::AnalyseGivenParts(p, {}, 0);
        ASSERT_TRUE(std::holds_alternative<analysis::Unavailable>(answer));
        EXPECT_EQ(std::get<analysis::Unavailable>(answer).note.rfind(u"Analisi non disponibile", 0),
                  0u);
    }
}

TEST(ReadGivenParts, ReadsEachBoxOrRefusesItWithItsHint) {
    const auto read = analysis::ReadGivenParts({u"16k", u"1 k\u03a9", u"390k", u"10n", u"6,8 nF"},
                                               u',');
    ASSERT_TRUE(std::holds_alternative<Parts>(read));
    const Parts& p = std::get<Parts>(read);
    EXPECT_EQ(p.R1, 16000);
    EXPECT_EQ(p.R2, 1000);
    EXPECT_EQ(p.R3, 390000);
    // Reading "10n" involves scaling by a power of ten, so the result may differ from the literal
    // in its last bits; EXPECT_DOUBLE_EQ allows four units in the last place.
    EXPECT_DOUBLE_EQ(p.C1, 1e-8);
    EXPECT_DOUBLE_EQ(p.C2, 6.8e-9);

    // A capacitor in ohms, an empty box, zero.
    const auto refused = analysis::ReadGivenParts({u"4k7", u"", u"0", u"10 \u03a9", u"4n7"}, u',');
    ASSERT_TRUE(std::holds_alternative<std::vector<analysis::PartRefusal>>(refused));
    const auto& r = std::get<std::vector<analysis::PartRefusal>>(refused);
    ASSERT_EQ(r.size(), 3u);
    // The boxes are counted from 0 in the order R1, R2, R3, C1, C2. The first and last, 4k7 and
    // 4n7, are accepted with the multiplier in place of the decimal mark, so the refusals are 1, 2
    // and 3.
    EXPECT_EQ(r[0].part, 1u);
    EXPECT_EQ(r[1].part, 2u);
    EXPECT_EQ(r[2].part, 3u);
    // The expected hint is built by the same function the reader's wording comes from, so these
    // two lines check that the right name and kind of part are used, not the wording.
    EXPECT_EQ(r[0].hint, analysis::PartValueHint(u"R2", analysis::PartKind::Resistor, u','));
    EXPECT_EQ(r[2].hint, analysis::PartValueHint(u"C1", analysis::PartKind::Capacitor, u','));
}

TEST(CombinationTexts, TheWorkedExamplesTable) {
    const Offered o = Worked(1);
    const auto t = analysis::CombinationTextsOf(o, u',');
    EXPECT_EQ(t.subject, u"Analisi del progetto della finestra");
    EXPECT_EQ(t.circuit, u"Circuito analizzato: combinazione 1 (16\u00a0k\u03a9, 1\u00a0k\u03a9, "
                         u"390\u00a0k\u03a9, 10\u00a0nF, 6,8\u00a0nF)");
    EXPECT_EQ(t.table.caption, u"Combinazioni migliori (resistori E24, condensatori E6)");
    ASSERT_EQ(t.table.rows.size(), 6u);
    // The last cell is the worst deviation, here the gain's taken as a percentage: R3·C2/(R1·(C1 +
    // C2)) = 390·6.8/(16·16.8) = 9.866 against 10, or −1.34 %. That outweighs +0.74 % and +0.82 %;
    // the same loss is shown as −0.12 dB.
    EXPECT_EQ(t.table.rows[0],
              (std::vector<std::u16string>{u"1", u"16 k\u03a9", u"1 k\u03a9", u"390 k\u03a9",
                                           u"10 nF", u"6,8 nF", u"+0,74 %", u"+0,82 %",
                                           u"\u22120,12 dB", u"1,34 %"}));
    EXPECT_EQ(t.table.rows[5],
              (std::vector<std::u16string>{u"Pi\u00f9 vicini", u"16 k\u03a9", u"820 \u03a9",
                                           u"330 k\u03a9", u"10 nF", u"10 nF", u"\u22120,80 %",
                                           u"\u22123,54 %", u"+0,27 dB", u"3,54 %"}));
    ASSERT_EQ(t.buttons.size(), 6u);
    EXPECT_EQ(t.buttons[0].row, 1u);
    EXPECT_EQ(t.buttons[0].label, u"Usa la combinazione 1");
    // A button carries the number to pass as the row taken, not its place in the table: the
    // nearest rounding is listed last but is still row 0.
    EXPECT_EQ(t.buttons[5].row, 0u);
    EXPECT_EQ(t.use, u"Usa");

    const auto panel = analysis::OfferedPanelTexts(o, u',');
    EXPECT_EQ(panel.parts.caption, u"Valori: Combinazione 1");
    EXPECT_EQ(panel.parts.rows[1][2], u"1 k\u03a9");
    EXPECT_EQ(panel.performance.caption, u"Prestazioni: Combinazione 1");
    EXPECT_EQ(panel.performance.rows[0][3], u"+0,74 %");
    EXPECT_EQ(panel.summary[1].rfind(u"Combinazione 1: ", 0), 0u);

    const auto nearest = analysis::CombinationTextsOf(Worked(0), u'.');
    EXPECT_EQ(nearest.circuit, u"Circuito analizzato: valori pi\u00f9 vicini (16\u00a0k\u03a9, "
                               u"820\u00a0\u03a9, 330\u00a0k\u03a9, 10\u00a0nF, 10\u00a0nF)");
}

TEST(CombinationTexts, SayWhenNoRowKeepsTheRangeAndNameGivenParts) {
    // 1 Hz on 1 pF needs teraohms.
    const Parts parts{1e12, 1e10, 3e12, 1e-12, 1e-12};
    const auto answer = analysis::AnalyseGivenParts(parts, {}, 0);
    ASSERT_TRUE(std::holds_alternative<Offered>(answer));
    const Offered& o = std::get<Offered>(answer);
    // Resistors this large cannot be brought under 10 MΩ without changing the filter. The search
    // still answers, with this flag cleared, and the caption below tells the user so.
    ASSERT_FALSE(o.search.withinRange);
    const auto t = analysis::CombinationTextsOf(o, u',');
    EXPECT_EQ(t.subject, u"Analisi di componenti dati");
    EXPECT_EQ(t.table.caption, u"Combinazioni migliori (resistori E24, condensatori E6): nessuna "
                               u"tiene i resistori tra 100\u00a0\u03a9 e 10\u00a0M\u03a9");
    const auto panel = analysis::OfferedPanelTexts(o, u',');
    EXPECT_EQ(panel.parts.head[1], u"Valore dato");
    EXPECT_EQ(panel.performance.head[1], u"Dei componenti dati");
}

}  // namespace

namespace {

// The series are set away from their defaults to show that the options reach both searches. In the
// refused cases, 60 dB is a gain of 1000, above the 2Q² = 200 that Q = 10 allows, so no design
// exists.
TEST(DesignCombinations, AreTheRowsOfferedAndNoneWithoutADesign) {
    analysis::Options options;
    options.series = analysis::Series::E96;
    options.capacitorSeries = analysis::Series::E12;
    analysis::Request request = WorkedExample;
    request.options = options;
    const auto search = analysis::DesignCombinations(request);
    ASSERT_TRUE(search.has_value());
    const Offered o = Worked(0, options);
    ASSERT_EQ(search->best.size(), o.search.best.size());
    for (std::size_t i = 0; i < o.search.best.size(); ++i)
        EXPECT_EQ(search->best[i].parts.R3, o.search.best[i].parts.R3);
    // Calcola's message, and a design beyond the panel's domain.
    EXPECT_FALSE(analysis::DesignCombinations({u"60", u"100", u"1000", u"1E-8", u"1E-8"}));
    EXPECT_FALSE(analysis::DesignCombinations({u"20", u"100", u"1E9", u"1E-8", u"1E-8"}));
}

}  // namespace

namespace {

// Parts typed in "Analizza un circuito" are the circuit analysed and built, not their nearest
// series values, which only the rows of the combinations hold.
TEST(AnalyseGivenParts, AnalysesThePartsAsTyped) {
    // 5.23 kΩ is not an E24 value while the other four parts are already series values, so any
    // rounding on the way would show in R1.
    const auto read = analysis::ReadGivenParts({u"5.23k", u"820", u"330k", u"10n", u"10n"}, u'.');
    ASSERT_TRUE(std::holds_alternative<Parts>(read));
    const Parts given = std::get<Parts>(read);
    ASSERT_EQ(given.R1, 5230);
    const auto answer = analysis::AnalyseGivenParts(given, {}, 0);
    ASSERT_TRUE(std::holds_alternative<Offered>(answer));
    const Offered& o = std::get<Offered>(answer);
    EXPECT_EQ(o.panel.series.R1, 5230);
    EXPECT_EQ(o.panel.circuit.parts.R1, 5230);
    EXPECT_EQ(o.panel.withSeries.fo, analysis::IdealResponse(given).fo);
    EXPECT_NE(o.panel.netlist.find("\nR1 in mid 5230\n"), std::string::npos);
    EXPECT_NE(analysis::BillOfMaterials(o.panel, u',').find(u"\r\nR1,\"5,23 k\u03a9\",come dati,"),
              std::u16string::npos);

    const analysis::CombinationTexts texts = analysis::CombinationTextsOf(o, u',');
    EXPECT_EQ(texts.circuit, u"Circuito analizzato: componenti dati (5,23\u00a0k\u03a9, "
                             u"820\u00a0\u03a9, 330\u00a0k\u03a9, 10\u00a0nF, 10\u00a0nF)");
    EXPECT_EQ(texts.table.rows.back()[0], u"Dati");
    EXPECT_EQ(texts.buttons.back().label, u"Usa i componenti dati");
    const analysis::PanelText panel = analysis::OfferedPanelTexts(o, u',');
    EXPECT_EQ(panel.parts.caption, u"Valori: Componenti dati");
    EXPECT_EQ(panel.parts.rows[0][2], u"5,23 k\u03a9");

    // A row taken: its series values are the circuit, and the row "Dati" still holds the
    // parts given, not their nearest series values.
    const Offered row = std::get<Offered>(analysis::AnalyseGivenParts(given, {}, 1));
    EXPECT_EQ(row.panel.series.R1, row.search.best[0].parts.R1);
    // The flag belongs to parts used as typed. Once a row is taken the circuit is made of series
    // values again, and leaving it set would mark them as given.
    EXPECT_FALSE(row.panel.options.asGiven);
    EXPECT_EQ(row.nearest.parts.R1, 5230);
    // The score of the parts given must not depend on which row is taken, so that the user can
    // compare with them and go back to them.
    EXPECT_EQ(row.nearest.worstPercent, o.nearest.worstPercent);
    EXPECT_EQ(analysis::CombinationTextsOf(row, u',').table.rows.back(), texts.table.rows.back());
}

}  // namespace
