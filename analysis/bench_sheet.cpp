// The sheet's parts from the series circuit, the supply's added parts and the op-amp chosen;
// its figures from the worst case; its procedure from the response.
#include "analysis/bench_sheet.h"

#include "analysis/combination_text.h"
#include "analysis/opamp_table.h"
#include "analysis/panel_text.h"
#include "analysis/readable.h"
#include "analysis/sheet_drawing.h"
#include "analysis/supply_text.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

using Row = std::vector<std::u16string>;

// Copies one char to one UTF-16 unit, which is right for ASCII only; a multi-byte character would
// come out as several wrong ones.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// "DIP-8 doppio", "SOIC-14 quadruplo": the case the pins are numbered for.
std::u16string PackageText(const Package& k) {
    const std::u16string count = k.units == 1   ? u"singolo"
                                 : k.units == 2 ? u"doppio"
                                                : u"quadruplo";
    return Widen(k.CaseName()) + u" " + count;
}

std::u16string PinFunctionText(PinFunction f) {
    switch (f) {
    case PinFunction::Output: return u"uscita";
    case PinFunction::Inverting: return u"ingresso \u2212";
    case PinFunction::NonInverting: return u"ingresso +";
    case PinFunction::NegativeSupply: return u"V\u2212";
    case PinFunction::PositiveSupply: return u"V+";
    }
    // The switch returns for every enumerator, so only a value outside the enum gets here.
    __builtin_trap();
}

// The cast needs a number that is not negative; PinsText leaves out the 0 of an op-amp with no
// part named.
std::u16string PinNumberText(const Pin& pin) {
    return CountText(static_cast<std::size_t>(pin.number));
}

// U1's pins of one unit: "1 uscita (out), 2 ingresso − (inv), …".
std::u16string PinsText(const OpAmpPart& u, int unit) {
    // The pins come out in the order BuildCircuit left them, by number. Unit 0 includes the supply
    // pins, so a single op-amp lists 2, 3, 4, 6, 7.
    std::u16string text;
    for (const Pin& pin : u.pins) {
        if (pin.unit != unit)
            continue;
        if (!text.empty())
            text += u", ";
        if (pin.number != 0)
            text += PinNumberText(pin) + u" ";
        text += PinFunctionText(pin.function) + u" (" + NodeText(pin.node) + u")";
    }
    return text;
}

// The parts to buy, one row each: designator, value, series, tolerance, kind, nodes.
std::vector<Row> PartsToBuy(const Panel& p, char16_t s) {
    // The one source of the rows for both the printed sheet and the CSV, so the two list the same
    // parts in the same order.
    const Options& o = p.options;
    // A row of the combinations taken has capacitors of E6 where they were as written; given
    // parts are in no series.
    const std::u16string resistorSeries = o.asGiven ? u"come dati" : Widen(SeriesName(o.series));
    // The tests go in order of precedence: given parts hide any capacitor series in the options,
    // and the circuit's name counts only when no such series is set.
    const std::u16string capacitorSeries =
        o.asGiven               ? u"come dati"
        : o.capacitorSeries     ? Widen(SeriesName(*o.capacitorSeries))
        : o.circuitName.empty() ? u"come scritti"
                                : Widen(SeriesName(Series::E6));
    // The tolerances are held as fractions: 0.05 is written as 5 %.
    const std::u16string rTolerance = PlainText(o.tolerances.resistor * 100, s) + u" %";
    const std::u16string cTolerance = PlainText(o.tolerances.capacitor * 100, s) + u" %";
    const std::u16string rating =
        u", almeno " + PartText(CapacitorRatingFor(o.supply), u"V", s);
    std::vector<Row> rows;
    for (const Element& e : p.circuit.elements) {
        const bool resistor = e.kind == ElementKind::Resistor;
        // These start as the filter parts' values; the switch on the role below replaces what
        // differs for the added parts.
        std::u16string series = resistor ? resistorSeries : capacitorSeries;
        std::u16string tolerance = resistor ? rTolerance : cTolerance;
        std::u16string kind =
            resistor ? u"a film metallico" : Dielectric(e.value) + rating;
        switch (e.role) {
        case Role::Filter: break;
        // The bias resistors were chosen in options.series by SingleSupplyPartsOf, so they name
        // that series even when the filter's parts are in none.
        case Role::Bias: series = Widen(SeriesName(o.series)); break;
        case Role::BiasBypass:
        case Role::OutputCoupling: series = u"E6"; break;
        // This continues the loop over the elements, so no row is written for the load.
        case Role::Load: continue;  // the user's own
        // The kind has to be replaced here: at 100 nF Dielectric would ask for C0G/NP0, which a
        // supply bypass does not need. The tolerance is left blank.
        case Role::Decoupling:
            series = u"E6";
            tolerance = u"";
            kind = u"ceramico X7R" + rating;
            break;
        }
        rows.push_back({Widen(e.reference), ValueText(e, s), series, tolerance, kind,
                        NodesText(e)});
    }
    // U1 comes last and lists only the filter unit and the supply pins; the unused units are
    // described by OpAmpLines. With no part named there is nothing to buy and no row.
    if (const CatalogueOpAmp* part = p.circuit.opAmp.part)
        rows.push_back({u"U1", Widen(part->part), u"", u"",
                        u"operazionale " + PackageText(part->package),
                        PinsText(p.circuit.opAmp, 0)});
    return rows;
}

