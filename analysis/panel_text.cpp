// The panel's tables, row by row from the analysis: the parts and their series values, the
// performance they give, the op-amp, the tolerances and the sensitivities.
#include "analysis/panel_text.h"

#include "analysis/readable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace analysis {
namespace {

using Row = std::vector<std::u16string>;

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// A range in a table cell: each end keeps its number and unit together (a no-break space),
// so that a narrow cell breaks only between the two ends.
std::u16string Between(std::u16string low, std::u16string high) {
    for (std::u16string* end : {&low, &high})
        std::replace(end->begin(), end->end(), u' ', u'\u00a0');
    return u"da " + low + u" a " + high;
}

}  // namespace

std::u16string Summary(const Response& r, char16_t s) {
    return u"guadagno massimo " + DecibelText(r.gainDb, s) + u" a " + FrequencyText(r.fPeak, s) +
           u"; banda a \u22123 dB da " + FrequencyText(r.fLow, s) + u" a " +
           FrequencyText(r.fHigh, s);
}

PanelText PanelTexts(const Panel& p, const Request& request, char16_t s) {
    PanelText t;
    const std::u16string series = Widen(SeriesName(request.series));

    t.parts.caption = u"Valori normalizzati (" + series + u")";
    t.parts.head = {u"Componente", u"Valore calcolato", u"Valore della serie " + series,
                    u"Scostamento"};
    const double computed[] = {p.computed.R1, p.computed.R2, p.computed.R3, p.computed.C1,
                               p.computed.C2};
    for (std::size_t i = 0; i < PartNames.size(); ++i) {
        const bool resistor = i < 3;
        if (i == 1 && p.r2Open) {
            t.parts.rows.push_back({Widen(PartNames[i]), u"aperta", u"aperta", u""});
            continue;
        }
        const double value = p.standard[i].nearest.value;
        t.parts.rows.push_back({Widen(PartNames[i]),
                                resistor ? ResistanceText(computed[i], s)
                                         : PartText(computed[i], u"F", s),
                                PartText(value, resistor ? u"\u03a9" : u"F", s),
                                DeviationText(p.standard[i].deviationPercent, s)});
    }

    const Asked& a = p.asked;
    const Response& w = p.withSeries;
    const Deviations& d = p.seriesDeviation;
    t.performance.caption = u"Prestazioni con i valori della serie " + series;
    t.performance.head = {u"Grandezza", u"Richiesto", u"Con la serie " + series, u"Scostamento"};
    t.performance.rows = {
        {u"fo", FrequencyText(a.fo, s), FrequencyText(w.fo, s), DeviationText(d.fo, s)},
        {u"B", FrequencyText(a.B, s), FrequencyText(w.B, s), DeviationText(d.B, s)},
        {u"Q", SignificantText(a.Q, 3, s), SignificantText(w.Q, 3, s), DeviationText(d.Q, s)},
        {u"A", DecibelText(a.A, s), DecibelText(w.gainDb, s), DeviationText(d.gain, s)},
    };

    const OpAmpNeeds& o = p.opAmp;
    t.opAmp.caption = u"Amplificatore operazionale";
    t.opAmp.head = {u"Grandezza", u"Valore"};
    t.opAmp.rows = {
        {u"GBW per fo, B e A entro l\u20191 %", FrequencyText(o.gbw1, s)},
        {u"GBW per fo, B e A entro il 5 %", FrequencyText(o.gbw5, s)},
        {u"Guadagno di rumore a fo",
         SignificantText(o.noiseGain, 3, s) + u" (" + DecibelText(20 * std::log10(o.noiseGain), s) +
             u")"},
        {u"Slew rate per " + PlainText(request.amplitude, s) + u" V di picco a fo",
         SlewRateText(o.slewRate, s)},
    };

    const Spread& worst = p.worstCase;
    const Spread& mc = p.monteCarlo.interval95;
    t.tolerances.caption = u"Tolleranze: resistori " +
                           PlainText(request.tolerances.resistor * 100, s) +
                           u" %, condensatori " +
                           PlainText(request.tolerances.capacitor * 100, s) + u" %";
    t.tolerances.head = {u"Grandezza", u"Nominale", u"Caso peggiore", u"Intervallo al 95 %"};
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

    t.idealSummary = Summary(p.ideal, s);
    t.seriesSummary = Summary(p.withSeries, s);
    return t;
}

std::optional<double> ReadPanelNumber(std::u16string_view text, char16_t separator) {
    std::string ascii;
    bool point = false, digit = false;
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c);
            digit = true;
        } else if ((c == u'.' || c == separator) && !point) {
            ascii += '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::u16string ToleranceHint(char16_t separator) {
    return u"Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0" +
           std::u16string(1, separator) + u"5";
}

std::u16string PositiveHint(char16_t separator) {
    return u"Scrivi un numero maggiore di 0, ad es. 1 o 0" + std::u16string(1, separator) +
           u"5";
}

}  // namespace analysis
