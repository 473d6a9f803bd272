// The sheet for the bench and its bill of materials: the dielectric by value, the parts of the
// circuit with and without the single supply's, R2 left open, the op-amp named only when one
// will do, the CSV's quoting, and a row of the combinations taken or parts given as the circuit
// of the op-amps, the supply and the sheet.
#include "analysis/bench_sheet.h"
#include "analysis/panel_text.h"

#include <gtest/gtest.h>

#include "tests/analysis/catalogue_part.h"

#include <cmath>
#include <string>
#include <variant>

namespace {

using analysis::Supply;

// Apart from the gain and the options, the request is the worked example: B 100 Hz, fo 1000 Hz,
// both capacitors 10 nF. std::get throws when Analyse answers without a panel, which fails the
// test that called it.
analysis::Panel PanelOf(std::u16string_view a, analysis::Options options = {}) {
    return std::get<analysis::Panel>(
        analysis::Analyse({a, u"100", u"1000", u"1E-8", u"1E-8", options}));
}

std::vector<std::u16string> Designators(const analysis::BenchSheet& sheet) {
    std::vector<std::u16string> names;
    for (const auto& row : sheet.parts.rows)
        names.push_back(row[0]);
    return names;
}

// Values are in farads. The limit belongs to the ceramic side: 1e-7 still gives C0G/NP0, while 150
// nF already gives film.
TEST(Dielectric, CeramicUpToAHundredNanofaradsFilmAbove) {
    EXPECT_EQ(analysis::Dielectric(10e-12), u"ceramico C0G/NP0");
    EXPECT_EQ(analysis::Dielectric(1e-7), u"ceramico C0G/NP0");
    EXPECT_EQ(analysis::Dielectric(150e-9), u"a film");
    EXPECT_EQ(analysis::Dielectric(22e-6), u"a film");
}

TEST(BenchSheet, ThePartsOfTheCircuitAndOfTheSupply) {
    const analysis::BenchSheet dual = analysis::BenchSheetOf(PanelOf(u"20"), u',');
    EXPECT_EQ(Designators(dual), (std::vector<std::u16string>{u"R1", u"R2", u"C1", u"C2", u"R3",
                                                             u"Cd1", u"Cd2", u"U1"}));
    // The cells are designator, value, series, tolerance, type and nodes, the first six columns of
    // the CSV. The calculated 15915 Ω has become 16 kΩ in E24.
    EXPECT_EQ(dual.parts.rows[0], (std::vector<std::u16string>{u"R1", u"16 k\u03a9", u"E24", u"1 %",
                                                                u"a film metallico", u"in\u2013mid"}));
    // ±12 V: 24 V across the supply, 25 V capacitors.
    EXPECT_EQ(dual.parts.rows[2][4], u"ceramico C0G/NP0, almeno 25 V");
    // Row 6, since the five filter parts and Cd1 come before it. The tolerance is an empty cell,
    // not a dropped one, so the type and the nodes keep their columns.
    EXPECT_EQ(dual.parts.rows[6], (std::vector<std::u16string>{u"Cd2", u"100 nF", u"E6", u"",
                                                                u"ceramico X7R, almeno 25 V",
                                                                u"vneg\u2013massa"}));
    // OPA1678, a dual op-amp sold in SOIC only: V− on 4, V+ on 8, the second unit a follower.
    EXPECT_EQ(dual.parts.rows[7][4], u"operazionale SOIC-8 doppio");
    EXPECT_EQ(dual.lines[1], u"U1 OPA1678 (SOIC-8 doppio): 1 uscita (out), 2 ingresso \u2212 (inv), "
                             u"3 ingresso + (massa), 4 V\u2212 (vneg), 8 V+ (vpos).");
    EXPECT_EQ(dual.lines[2], u"U1B non usato, inseguitore: 5 ingresso + a massa, 6 ingresso \u2212 "
                             u"e 7 uscita uniti.");
    EXPECT_EQ(dual.figures.rows.size(), 3u);
    EXPECT_EQ(dual.figures.rows[0][0], u"fo");
    EXPECT_EQ(dual.procedure.size(), 4u);
    // The input that gives 1 V of peak at the output with the series parts. With equal capacitors
    // the gain is R3/(2·R1) = 330k/32k = 10.3125, and 1 V / 10.3125 = 96.97 mV; the exact design
    // would ask for 100 mV.
    EXPECT_NE(dual.procedure[0].find(u"96,97 mV di picco"), std::u16string::npos);
    // The −3 dB points of the series circuit, not of the design: with fo 992 Hz and B 96.5 Hz they
    // are √(992² + 48.2²) ∓ 48.2, about 945 and 1041 Hz.
    EXPECT_NE(dual.procedure[2].find(u"945 Hz e 1,04 kHz"), std::u16string::npos);
    EXPECT_TRUE(dual.lines[0].starts_with(u"Operazionale: OPA1678"));

    analysis::Options single;
    single.supply = {Supply::Kind::Single, 9};
    single.series = analysis::Series::E12;
    const analysis::BenchSheet one = analysis::BenchSheetOf(PanelOf(u"20", single), u',');
    // The load is the user's own: not bought, not listed.
    EXPECT_EQ(Designators(one), (std::vector<std::u16string>{u"R1", u"R2", u"C1", u"C2", u"R3", u"Rb1",
                                                            u"Rb2", u"Cb", u"Co", u"Cd1", u"U1"}));
    // The series chosen in the options reaches the supply's own resistors too: row 5 is Rb1.
    EXPECT_EQ(one.parts.rows[5][2], u"E12");
    EXPECT_EQ(one.parts.rows[5][5], u"vcc\u2013ref");
    // Row 7 is Cb. The rating follows the whole supply voltage: 9 V asks for 16 V parts, the 24 V
    // across ±12 V for 25 V parts.
    EXPECT_EQ(one.parts.rows[7][4], u"a film, almeno 16 V");
    EXPECT_EQ(one.parts.rows[8][5], u"out\u2013load");
    // On a single supply the op-amp's V− pin is at ground, so there is one decoupling capacitor
    // and U1 follows it directly.
    EXPECT_EQ(one.parts.rows[9][5], u"vcc\u2013massa");
    EXPECT_EQ(one.lines[1], u"U1 OPA1678 (SOIC-8 doppio): 1 uscita (out), 2 ingresso \u2212 (inv), "
                            u"3 ingresso + (ref), 4 V\u2212 (massa), 8 V+ (vcc).");
    EXPECT_EQ(one.lines[2], u"U1B non usato, inseguitore: 5 ingresso + a ref, 6 ingresso \u2212 "
                            u"e 7 uscita uniti.");
    EXPECT_NE(one.procedure[0].find(u"sul carico dopo Co"), std::u16string::npos);
}

// Q is 1000/100 = 10, so the limit 2Q² is a gain of 200, or 46.0206 dB. The gain typed stops about
// 1e-8 dB short of it and must still count as R2 open.
TEST(BenchSheet, NoR2WhenOpenNoOpAmpWhenNoneWillDo) {
    // A gain of 2Q²: R2 open, and no trimming of fo by it.
    const analysis::BenchSheet open = analysis::BenchSheetOf(PanelOf(u"46.0205999"), u',');
    EXPECT_EQ(Designators(open), (std::vector<std::u16string>{u"R1", u"C1", u"C2", u"R3", u"Cd1",
                                                             u"Cd2", u"U1"}));
    EXPECT_TRUE(open.procedure.back().starts_with(u"R2 \u00e8 aperta"));
    // 20 V of peak on ±12 V: no part's swing takes it.
    analysis::Options loud;
    loud.amplitude = 20;
    const analysis::BenchSheet sheet = analysis::BenchSheetOf(PanelOf(u"20", loud), u',');
    // With no op-amp chosen the table has no U1 row, so it ends with the second decoupling
    // capacitor.
    EXPECT_EQ(sheet.parts.rows.back()[0], u"Cd2");
    EXPECT_EQ(sheet.lines[0], u"Operazionale: nessuno del catalogo \u00e8 adatto a questo circuito; "
                              u"lo schema ne indica i piedini per funzione.");
    EXPECT_EQ(sheet.lines[1], u"U1: uscita (out), ingresso \u2212 (inv), ingresso + (massa), "
                              u"V\u2212 (vneg), V+ (vpos).");
}

// The op-amps, the supply's parts, the netlist and the sheet follow the row taken, not the
// nearest values; given parts are named as such.
TEST(BenchSheet, TheRowTakenOrThePartsGivenAreTheCircuitOfTheBench) {
    analysis::Options single;
    single.supply = {Supply::Kind::Single, 9};
    // Rows are counted from 1 because 0 stands for the nearest rounding, so taking 1 means best[0]
    // below.
    const auto answer =
        analysis::AnalyseDesign({u"20", u"100", u"1000", u"1E-8", u"1E-8", single}, 1);
    ASSERT_TRUE(std::holds_alternative<analysis::Offered>(answer));
    const analysis::Offered& o = std::get<analysis::Offered>(answer);
    const analysis::Parts& row = o.search.best[0].parts;
    // Guards the premise of the test. The nearest rounding has R3 = 330 kΩ; if the row taken were
    // the same circuit, the checks below could not tell which of the two was followed.
    ASSERT_EQ(row.R3, 390e3);
    // The amplitude and the supply must be the panel's own, here the default 1 V of peak and the
    // single 9 V, or the two lists would not be comparable.
    const auto fits = analysis::FitOpAmps(row, 1, single.supply);
    ASSERT_EQ(o.panel.opAmps.size(), fits.size());
    for (std::size_t i = 0; i < fits.size(); ++i) {
        EXPECT_EQ(o.panel.opAmps[i].opAmp, fits[i].opAmp);
        // NaN is unequal to itself, so a part without a shift would fail EXPECT_EQ even where the
        // two lists agree.
        if (!std::isnan(fits[i].foShift)) {
            EXPECT_EQ(o.panel.opAmps[i].foShift, fits[i].foShift);
        }
    }
    const auto parts = analysis::SingleSupplyPartsOf(row, analysis::Series::E24, 10e3);
    ASSERT_TRUE(o.panel.circuit.single);
    EXPECT_EQ(o.panel.circuit.single->Rb, parts.Rb);
    EXPECT_EQ(o.panel.circuit.single->Cb, parts.Cb);
    // Comparing netlists as text checks the filter, the supply and its parts at once. The op-amp
    // is borrowed from the panel, so its choice is not tested here.
    EXPECT_EQ(o.panel.netlist, analysis::Netlist(analysis::BuildCircuit(
                                   row, o.panel.circuit.opAmp, single.supply, parts)));

    // Given the whole offer instead of its panel, the sheet opens with a line naming the circuit,
    // which moves the op-amp from lines[0] to lines[1].
    const analysis::BenchSheet sheet = analysis::BenchSheetOf(o, u',');
    EXPECT_EQ(sheet.lines[0], u"Analisi del progetto della finestra. Circuito analizzato: "
                              u"combinazione 1 (16\u00a0k\u03a9, 1\u00a0k\u03a9, 390\u00a0k\u03a9, "
                              u"10\u00a0nF, 6,8\u00a0nF).");
    EXPECT_TRUE(sheet.lines[1].starts_with(u"Operazionale: "));
    EXPECT_EQ(sheet.parts.rows[1][1], u"1 k\u03a9");
    // Capacitors as written are searched in E6: the row's C2 is bought from it.
    EXPECT_EQ(sheet.parts.rows[3], (std::vector<std::u16string>{u"C2", u"6,8 nF", u"E6", u"5 %",
                                                                 u"ceramico C0G/NP0, almeno 16 V",
                                                                 u"mid\u2013inv"}));
    EXPECT_NE(analysis::BillOfMaterials(o.panel, u',').find(u"\r\nR3,390 k\u03a9,E24,"),
              std::u16string::npos);

    const auto given = analysis::AnalyseGivenParts(row, {}, 0);
    ASSERT_TRUE(std::holds_alternative<analysis::Offered>(given));
    const analysis::BenchSheet own = analysis::BenchSheetOf(std::get<analysis::Offered>(given), u',');
    EXPECT_TRUE(own.lines[0].starts_with(u"Analisi di componenti dati. Circuito analizzato: "
                                         u"componenti dati (16\u00a0k\u03a9"));
    EXPECT_EQ(own.parts.rows[3][1], u"6,8 nF");
    // The same 6.8 nF was marked E6 when it came from a row; as a part given it is tied to no
    // series.
    EXPECT_EQ(own.parts.rows[3][2], u"come dati");
}

TEST(BillOfMaterials, OneLineAPartQuotedWhereAFieldHoldsAComma) {
    analysis::Options single;
    single.supply = {Supply::Kind::Single, 9};
    const std::u16string csv = analysis::BillOfMaterials(PanelOf(u"20", single), u',');
    EXPECT_TRUE(csv.starts_with(
        u"Designatore,Valore,Serie,Tolleranza,Tipo o dielettrico,Nodi,Quantit\u00e0\r\n"
        u"R1,16 k\u03a9,E24,1 %,a film metallico,in\u2013mid,1\r\n"));
    EXPECT_NE(csv.find(u"\r\nCb,\"1,5 \u00b5F\",E6,5 %,\"a film, almeno 16 V\",ref\u2013massa,1\r\n"),
              std::u16string::npos);
    // U1 has neither series nor tolerance, hence the run of commas after its value. Its pin list
    // takes the place of the nodes and is quoted for its commas. Matching at the end also shows
    // that no line follows U1.
    EXPECT_TRUE(csv.ends_with(u"\r\nU1,OPA1678,,,operazionale SOIC-8 doppio,\"1 uscita (out), "
                              u"2 ingresso \u2212 (inv), 3 ingresso + (ref), 4 V\u2212 (massa), "
                              u"8 V+ (vcc)\",1\r\n"));
    // With the point as separator the values need no quotes.
    const std::u16string point = analysis::BillOfMaterials(PanelOf(u"20", single), u'.');
    // The argument changes the decimal mark, while the fields are still divided by commas. The
    // type, "a film, almeno 16 V", has a comma with either mark, so the match stops before it.
    EXPECT_NE(point.find(u"\r\nCb,1.5 \u00b5F,E6,"), std::u16string::npos);
}

}  // namespace