// "R1, C1, C2 e R3": the references of the elements of one role or another.
std::u16string References(const BenchCircuit& c, std::initializer_list<Role> roles) {
    // The names follow the order of the circuit's elements, not that of the roles passed; a role
    // with no element adds nothing.
    std::vector<std::u16string> names;
    for (const Element& e : c.elements)
        if (std::find(roles.begin(), roles.end(), e.role) != roles.end())
            names.push_back(Widen(e.reference));
    std::u16string text;
    // The last of several names is joined with " e ", the others with a comma. Being first is
    // tested before being last, so a lone name gets no separator.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? u"" : i + 1 == names.size() ? u" e " : u", ") + names[i];
    return text;
}

// The drawing as a screen reader says it: the parts where they are.
std::u16string DrawingName(const BenchCircuit& c) {
    std::u16string name = u"Schema del circuito: " + References(c, {Role::Filter}) + u" intorno a U1";
    if (c.opAmp.part)
        name += u" " + Widen(c.opAmp.part->part);
    // The load is named in the fixed text because its role is not among those passed to
    // References.
    if (c.single)
        name += u"; " + References(c, {Role::Bias, Role::BiasBypass, Role::OutputCoupling}) +
                u" per l\u2019alimentazione singola, il carico RL all\u2019uscita";
    return name + u"; " + References(c, {Role::Decoupling}) + u" di disaccoppiamento.";
}

