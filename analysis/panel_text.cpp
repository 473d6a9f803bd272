// The panel's tables, row by row from the analysis: the parts and their series values, the
// performance they give, the op-amp, the tolerances and the sensitivities.
#include "analysis/panel_text.h"

#include "analysis/opamp_table.h"
#include "analysis/readable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace analysis {
namespace {

using Row = std::vector<std::u16string>;

// Copies each byte into one UTF-16 unit without decoding, which is right only for ASCII: a UTF-8
// sequence of two bytes would come out as two wrong characters. Here it takes series names, part
// names and the names in the op-amp catalogue.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// A range in a table cell: each end keeps its number and unit together (a no-break space),
// so that a narrow cell breaks only between the two ends.
std::u16string Between(std::u16string low, std::u16string high) {
    // The list holds pointers because a list of strings would hold const copies, and the
    // replacement has to reach low and high. Both are passed by value, so the caller's texts stay
    // as they were.
    for (std::u16string* end : {&low, &high})
        std::replace(end->begin(), end->end(), u' ', u'\u00a0');
    return u"da " + low + u" a " + high;
}

// A count with its thousands apart: 10000 → "10 000" (a no-break space).
std::u16string WholeText(int count) {
    // Room for the longest int, sign included, so the result of to_chars needs no check. It writes
    // no terminator; the length comes from the end pointer.
    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, count).ptr;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    std::u16string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before a digit when the digits left, itself included, are a multiple of
        // three: in 10000 that is i = 2, with three left. The test on i keeps 100 from opening
        // with a space. A minus sign would be counted as a digit, so the count must not be
        // negative.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u'\u00a0';
        text += static_cast<char16_t>(digits[i]);
    }
    return text;
}

}  // namespace

// A figure that is not finite reads "n.d." in its place, so the sentence keeps its form.
std::u16string Summary(const Response& r, char16_t s) {
    return u"guadagno massimo " + DecibelText(r.gainDb, s) + u" a " + FrequencyText(r.fPeak, s) +
           u"; banda a \u22123 dB da " + FrequencyText(r.fLow, s) + u" a " +
           FrequencyText(r.fHigh, s);
}

std::u16string IdealCurveName() { return u"Valori calcolati"; }

std::u16string SeriesCurveName(const Options& options) {
    if (!options.circuitName.empty())
        return options.circuitName;
    std::u16string name = u"Serie " + Widen(SeriesName(options.series));
    if (options.capacitorSeries)
        name += u", condensatori " + Widen(SeriesName(*options.capacitorSeries));
    return name;
}

// Extends SeriesCurveName, so a circuit name set in the options carries through here too. With
// series E24, the part TL072 and a GBW of 3e6 Hz it gives "Serie E24 con TL072 (a polo singolo,
// GBW 3,00 MHz)".
std::u16string OpAmpCurveName(const Options& options, char16_t s) {
    const std::u16string gbw = FrequencyText(options.opAmp.gbw, s);
    if (const CatalogueOpAmp* part = options.opAmpPart)
        return SeriesCurveName(options) + u" con " + Widen(part->part) +
               u" (a polo singolo, GBW " + gbw + u")";
    return SeriesCurveName(options) + u" con l\u2019operazionale a polo singolo, GBW " + gbw;
}