namespace {

const auto& Part = analysis_test::CataloguePart;

// A part taken with "Usa" drives the netlist and the sheet with its own figures, suitable or
// not; one without a GBW is the ideal op-amp, and the plot's summary says so.
TEST(BenchSheet, ThePartTakenWithItsPinsAndItsVerdict) {
    analysis::Options options;
    options.opAmpPart = &Part("LM741");
    const analysis::Panel lm741 = PanelOf(u"20", options);
    EXPECT_TRUE(lm741.options.opAmp.Ideal());
    EXPECT_EQ(lm741.circuit.opAmp.part, &Part("LM741"));
    const analysis::BenchSheet sheet = analysis::BenchSheetOf(lm741, u',');
    EXPECT_EQ(sheet.lines[0], u"Operazionale: LM741, scelto nella tabella \u00abOperazionali in "
                              u"commercio\u00bb (GBW non indicato, slew rate 500 V/ms), giudizio: "
                              u"nessun giudizio: GBW non indicato.");
    EXPECT_EQ(sheet.lines[1], u"U1 LM741 (DIP-8 singolo): 2 ingresso \u2212 (inv), 3 ingresso + "
                              u"(massa), 4 V\u2212 (vneg), 6 uscita (out), 7 V+ (vpos). Piedini "
                              u"1, 5 e 8 non collegati.");
    // A single op-amp has no spare units, so no follower lines stand between the pins and the
    // supply.
    EXPECT_TRUE(sheet.lines[2].starts_with(u"Alimentazione duale"));
    EXPECT_NE(lm741.netlist.find("\n* U1 LM741 (DIP-8), operazionale ideale:"), std::string::npos);
    EXPECT_EQ(analysis::PanelTexts(lm741, u',').summary.back(),
              u"LM741: GBW non indicato, nel grafico e nella netlist come operazionale ideale.");

    options.opAmpPart = &Part("TL074");
    options.supply = {Supply::Kind::Single, 9};
    const analysis::Panel tl074 = PanelOf(u"20", options);
    EXPECT_EQ(tl074.options.opAmp.gbw, 4e6);
    const analysis::BenchSheet quad = analysis::BenchSheetOf(tl074, u',');
    EXPECT_EQ(quad.lines[1], u"U1 TL074 (DIP-14 quadruplo): 1 uscita (out), 2 ingresso \u2212 "
                             u"(inv), 3 ingresso + (ref), 4 V+ (vcc), 11 V\u2212 (massa).");
    EXPECT_EQ(quad.lines[4], u"U1D non usato, inseguitore: 12 ingresso + a ref, 13 ingresso "
                             u"\u2212 e 14 uscita uniti.");
    // Each follower is a SPICE voltage-controlled source: u1b is 1e5 times the difference between
    // ref and u1b itself, so it settles within about one part in 1e5 of ref. The newlines added on
    // both sides make each entry match a whole line.
    for (const char* line : {"* U1 TL074 (DIP-14), operazionale a un polo: A0 = 100000, "
                             "GBW = 4e+06 Hz, ingresso non invertente a ref",
                             "Eu1b u1b 0 ref u1b 1e+05", "Eu1c u1c 0 ref u1c 1e+05",
                             "Eu1d u1d 0 ref u1d 1e+05", "Cd1 vcc 0 1e-07"})
        EXPECT_NE(tl074.netlist.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    EXPECT_EQ(analysis::PanelTexts(tl074, u',').summary.back().rfind(
                  u"Serie E24 con TL074 (a polo singolo, GBW 4,00 MHz): ", 0),
              0u);
}

}  // namespace