// What the sheet says of U1: the part and why it is there, its pins, the unused units.
std::vector<std::u16string> OpAmpLines(const Panel& p, char16_t s) {
    const OpAmpPart& u = p.circuit.opAmp;
    // With no part there is only unit 0 and no pin numbers, so PinsText gives the functions and
    // nodes alone, and the lines on the case and the unused units do not apply.
    if (!u.part)
        return {u"Operazionale: nessuno del catalogo \u00e8 adatto a questo circuito; lo schema "
                u"ne indica i piedini per funzione.",
                u"U1: " + PinsText(u, 0) + u"."};
    const CatalogueOpAmp& op = *u.part;
    // NaN marks a figure the catalogue does not give. The others are scaled to the units the text
    // functions take: 0.5 V/µs becomes 500000 V/s.
    const std::u16string figures =
        u" (GBW " + (std::isnan(op.gbwMHz) ? u"non indicato" : FrequencyText(op.gbwMHz * 1e6, s)) +
        u", slew rate " +
        (std::isnan(op.slewVPerUs) ? u"non indicato" : SlewRateText(op.slewVPerUs * 1e6, s)) +
        u")";
    std::u16string line = u"Operazionale: " + Widen(op.part);
    if (u.taken) {
        line += u", scelto nella tabella \u00abOperazionali in commercio\u00bb" + figures;
        // A part the user took may be unsuitable, and the sheet then says so. The match is by
        // address, so both pointers must refer to the same catalogue entry.
        for (const OpAmpFit& fit : p.opAmps)
            if (fit.opAmp == u.part && fit.verdict != Verdict::Suitable)
                line += u", giudizio: " + std::u16string(VerdictText(fit.verdict));
        line += u".";
    } else {
        line += u", il primo adatto della tabella \u00abOperazionali in commercio\u00bb" + figures +
                u".";
    }
    std::vector<std::u16string> lines{line};
    std::u16string pins = u"U1 " + Widen(op.part) + u" (" + PackageText(op.package) + u"): " +
                          PinsText(u, 0) + u".";
    // BuildCircuit uses pins 2, 3, 4, 6 and 7 of the single's eight, which leaves these three. The
    // sentence must change if that pinout does.
    if (op.package.units == 1)
        pins += u" Piedini 1, 5 e 8 non collegati.";
    lines.push_back(pins);
    // An unused unit: its + where the filter's is, its − on its own output.
    for (int unit = 1; unit < op.package.units; ++unit) {
        std::u16string plus, minus, out;
        // The conditional below chooses which of the three strings to assign. Its last branch can
        // only be the non-inverting input, because the supply pins belong to unit 0 and were
        // skipped.
        for (const Pin& pin : u.pins) {
            if (pin.unit != unit)
                continue;
            (pin.function == PinFunction::Output     ? out
             : pin.function == PinFunction::Inverting ? minus
                                                      : plus) = PinNumberText(pin);
        }
        // Unit 1 becomes U1B and unit 3 becomes U1D, the same letters as the nodes u1b and u1d
        // from UnusedNode.
        lines.push_back(u"U1" + std::u16string(1, static_cast<char16_t>(u'A' + unit)) +
                        u" non usato, inseguitore: " + plus + u" ingresso + a " +
                        NodeText(p.circuit.PlusNode()) + u", " + minus + u" ingresso \u2212 e " +
                        out + u" uscita uniti.");
    }
    return lines;
}

// Quotes a field only where a comma, a quote or a line break would split it. With a comma as
// decimal separator a value such as 4,7 needs this, or it would fill two columns.
std::u16string CsvField(const std::u16string& field) {
    if (field.find_first_of(u",\"\r\n") == std::u16string::npos)
        return field;
    std::u16string quoted = u"\"";
    for (const char16_t c : field) {
        // A quote inside the field is doubled, so a"b becomes "a""b".
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted + u"\"";
}

}  // namespace

// Serves the filter's capacitors and the single supply's Cb and Co: 100 nF gives the ceramic, 220
// nF the film.
std::u16string Dielectric(double farads) {
    // Up to about 100 nF: a small margin for a value written as 1e-7 that is not quite it.
    return farads <= 100e-9 * (1 + 1e-9) ? u"ceramico C0G/NP0" : u"a film";
}

BenchLabels BenchLabelsOf() {
    // Filled by position, so the texts must stay in the order of the fields of BenchLabels. The
    // two adjacent literals after "Al banco" join into one text, and the file name appears twice
    // and must agree.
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
        u"Foglio per il banco",
    };
}

