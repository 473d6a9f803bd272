// The panel's domain and its bounded work: a grid of entries from the ordinary to the absurd,
// each with the kind of answer it must get and the evaluations of H it may cost; the note,
// R2 left open and the advice.
#include "analysis/analysis.h"
#include "analysis/limits.h"
#include "analysis/panel_text.h"
#include "analysis/plot.h"

#include <gtest/gtest.h>

#include <ostream>

#include <charconv>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using analysis::Panel;

enum class Kind { Figures, Note, Message };

void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::Figures ? "figures" : kind == Kind::Note ? "note" : "message");
}

std::u16string Text(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

std::string Number(int value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

struct GridCase {
    std::string a, b, fo, c1, c2;
    Kind kind;
};

// What the panel does with a whole press, as the page asks it: the analysis, its tables, the
// plot and the plot's table, for the ideal op-amp and single-pole ones slow to fast; the
// evaluations of H of each press within the bound.
Kind Press(const GridCase& c) {
    const std::u16string a = Text(c.a), b = Text(c.b), fo = Text(c.fo), c1 = Text(c.c1),
                         c2 = Text(c.c2);
    Kind kind = Kind::Message;
    for (const double gbw : {0.0, 1e3, 1e6, 1e9, 1e15}) {
        analysis::Request request{a, b, fo, c1, c2};
        const analysis::OpAmp opAmp = gbw == 0 ? analysis::IdealOpAmp : analysis::SinglePole(gbw);
        request.options.opAmp = opAmp;
        const std::uint64_t before = analysis::Evaluations();
        const auto answer = analysis::Analyse(request);
        if (const auto* panel = std::get_if<Panel>(&answer)) {
            kind = Kind::Figures;
            const analysis::PanelText texts = analysis::PanelTexts(*panel, u',');
            const analysis::Plot plot = analysis::PlotOf(*panel, {480, opAmp}, u',');
            const analysis::TextTable table = analysis::PlotTable(*panel, opAmp, u',');
            EXPECT_FALSE(plot.ideal.gain.empty());
            EXPECT_EQ(texts.parts.rows.size(), 5u);
            EXPECT_EQ(table.rows.size(), 11u);
            for (const double figure : {panel->ideal.fo, panel->ideal.B, panel->ideal.gain,
                                        panel->withSeries.fo, panel->withSeries.B})
                EXPECT_TRUE(std::isfinite(figure) && figure > 0) << figure;
        } else if (const auto* unavailable = std::get_if<analysis::Unavailable>(&answer)) {
            kind = Kind::Note;
            EXPECT_EQ(unavailable->note.rfind(u"Analisi non disponibile: ", 0), 0u);
            EXPECT_LE(unavailable->note.size(), 120u);
        } else {
            EXPECT_FALSE(std::get<design::Message>(answer).text.empty());
        }
        EXPECT_LE(analysis::Evaluations() - before, analysis::MaxEvaluations) << gbw;
    }
    return kind;
}

const std::string thousandZeros(999, '0'), thousandOnes(1000, '1');

TEST(PanelDomain, EveryEntryOfTheGridGetsItsKindOfAnswerInBoundedWork) {
    const GridCase grid[] = {
        {"20", "100", "1000", "1E-8", "1E-8", Kind::Figures},  // the worked example
        // High Q at B = 100 Hz: up to Q = 10⁶ the panel analyses, beyond it has its note.
        {"20", "100", "1E6", "1E-8", "1E-8", Kind::Figures},
        {"20", "100", "1E7", "1E-8", "1E-8", Kind::Figures},
        {"20", "100", "1E8", "1E-8", "1E-8", Kind::Figures},
        {"20", "100", "1E9", "1E-8", "1E-8", Kind::Note},
        {"20", "100", "111111111111111111111111111111", "1E-8", "1E-8", Kind::Note},
        {"20", "1E-3", "1E9", "1E-8", "1E-8", Kind::Note},   // Q 10¹²
        {"20", "9.99E-4", "1000", "1E-8", "1E-8", Kind::Note},  // Q 10⁶ and a bit
        {"20", "1E-3", "1000", "1E-8", "1E-8", Kind::Figures},   // Q 10⁶
        // fo at the edges of its range, and far beyond.
        {"20", "1E-4", "1E-3", "1E-8", "1E-8", Kind::Figures},
        {"20", "1E-5", "9E-4", "1E-8", "1E-8", Kind::Note},
        {"20", "1E200", "1E201", "1E-8", "1E-8", Kind::Note},
        {"20", "1E299", "1E300", "1E-8", "1E-8", Kind::Note},
        {"20", "1E-200", "1E-199", "1E-8", "1E-8", Kind::Note},
        {"20", "1E-301", "1E-300", "1E-8", "1E-8", Kind::Message},  // R beyond any double
        // Capacitors from 1E-300 to 1E300: the resistors follow them out of range.
        {"20", "100", "1000", "1E-300", "1E-300", Kind::Note},
        {"20", "100", "1000", "1E-200", "1E-200", Kind::Note},
        {"20", "100", "1000", "1E-12", "1E-12", Kind::Figures},
        {"20", "100", "1000", "1E200", "1E200", Kind::Note},
        {"20", "100", "1000", "1E300", "1E300", Kind::Note},
        {"20", "100", "1000", "1E-8", "1E-300", Kind::Note},
        // Zero and negative values.
        {"20", "0", "1000", "1E-8", "1E-8", Kind::Message},
        {"20", "100", "0", "1E-8", "1E-8", Kind::Message},
        {"20", "100", "1000", "0", "1E-8", Kind::Message},
        {"20", "100", "1000", "1E-8", "0", Kind::Message},
        {"20", "100", "1000", "-1E-8", "1E-8", Kind::Message},  // Calcola refuses a negative C1
        {"20", "100", "1000", "1E-8", "-2E-8", Kind::Message},  // C2 < 0
        {"20", "-100", "1000", "1E-8", "1E-8", Kind::Message},  // B < 0
        {"20", "100", "-1000", "1E-8", "1E-8", Kind::Message},
        {"-3000", "100", "1000", "1E-8", "1E-8", Kind::Note},  // R1 near 10¹⁵⁴ Ω
        {"-20", "2000", "1000", "1E-8", "1E-8", Kind::Figures},
        {"0", "100", "1000", "1E-8", "1E-8", Kind::Figures},
        // Low Q: 10⁻³ at −130 dB (A must stay below 2Q² for a positive R2).
        {"-130", "1E6", "1000", "1E-8", "1E-8", Kind::Figures},
        {"-130", "1E6", "1000", "1E-8", "1E-6", Kind::Figures},
        // 1000-digit texts.
        {"20", "100", "1" + thousandZeros, "1E-8", "1E-8", Kind::Message},
        {"20", thousandOnes, "1000", "1E-8", "1E-8", Kind::Message},
        {"20", "100", "1000", "0." + thousandZeros.substr(1) + "1", "1E-8", Kind::Message},
        {"20", "100", "1000." + thousandZeros.substr(4), "1E-8", "1E-8", Kind::Figures},
        // R2 next to nothing beside R1: analysed with R2 open.
        {"46.0205999", "100", "1000", "1E-8", "1E-8", Kind::Figures},
    };
    for (const GridCase& c : grid) {
        SCOPED_TRACE(c.a.substr(0, 12) + " " + c.b.substr(0, 12) + " " + c.fo.substr(0, 12) + " " +
                     c.c1.substr(0, 12) + " " + c.c2.substr(0, 12));
        EXPECT_EQ(Press(c), c.kind);
    }
}

TEST(PanelDomain, QFromOneThousandthToTenToTheTwelfth) {
    // fo 1 kHz, A = 20·log10(Q²) (half of the largest gain that keeps R2 positive).
    for (int exponent = -3; exponent <= 12; ++exponent) {
        const double Q = std::pow(10.0, exponent);
        SCOPED_TRACE(Q);
        const GridCase c{Number(40 * exponent), "1E" + Number(3 - exponent), "1000", "1E-8", "1E-8",
                         Q <= 1e6 ? Kind::Figures : Kind::Note};
        EXPECT_EQ(Press(c), c.kind);
    }
}

TEST(NumericResponse, FindsANarrowBandInAFewHundredEvaluations) {
    // Q = 10⁶ at 1 MHz around an op-amp near ideal: the closed forms, found without a scan.
    const auto design = analysis::Analyse({u"20", u"1", u"1E6", u"1E-9", u"1E-9"});
    const Panel& p = std::get<Panel>(design);
    const std::uint64_t before = analysis::Evaluations();
    const analysis::Response r = analysis::NumericResponse(p.computed, {1e30, 1e30});
    EXPECT_LE(analysis::Evaluations() - before, 325u);
    EXPECT_NEAR(r.fo / p.ideal.fo, 1, 1e-12);
    EXPECT_NEAR(r.B / p.ideal.B, 1, 1e-6);
    EXPECT_NEAR(r.gain / p.ideal.gain, 1, 1e-9);
}

TEST(PanelDomain, TheNoteNamesFoQAndThePartOutOfRange) {
    const struct {
        analysis::Request request;
        std::u16string note;
    } cases[] = {
        {{u"20", u"100", u"1E9", u"1E-8", u"1E-8"},
         u"Analisi non disponibile: i valori escono dai limiti pratici (fo 1,00 GHz, Q 10\u2077)"},
        {{u"20", u"100", u"1000", u"1E-300", u"1E-8"},
         u"Analisi non disponibile: i valori escono dai limiti pratici (fo 1,00 kHz, Q 10,0, "
         u"C1 10\u207b\u00b3\u2070\u2070 F)"},
        {{u"-20", u"9E-4", u"9E-4", u"1E-8", u"1E-8"},
         u"Analisi non disponibile: i valori escono dai limiti pratici (fo 900 \u00b5Hz, Q 1,00)"},
        // R1 = Q/(2π·fo·C1·gain) = 30/(2π·3E300·1E-8·10).
        {{u"20", u"1E299", u"3E300", u"1E-8", u"1E-8"},
         u"Analisi non disponibile: i valori escono dai limiti pratici (fo 3,00 \u00d7 10\u00b3"
         u"\u2070\u2070 Hz, Q 30,0, R1 1,59 \u00d7 10\u207b\u00b2\u2079\u00b3 \u03a9)"},
    };
    for (const auto& c : cases) {
        const auto answer = analysis::Analyse(c.request);
        ASSERT_TRUE(std::holds_alternative<analysis::Unavailable>(answer));
        EXPECT_EQ(std::get<analysis::Unavailable>(answer).note, c.note);
    }
    // The separator is the one asked for.
    analysis::Request point{u"20", u"100", u"1E9", u"1E-8", u"1E-8"};
    point.options.separator = u'.';
    EXPECT_EQ(std::get<analysis::Unavailable>(analysis::Analyse(point)).note,
              u"Analisi non disponibile: i valori escono dai limiti pratici (fo 1.00 GHz, Q 10\u2077)");
}

TEST(PanelDomain, R2NextToNothingIsLeftOpen) {
    // A within a millionth of 2Q² at Q = 10: R2 comes out some 10⁷ times R1.
    const auto answer = analysis::Analyse({u"46.0205999", u"100", u"1000", u"1E-8", u"1E-8"});
    const Panel& p = std::get<Panel>(answer);
    EXPECT_TRUE(p.r2Open);
    EXPECT_TRUE(std::isinf(p.computed.R2));
    EXPECT_TRUE(std::isinf(p.series.R2));
    // Without R2: fo = 1/(2π·√(R1·R3·C1·C2)).
    const analysis::Parts& c = p.computed;
    EXPECT_NEAR(p.ideal.fo * 2 * 3.141592653589793 * std::sqrt(c.R1 * c.R3 * c.C1 * c.C2), 1,
                1e-12);
    EXPECT_NEAR(p.ideal.fo, 1000, 1e-3);
    EXPECT_EQ(p.netlist.find("\nR2 "), std::string::npos);
    EXPECT_NE(p.netlist.find("\n* R2 aperta"), std::string::npos);
    EXPECT_EQ(p.advice.at(0).rfind(u"R2 non necessaria (aperta)", 0), 0u);
    const analysis::PanelText texts = analysis::PanelTexts(p, u',');
    EXPECT_EQ(texts.parts.rows[1], (std::vector<std::u16string>{u"R2", u"aperta", u"aperta", u""}));
    for (const double figure : {p.withSeries.fo, p.withSeries.B, p.opAmp.noiseGain,
                                p.worstCase.fo.min, p.monteCarlo.interval95.B.max})
        EXPECT_TRUE(std::isfinite(figure)) << figure;

    // A little lower, R2 is some 2000 times R1: kept.
    const Panel kept = std::get<Panel>(analysis::Analyse({u"46", u"100", u"1000", u"1E-8", u"1E-8"}));
    EXPECT_FALSE(kept.r2Open);
    EXPECT_TRUE(std::isfinite(kept.computed.R2));
}

TEST(PanelDomain, AdviceForValuesOutsideTheUsualRanges) {
    const std::u16string low = u" sotto 1 k\u03a9: l\u2019operazionale deve fornire correnti "
                               u"alte e l\u2019ingresso del filtro carica la sorgente.";
    const std::u16string high = u" sopra 1 M\u03a9: correnti di polarizzazione, rumore e "
                                u"disturbi captati pesano sul risultato.";
    const std::u16string q = u"Q sopra 20: fo e B diventano molto sensibili alle tolleranze "
                             u"dei componenti.";
    const std::u16string stray = u" sotto 100 pF: le capacit\u00e0 parassite del montaggio "
                                 u"spostano fo e B.";
    const struct {
        analysis::Parts parts;
        double Q;
        std::vector<std::u16string> advice;
    } cases[] = {
        {{10e3, 2e3, 100e3, 10e-9, 10e-9}, 10, {}},
        {{1e3, 1e3, 1e6, 100e-12, 100e-12}, 20, {}},  // every edge still inside
        {{999, 2e3, 100e3, 10e-9, 10e-9}, 10, {u"R1" + low}},
        {{500, 200, 100e3, 10e-9, 10e-9}, 10, {u"R1 e R2" + low}},
        {{500, 200, 900, 10e-9, 10e-9}, 10, {u"R1, R2 e R3" + low}},
        {{2e6, 500, 3e6, 10e-9, 10e-9}, 21, {u"R2" + low, u"R1 e R3" + high, q}},
        {{10e3, 2e3, 100e3, 99e-12, 10e-9}, 10, {u"C1" + stray}},
        {{10e3, 2e3, 100e3, 1e-12, 1e-12}, 10, {u"C1 e C2" + stray}},
        // R2 open is no resistor below or above a range.
        {{500, 1e12, 100e3, 10e-9, 10e-9}, 10,
         {u"R2 non necessaria (aperta): condurrebbe meno di un milionesimo di R1, il circuito "
          u"\u00e8 analizzato senza.",
          u"R1" + low}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.R1);
        EXPECT_EQ(analysis::Advice(c.parts, c.Q), c.advice);
    }
}

TEST(ShortNumber, ThreeDigitsOrAPowerOfTen) {
    const struct {
        double value;
        std::u16string text;
    } cases[] = {
        {10, u"10,0"},
        {0.5, u"0,500"},
        {9999, u"9999"},
        {1e7, u"10\u2077"},
        {12345, u"1,23 \u00d7 10\u2074"},
        {9.999e6, u"10\u2077"},
        {-2.5e-300, u"\u22122,50 \u00d7 10\u207b\u00b3\u2070\u2070"},
        {0.001, u"10\u207b\u00b3"},
        {0, u"0,00"},
        {std::nan(""), u"n.d."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(analysis::ShortNumber(c.value, u','), c.text) << c.value;
}

}  // namespace
