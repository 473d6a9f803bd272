// The parts one supply adds to the worked example's series circuit and to one whose R3 is
// above 500 kΩ, the capacitors' rating, the netlist of the variant and the panel's texts.
#include "analysis/analysis.h"
#include "analysis/supply_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Supply;

// Runs the analysis with fo 1000 and both capacitors at 1E-8, so a case varies only the first two
// design texts, the supply and the load. An input that Analyse does not turn into a Panel makes
// std::get throw, which fails the test.
analysis::Panel PanelOf(std::u16string_view a, std::u16string_view b, Supply supply,
                        double load = analysis::DefaultLoad) {
    analysis::Options options;
    options.supply = supply;
    options.load = load;
    return std::get<analysis::Panel>(
        analysis::Analyse({a, b, u"1000", u"1E-8", u"1E-8", options}));
}

constexpr Supply Single9{Supply::Kind::Single, 9};

TEST(SingleSupply, TheWorkedExamplesDividerAndCapacitors) {
    const analysis::Panel p = PanelOf(u"20", u"100", Single9);
    // Stops the test here when the parts are missing, since the next line dereferences them.
    ASSERT_TRUE(p.circuit.single);
    const auto& s = *p.circuit.single;
    // 2 · 330 kΩ = 660 kΩ: 680 kΩ in E24.
    EXPECT_EQ(s.Rb, 680e3);
    // fo/(10 · noise gain) = 992 Hz / 2125: at most 0.47 Hz; 1 µF with 340 kΩ gives 0.468 Hz,
    // just above, so 1.5 µF.
    EXPECT_NEAR(s.biasCornerMax, 0.467, 0.001);
    EXPECT_LE(s.biasCornerMax, 0.47);
    EXPECT_EQ(s.Cb, 1.5e-6);
    // 1.5 µF with 340 kΩ gives about 0.31 Hz, under the limit of 0.467 Hz.
    EXPECT_LE(s.biasCorner, s.biasCornerMax);
    // fo/100 into 10 kΩ asks 1.6 µF: 2.2 µF.
    EXPECT_EQ(s.Co, 2.2e-6);
    // 2.2 µF into 10 kΩ gives about 7.2 Hz, against a limit near 9.9 Hz.
    EXPECT_LE(s.outputCorner, p.withSeries.fo / 100);
    EXPECT_NEAR(20 * std::log10(s.rejection), -29.5, 0.1);
    // A load of 1 kΩ asks ten times the capacitor.
    EXPECT_EQ(PanelOf(u"20", u"100", Single9, 1e3).circuit.single->Co, 22e-6);
    // A default Supply is the dual one, which needs no divider.
    EXPECT_FALSE(PanelOf(u"20", u"100", {}).circuit.single);
}

TEST(SingleSupply, TheDividerStopsAtOneMegohm) {
    // Q = 50: R3 = 1.6 MΩ, twice that would be 3.3 MΩ.
    const analysis::Panel p = PanelOf(u"40", u"20", Single9);
    EXPECT_EQ(p.series.R3, 1.6e6);
    EXPECT_EQ(p.circuit.single->Rb, 1e6);
}

// The rating follows the voltage from rail to rail: a dual 12 spans 24 V and takes 25 V, a dual 15
// spans 30 V and takes 50 V.
TEST(SingleSupply, CapacitorsRatedForTheWholeSupply) {
    EXPECT_EQ(analysis::CapacitorRatingFor(Single9), 16);
    EXPECT_EQ(analysis::CapacitorRatingFor({Supply::Kind::Dual, 12}), 25);
    EXPECT_EQ(analysis::CapacitorRatingFor({Supply::Kind::Dual, 15}), 50);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this case.
    EXPECT_TRUE(std::isnan(analysis::CapacitorRatingFor({Supply::Kind::Single, 120})));
}

TEST(SingleSupply, TheNetlistHoldsTheVariant) {
    const analysis::Panel p = PanelOf(u"20", u"100", Single9);
    // Each line is searched with a newline on both sides, so a longer value or node name cannot
    // pass as a match.
    for (const char* line : {"Vcc vcc 0 DC 9", "Rb1 vcc ref 680000", "Rb2 ref 0 680000",
                             "Cb ref 0 1.5e-06", "Co out load 2.2e-06", "RL load 0 10000", "Cd1 vcc 0 1e-07",
                             "Eopamp out 0 ref inv 1e+09", "R2 mid 0 820", ".save v(load)",
                             ".meas ac gain MAX vm(load)"})
        EXPECT_NE(p.netlist.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    const analysis::Panel dual = PanelOf(u"20", u"100", {});
    EXPECT_EQ(dual.netlist.find("Vcc"), std::string::npos);
    for (const char* line : {"Vpos vpos 0 DC 12", "Vneg vneg 0 DC -12", "Cd1 vpos 0 1e-07",
                             "Cd2 vneg 0 1e-07"})
        EXPECT_NE(dual.netlist.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    // With a dual supply the op-amp's input sits on ground, node 0, where the single supply's
    // netlist has ref.
    EXPECT_NE(dual.netlist.find("\nEopamp out 0 0 inv 1e+09\n"), std::string::npos);
}

TEST(SupplyTexts, TheAddedPartsTheRatingAndTheHeadroom) {
    const analysis::SupplyTexts t = analysis::SupplyTextsOf(PanelOf(u"20", u"100", Single9), u',');
    EXPECT_EQ(t.parts.caption, u"Alimentazione singola 9 V");
    // The rows are indexed below, so a wrong count must end the test first.
    ASSERT_EQ(t.parts.rows.size(), 5u);
    EXPECT_EQ(t.parts.rows[0][0], u"Rb1");
    EXPECT_EQ(t.parts.rows[0][1], u"680 k\u03a9");
    EXPECT_EQ(t.parts.rows[0][2], u"vcc\u2013ref");
    EXPECT_EQ(t.parts.rows[2][1], u"1,5 \u00b5F");
    EXPECT_EQ(t.parts.rows[3][1], u"2,2 \u00b5F");
    // The limit of 0.467 Hz from the divider test, written in mHz.
    EXPECT_NE(t.parts.rows[2][3].find(u"al pi\u00f9 467 mHz"), std::u16string::npos)
        << std::string(t.parts.rows[2][3].begin(), t.parts.rows[2][3].end());
    EXPECT_NE(t.parts.note.find(u"almeno 16 V"), std::u16string::npos);
    EXPECT_NE(t.parts.note.find(u"\u221229,5 dB"), std::u16string::npos);
    // Half of 9 V less the 1.5 V lost at the rail leaves 4.5 − 1.5 = 3 V of peak.
    EXPECT_EQ(t.headroom, u"Margine d\u2019uscita: 1 V di picco contro 3 V possibili con "
                          u"OPA1678 su singola 9 V (fino a 1,5 V da ciascuna alimentazione): "
                          u"entra.");
    const analysis::SupplyTexts dual = analysis::SupplyTextsOf(PanelOf(u"20", u"100", {}), u',');
    // The dual supply adds no rows, yet its note still gives the capacitors' rating.
    EXPECT_TRUE(dual.parts.rows.empty());
    EXPECT_NE(dual.parts.note.find(u"almeno 25 V"), std::u16string::npos);
}

}  // namespace