// The options come from the panel itself, so captions and labels speak of the same run as the
// figures.
PanelText PanelTexts(const Panel& p, char16_t s) {
    PanelText t;
    const Options& options = p.options;
    const std::u16string series = Widen(SeriesName(options.series));
    const std::u16string capacitors =
        options.capacitorSeries ? Widen(SeriesName(*options.capacitorSeries)) : u"come scritti";

    t.parts.caption = u"Valori normalizzati (" + series + u"; condensatori " + capacitors + u")";
    t.parts.head = {u"Componente", u"Valore calcolato", u"Valore normalizzato", u"Scostamento"};
    // Same order as PartNames and p.standard, since one index reads all three; the first three are
    // the resistors, which the loop relies on to pick the unit.
    const double computed[] = {p.computed.R1, p.computed.R2, p.computed.R3, p.computed.C1,
                               p.computed.C2};
    for (std::size_t i = 0; i < PartNames.size(); ++i) {
        const bool resistor = i < 3;
        // An open R2 has no value to write or compare, so p.standard[1] is not read; the empty
        // last cell keeps the row at four columns.
        if (i == 1 && p.r2Open) {
            t.parts.rows.push_back({Widen(PartNames[i]), u"aperta", u"aperta", u""});
            continue;
        }
        const double value = p.standard[i].nearest.value;
        // The two columns round differently: a computed 4700 Ω reads "4,70 kΩ", to three digits,
        // while the series value reads "4,7 kΩ", its trailing zeros dropped.
        t.parts.rows.push_back({Widen(PartNames[i]),
                                resistor ? ResistanceText(computed[i], s)
                                         : PartText(computed[i], u"F", s),
                                PartText(value, resistor ? u"\u03a9" : u"F", s),
                                DeviationText(p.standard[i].deviationPercent, s)});
    }

    const Asked& a = p.asked;
    const Response& w = p.withSeries;
    const Deviations& d = p.seriesDeviation;
    t.performance.caption = u"Prestazioni con i valori normalizzati";
    t.performance.head = {u"Grandezza", u"Richiesto", u"Con i valori normalizzati",
                          u"Scostamento"};
    // The deviation of A is a difference in dB, those of the other rows are percentages.
    t.performance.rows = {
        {u"fo", FrequencyText(a.fo, s), FrequencyText(w.fo, s), DeviationText(d.fo, s)},
        {u"B", FrequencyText(a.B, s), FrequencyText(w.B, s), DeviationText(d.B, s)},
        {u"Q", SignificantText(a.Q, 3, s), SignificantText(w.Q, 3, s), DeviationText(d.Q, s)},
        {u"A", DecibelText(a.A, s), DecibelText(w.gainDb, s),
         DecibelDeviationText(d.gainDb, s)},
    };

    const OpAmpNeeds& o = p.opAmp;
    // The model of GbwNeeded: a single pole and an open-loop gain of 1e5 at DC.
    t.opAmp.caption = u"Amplificatore operazionale (modello: A0 = 10\u2075, un polo)";
    // A GBW that is not finite shows as "n.d." in its row, and the note says why. One of the two
    // is enough to call for it; otherwise the note stays empty.
    if (!std::isfinite(o.gbw1) || !std::isfinite(o.gbw5))
        t.opAmp.note = u"n.d.: con A0 = 10\u2075 il solo guadagno ad anello aperto sposta gi\u00e0 "
                       u"fo, B o A oltre il limite, qualunque sia il GBW.";
    t.opAmp.head = {u"Grandezza", u"Valore"};
    // The noise gain is a plain ratio, written also in dB: 100 gives "100 (40,0 dB)".
    t.opAmp.rows = {
        {u"GBW per fo, B e A entro l\u20191 %", FrequencyText(o.gbw1, s)},
        {u"GBW per fo, B e A entro il 5 %", FrequencyText(o.gbw5, s)},
        {u"Guadagno di rumore a fo",
         SignificantText(o.noiseGain, 3, s) + u" (" + DecibelText(20 * std::log10(o.noiseGain), s) +
             u")"},
        {u"Slew rate per " + PlainText(options.amplitude, s) + u" V di picco a fo",
         SlewRateText(o.slewRate, s)},
    };

    t.opAmps = OpAmpTable(p.opAmps, options.amplitude, options.supply, s);

    const Spread& worst = p.worstCase;
    const Spread& mc = p.monteCarlo.interval95;
    // Tolerances are held as fractions, so 0.05 is written "5". PlainText rounds to four digits,
    // which hides the binary residue of a product such as 0.07 * 100.
    t.tolerances.caption = u"Tolleranze: resistori " +
                           PlainText(options.tolerances.resistor * 100, s) +
                           u" %, condensatori " +
                           PlainText(options.tolerances.capacitor * 100, s) + u" %";
    // The 32 is 2⁵, five parts each at its lower or upper end, and is fixed in the text; the
    // number of runs is read from the result.
    t.tolerances.note = u"Caso peggiore: i 32 estremi delle tolleranze. Intervallo al 95 %: " +
                        WholeText(p.monteCarlo.runs) +
                        u" prove, ogni componente uniforme entro la sua tolleranza.";
    t.tolerances.head = {u"Grandezza", u"Nominale", u"Caso peggiore", u"Intervallo al 95 %"};
    // Serves fo and B, both in hertz; the row of A is written out below because its figures are in
    // dB.
    const auto frequencies = [&](const char16_t* name, double nominal, const Range& low,
                                 const Range& interval) {
        return Row{name, FrequencyText(nominal, s),
                   Between(FrequencyText(low.min, s), FrequencyText(low.max, s)),
                   Between(FrequencyText(interval.min, s), FrequencyText(interval.max, s))};
    };
    t.tolerances.rows = {
        frequencies(u"fo", w.fo, worst.fo, mc.fo),
        frequencies(u"B", w.B, worst.B, mc.B),
        {u"A", DecibelText(w.gainDb, s),
         Between(DecibelText(worst.gainDb.min, s), DecibelText(worst.gainDb.max, s)),
         Between(DecibelText(mc.gainDb.min, s), DecibelText(mc.gainDb.max, s))},
    };

    const Sensitivities& sens = p.sensitivities;
    t.sensitivities.caption = u"Sensibilit\u00e0: variazione in % per un componente dell\u20191 % "
                              u"pi\u00f9 alto";
    // One column for the quantity, then one for each of PartNames. The five values of a row follow
    // by position, so the sensitivity arrays must keep that order.
    t.sensitivities.head = {u"Grandezza"};
    for (const std::string_view name : PartNames)
        t.sensitivities.head.push_back(Widen(name));
    const auto sensitivityRow = [&](const char16_t* name, const std::array<double, 5>& values) {
        Row row{name};
        for (const double v : values)
            row.push_back(SensitivityText(v, s));
        return row;
    };
    t.sensitivities.rows = {sensitivityRow(u"fo", sens.fo), sensitivityRow(u"Q", sens.Q),
                            sensitivityRow(u"A", sens.gain)};

    // The names come from the functions that also name the curves, so each line matches its legend
    // entry.
    t.summary = {IdealCurveName() + u": " + Summary(p.ideal, s),
                 SeriesCurveName(options) + u": " + Summary(p.withSeries, s)};
    // A third line comes in two cases: an op-amp that is not ideal has a curve to sum up, while a
    // part taken with the ideal model gets only the remark that its GBW is not given. With the
    // ideal model and no part, the summary ends at two lines.
    if (!options.opAmp.Ideal())
        t.summary.push_back(OpAmpCurveName(options, s) + u": " + Summary(p.withOpAmp, s));
    else if (const CatalogueOpAmp* part = options.opAmpPart)
        t.summary.push_back(Widen(part->part) + u": GBW non indicato, nel grafico e nella netlist "
                                                u"come operazionale ideale.");
    return t;
}

}  // namespace analysis
