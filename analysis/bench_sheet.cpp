// The sheet's parts from the series circuit, the supply's added parts and the op-amp chosen;
// its figures from the worst case; its procedure from the response.
#include "analysis/bench_sheet.h"

#include "analysis/combination_text.h"
#include "analysis/opamp_table.h"
#include "analysis/panel_text.h"
#include "analysis/readable.h"
#include "analysis/supply_text.h"

#include <cmath>

namespace analysis {
namespace {

using Row = std::vector<std::u16string>;

// Copies one char to one UTF-16 unit, which is right for ASCII only: a multi-byte UTF-8 character
// would come out as several wrong ones.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// The parts to buy, one row each: designator, value, series, tolerance, kind.
std::vector<Row> PartsToBuy(const Panel& p, char16_t s) {
    // Both the sheet's table and the CSV take their rows from here, so a change reaches both. Each
    // row must keep five cells, to match the sheet's head and the CSV's header.
    const Options& o = p.options;
    const std::u16string ohms = u"\u03a9";
    const std::u16string resistorSeries = Widen(SeriesName(o.series));
    // A row of the combinations taken has capacitors of E6 where they were as written.
    const std::u16string capacitorSeries =
        o.capacitorSeries    ? Widen(SeriesName(*o.capacitorSeries))
        : o.circuitName.empty() ? u"come scritti"
                                : Widen(SeriesName(Series::E6));
    // Tolerances are held as fractions: 0.01 is written as 1 %.
    const std::u16string rTolerance = PlainText(o.tolerances.resistor * 100, s) + u" %";
    const std::u16string cTolerance = PlainText(o.tolerances.capacitor * 100, s) + u" %";
    // One rating, taken from the supply, serves all the capacitors. Its text begins with a comma,
    // so CsvField quotes the kind of each capacitor.
    const std::u16string rating =
        u", almeno " + PartText(CapacitorRatingFor(o.supply), u"V", s);
    const std::u16string film = u"a film metallico";
    const auto resistor = [&](const char16_t* name, double value, const std::u16string& series) {
        return Row{name, PartText(value, ohms, s), series, rTolerance, film};
    };
    const auto capacitor = [&](const char16_t* name, double value, const std::u16string& series) {
        return Row{name, PartText(value, u"F", s), series, cTolerance, Dielectric(value) + rating};
    };
    std::vector<Row> rows{resistor(u"R1", p.series.R1, resistorSeries)};
    // An open R2 is nothing to buy; without this test the list would show a resistor of infinite
    // value.
    if (!std::isinf(p.series.R2))
        rows.push_back(resistor(u"R2", p.series.R2, resistorSeries));
    rows.push_back(resistor(u"R3", p.series.R3, resistorSeries));
    rows.push_back(capacitor(u"C1", p.series.C1, capacitorSeries));
    rows.push_back(capacitor(u"C2", p.series.C2, capacitorSeries));
    if (p.singleSupply) {
        const SingleSupplyParts& a = *p.singleSupply;
        // The two bias resistors share the value Rb but get a row each, because the CSV gives each
        // row a quantity of 1.
        rows.push_back(resistor(u"Rb1", a.Rb, resistorSeries));
        rows.push_back(resistor(u"Rb2", a.Rb, resistorSeries));
        rows.push_back(capacitor(u"Cb", a.Cb, u"E6"));
        rows.push_back(capacitor(u"Co", a.Co, u"E6"));
    }
    // The pointer is null when no op-amp suits the circuit, and then the list has no U1 row. The
    // empty cells keep the columns aligned, as an op-amp has no series or tolerance here.
    if (const OpAmpFit* chosen = ChosenOpAmp(p.opAmps))
        rows.push_back({u"U1", Widen(chosen->opAmp->part), u"", u"", u"operazionale"});
    return rows;
}

// With a decimal comma, a value such as 3,3 kΩ would split into two columns unless quoted. Fields
// without a comma, quote or line break pass unchanged.
std::u16string CsvField(const std::u16string& field) {
    if (field.find_first_of(u",\"\r\n") == std::u16string::npos)
        return field;
    std::u16string quoted = u"\"";
    for (const char16_t c : field) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted + u"\"";
}

}  // namespace

std::u16string Dielectric(double farads) {
    // Up to about 100 nF: a small margin for a value written as 1e-7 that is not quite it.
    return farads <= 100e-9 * (1 + 1e-9) ? u"ceramico C0G/NP0" : u"a film";
}

// The strings fill BenchLabels by position and share one type, so two in the wrong order would
// still compile. The CSV's file name occurs twice, alone and inside the status text; change both
// together.
BenchLabels BenchLabelsOf() {
    return {
        u"Tensione (V)",
        u"Carico (k\u03a9)",
        u"Al banco",
        u"Stampa d\u00e0 un foglio A4 con lo schema, i componenti, le prestazioni e la prova al "
        u"banco.",
        u"Stampa",
        u"Distinta base (CSV)",
        u"passabanda_distinta.csv",
        u"Distinta base scaricata in passabanda_distinta.csv",
        u"Operazionali in commercio",
        u"Schema del filtro: R1, R2, R3, C1, C2 intorno all\u2019operazionale",
        u"Foglio per il banco",
    };
}

// Expects a panel that has been through AnalyseSeries: the title, figures and procedure read its
// response, tolerances and op-amp fits. The figures are formatted here, not analysed again.
BenchSheet BenchSheetOf(const Panel& p, char16_t s) {
    BenchSheet sheet;
    sheet.procedureTitle = u"Prova al banco";
    // The response with an ideal op-amp: the frequencies and the input level given below leave out
    // the shift that a finite GBW causes.
    const Response& r = p.withSeries;
    sheet.title = u"Passa Banda: filtro passa banda a reazione multipla, fo " +
                  FrequencyText(r.fo, s) + u", B " + FrequencyText(r.B, s) + u", A " +
                  DecibelText(r.gainDb, s);

    sheet.parts.caption = u"Componenti da acquistare";
    sheet.parts.head = {u"Componente", u"Valore", u"Serie", u"Tolleranza", u"Tipo o dielettrico"};
    sheet.parts.rows = PartsToBuy(p, s);
    sheet.parts.note = u"Condensatori: ceramici C0G/NP0 fino a circa 100 nF, a film oltre; mai "
                       u"X7R, Y5V o elettrolitici: il loro valore cambia con la tensione e la "
                       u"temperatura.";

    // The worst-case figures reuse the panel's own tolerance table, so sheet and panel agree. Only
    // the first three cells of each row are taken, and each row must have at least that many.
    const PanelText texts = PanelTexts(p, s);
    sheet.figures.caption = texts.tolerances.caption;
    sheet.figures.head = {u"Grandezza", u"Nominale", u"Caso peggiore"};
    for (const auto& row : texts.tolerances.rows)
        sheet.figures.rows.push_back({row[0], row[1], row[2]});
    sheet.figures.note = u"Caso peggiore: i 32 estremi delle tolleranze.";

    // The same choice as in PartsToBuy, so the op-amp named here is the one in the U1 row. The
    // catalogue's MHz and V/µs are scaled by 1e6 to the Hz and V/s that the text functions take.
    const OpAmpFit* chosen = ChosenOpAmp(p.opAmps);
    sheet.lines.push_back(
        chosen ? u"Operazionale: " + Widen(chosen->opAmp->part) +
                     u", il primo adatto della tabella \u00abOperazionali in commercio\u00bb (GBW " +
                     FrequencyText(chosen->opAmp->gbwMHz * 1e6, s) + u", slew rate " +
                     SlewRateText(chosen->opAmp->slewVPerUs * 1e6, s) + u")."
               : u"Operazionale: nessuno del catalogo \u00e8 adatto a questo circuito.");
    const SupplyTexts supply = SupplyTextsOf(p, s);
    sheet.lines.push_back(supply.parts.caption + u". " + supply.parts.note);
    sheet.lines.push_back(supply.headroom);

    // The input that brings the output to the chosen amplitude at the peak. The gain is the linear
    // one, not dB: 1 V out at a gain of 10 asks for 0.1 V in.
    const std::u16string input = PartText(p.options.amplitude / r.gain, u"V", s);
    // The angles follow the convention of PhaseDegrees, with the inversion as −180°: the phase
    // falls with frequency, so the lower −3 dB point is at −180 + 45 = −135° and the upper at
    // −225°. The last step follows IdealFigures: R2 enters fo alone, while R1 enters both fo and
    // the gain, so with R2 open no resistor trims fo by itself.
    sheet.procedure = {
        u"Applica all\u2019ingresso un seno di " + input + u" di picco e varia la frequenza "
            u"intorno a fo = " + FrequencyText(r.fo, s) + u": l\u2019uscita arriva a " +
            PartText(p.options.amplitude, u"V", s) + u" di picco" +
            (p.singleSupply ? u", misurata sul carico dopo Co." : u"."),
        u"Al picco l\u2019uscita \u00e8 in opposizione di fase con l\u2019ingresso (\u2212180\u00b0): "
            u"in modo X\u2013Y l\u2019ellisse si chiude in una linea.",
        u"Ai punti a \u22123 dB (" + FrequencyText(r.fLow, s) + u" e " + FrequencyText(r.fHigh, s) +
            u") la fase \u00e8 di 45\u00b0 per parte da quella: \u2212135\u00b0 e \u2212225\u00b0.",
        std::isinf(p.series.R2) ? u"R2 \u00e8 aperta: fo non si regola senza spostare A (R1 li muove entrambi)."
                 : u"R2 regola fo e lascia invariati A e B: nessuno dei due contiene R2.",
    };
    return sheet;
}

// Adds one line to the sheet of the offered panel. It goes in front, so the op-amp, supply and
// headroom lines keep their order after it.
BenchSheet BenchSheetOf(const Offered& offered, char16_t s) {
    BenchSheet sheet = BenchSheetOf(offered.panel, s);
    const CombinationTexts texts = CombinationTextsOf(offered, s);
    sheet.lines.insert(sheet.lines.begin(), texts.subject + u". " + texts.circuit + u".");
    return sheet;
}

// The columns are split by commas whatever decimal separator s is. Each of the five cells is
// followed by a comma and the quantity closes the row, which gives the header's six columns.
std::u16string BillOfMaterials(const Panel& p, char16_t s) {
    std::u16string csv =
        u"Designatore,Valore,Serie,Tolleranza,Tipo o dielettrico,Quantit\u00e0\r\n";
    for (const Row& row : PartsToBuy(p, s)) {
        for (const std::u16string& field : row)
            csv += CsvField(field) + u",";
        csv += u"1\r\n";
    }
    return csv;
}

}  // namespace analysis