// Needs a panel that AnalyseSeries has completed, since the drawing, the parts and the figures are
// read from its circuit and its results.
BenchSheet BenchSheetOf(const Panel& p, char16_t s) {
    BenchSheet sheet;
    sheet.procedureTitle = u"Prova al banco";
    sheet.drawing = SheetDrawing(p.circuit, s);
    sheet.drawingName = DrawingName(p.circuit);
    // The title and the procedure quote the response of the series parts with an ideal op-amp, so
    // they give the fo, B and A of the parts on the sheet, not those asked.
    const Response& r = p.withSeries;
    sheet.title = u"Passa Banda: filtro passa banda a reazione multipla, fo " +
                  FrequencyText(r.fo, s) + u", B " + FrequencyText(r.B, s) + u", A " +
                  DecibelText(r.gainDb, s);

    sheet.parts.caption = u"Componenti da acquistare";
    sheet.parts.head = {u"Componente", u"Valore", u"Serie", u"Tolleranza", u"Tipo o dielettrico",
                        u"Nodi"};
    sheet.parts.rows = PartsToBuy(p, s);
    sheet.parts.note = u"Condensatori del filtro: ceramici C0G/NP0 fino a circa 100 nF, a film "
                       u"oltre; mai X7R, Y5V o elettrolitici: il loro valore cambia con la "
                       u"tensione e la temperatura. Per il disaccoppiamento (Cd) basta un "
                       u"ceramico X7R, vicino ai piedini di alimentazione.";

    const PanelText texts = PanelTexts(p, s);
    sheet.figures.caption = texts.tolerances.caption;
    sheet.figures.head = {u"Grandezza", u"Nominale", u"Caso peggiore"};
    // Only the first three cells are taken, to match the three headings above; each row must have
    // at least that many.
    for (const auto& row : texts.tolerances.rows)
        sheet.figures.rows.push_back({row[0], row[1], row[2]});
    sheet.figures.note = u"Caso peggiore: i 32 estremi delle tolleranze.";

    sheet.lines = OpAmpLines(p, s);
    const SupplyTexts supply = SupplyTextsOf(p, s);
    sheet.lines.push_back(supply.parts.caption + u". " + supply.parts.note);
    sheet.lines.push_back(supply.headroom);

    // The input is worked back from the output amplitude through the linear gain: 1 V peak at a
    // gain of 10 needs 0.1 V.
    const std::u16string input = PartText(p.options.amplitude / r.gain, u"V", s);
    // The phases follow from the inverting peak at −180°: 45° less lag at the lower −3 dB point
    // gives −135°, 45° more at the upper gives −225°. The last step asks the circuit, not the
    // panel, whether R2 is open, so it holds for parts set after ChooseParts.
    sheet.procedure = {
        u"Applica all\u2019ingresso un seno di " + input + u" di picco e varia la frequenza "
            u"intorno a fo = " + FrequencyText(r.fo, s) + u": l\u2019uscita arriva a " +
            PartText(p.options.amplitude, u"V", s) + u" di picco" +
            (p.circuit.single ? u", misurata sul carico dopo Co." : u"."),
        u"Al picco l\u2019uscita \u00e8 in opposizione di fase con l\u2019ingresso (\u2212180\u00b0): "
            u"in modo X\u2013Y l\u2019ellisse si chiude in una linea.",
        u"Ai punti a \u22123 dB (" + FrequencyText(r.fLow, s) + u" e " + FrequencyText(r.fHigh, s) +
            u") la fase \u00e8 di 45\u00b0 per parte da quella: \u2212135\u00b0 e \u2212225\u00b0.",
        p.circuit.r2Open ? u"R2 \u00e8 aperta: fo non si regola senza spostare A (R1 li muove entrambi)."
                 : u"R2 regola fo e lascia invariati A e B: nessuno dei due contiene R2.",
    };
    return sheet;
}

// Builds the plain sheet from the offer's own panel, then puts the combination's line ahead of
// those on the op-amp and the supply.
BenchSheet BenchSheetOf(const Offered& offered, char16_t s) {
    BenchSheet sheet = BenchSheetOf(offered.panel, s);
    const CombinationTexts texts = CombinationTextsOf(offered, s);
    sheet.lines.insert(sheet.lines.begin(), texts.subject + u". " + texts.circuit + u".");
    return sheet;
}

std::u16string BillOfMaterials(const Panel& p, char16_t s) {
    // The first six headings must keep the order of the cells in PartsToBuy; the quantity is added
    // here.
    std::u16string csv =
        u"Designatore,Valore,Serie,Tolleranza,Tipo o dielettrico,Nodi,Quantit\u00e0\r\n";
    for (const Row& row : PartsToBuy(p, s)) {
        // Every field is followed by a comma, so the closing 1 lands in the seventh column. It
        // holds for all rows because each element has a row of its own, even when two share a
        // value, as Rb1 and Rb2 do.
        for (const std::u16string& field : row)
            csv += CsvField(field) + u",";
        csv += u"1\r\n";
    }
    return csv;
}

}  // namespace analysis
