// The combinations as texts, each figure written by readable.h.
#include "analysis/combination_text.h"

#include "analysis/readable.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// Copies char by char, which is right for ASCII only: a multi-byte character would come out as
// several wrong ones.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }


// `part` counts in the order R1, R2, R3, C1, C2, so an index below 3 means ohms. An infinite value
// is an open circuit and has no number to write.
std::u16string ValueText(double value, std::size_t part, char16_t s) {
    if (std::isinf(value))
        return u"aperta";
    return PartText(value, part < 3 ? u"\u03a9" : u"F", s);
}

// "16 kΩ, 1 kΩ, 390 kΩ, 10 nF, 6,8 nF".
std::u16string ValuesText(const Combination& c, char16_t s) {
    const double values[] = {c.parts.R1, c.parts.R2, c.parts.R3, c.parts.C1, c.parts.C2};
    std::u16string text;
    for (std::size_t i = 0; i < 5; ++i)
        text += (i ? u", " : u"") + ValueText(values[i], i, s);
    // Each value keeps its number and unit together.
    std::replace(text.begin(), text.end(), u' ', u'\u00a0');
    // The replacement above also caught the spaces between values; this gives those back, so that
    // a line may break there. A decimal comma, as in "6,8", is followed by a digit and never
    // matches. The increment steps onto the restored space, so the next search goes on past it.
    for (std::size_t at = text.find(u",\u00a0"); at != std::u16string::npos;
         at = text.find(u",\u00a0", at))
        text[++at] = u' ';
    return text;
}

}  // namespace

std::u16string CombinationName(std::size_t row) { return u"Combinazione " + CountText(row); }

std::u16string GivenPartsName() { return u"Componenti dati"; }

CombinationTexts CombinationTextsOf(const Offered& o, char16_t s) {
    CombinationTexts t;
    const Options& options = o.panel.options;
    t.subject = o.subject == Subject::Design ? u"Analisi del progetto della finestra"
                                             : u"Analisi di componenti dati";
    const bool given = o.subject == Subject::GivenParts;
    const Combination& taken = o.taken == 0 ? o.nearest : o.search.best[o.taken - 1];
    // The row number is tested before the subject: given parts with combination 2 taken are
    // described as combination 2, not as the parts given.
    t.circuit = u"Circuito analizzato: " +
                (o.taken != 0 ? u"combinazione " + CountText(o.taken)
                 : given      ? u"componenti dati"
                              : u"valori pi\u00f9 vicini") +
                u" (" + ValuesText(taken, s) + u")";

    const std::u16string capacitors =
        Widen(SeriesName(options.capacitorSeries.value_or(Series::E6)));
    t.table.caption = u"Combinazioni migliori (resistori " + Widen(SeriesName(options.series)) +
                      u", condensatori " + capacitors + u")";
    // An empty search leaves withinRange true, so this is added only when there are rows and they
    // break the range.
    if (!o.search.withinRange)
        t.table.caption += u": nessuna tiene i resistori tra 100\u00a0\u03a9 e 10\u00a0M\u03a9";
    t.table.head = {u"Riga", u"R1", u"R2", u"R3", u"C1", u"C2", u"fo", u"B", u"A", u"Peggiore"};
    t.table.note = u"Condensatori entro una decade dai valori scritti, con C2/C1 da 1/3 a 3; "
                   u"fo e B in %, A in dB; peggiore: il pi\u00f9 grande scostamento di fo, B e "
                   u"del guadagno lineare.";
    // Gives ten cells, the head, five values and four deviations, in the order of the table's
    // heads; a new column needs both changed.
    const auto row = [&](std::u16string head, const Combination& c) {
        std::vector<std::u16string> cells{std::move(head)};
        const double values[] = {c.parts.R1, c.parts.R2, c.parts.R3, c.parts.C1, c.parts.C2};
        for (std::size_t i = 0; i < 5; ++i)
            cells.push_back(ValueText(values[i], i, s));
        // The worst deviation is a magnitude, so a leading plus would wrongly suggest a direction.
        std::u16string worst = DeviationText(c.worstPercent, s);
        if (!worst.empty() && worst.front() == u'+')
            worst.erase(0, 1);
        cells.insert(cells.end(), {DeviationText(c.foPercent, s), DeviationText(c.bPercent, s),
                                   DecibelDeviationText(c.gainDb, s), worst});
        return cells;
    };
    // Each table row gets its button in the same step, so the two lists stay parallel. A button
    // carries the number Offer takes, not its position: with five combinations they run 1 to 5,
    // then 0 for the row of the nearest or given values, which is there even when nothing was
    // found.
    for (std::size_t i = 0; i < o.search.best.size(); ++i) {
        t.table.rows.push_back(row(CountText(i + 1), o.search.best[i]));
        t.buttons.push_back({i + 1, u"Usa la combinazione " + CountText(i + 1)});
    }
    t.table.rows.push_back(row(given ? u"Dati" : u"Pi\u00f9 vicini", o.nearest));
    t.buttons.push_back({0, given ? u"Usa i componenti dati" : u"Usa i valori pi\u00f9 vicini"});
    t.useHead = u"Scelta";
    t.use = u"Usa";
    return t;
}

PanelText OfferedPanelTexts(const Offered& o, char16_t s) {
    PanelText t = PanelTexts(o.panel, s);
    // Given parts are asked what they give themselves.
    if (o.subject == Subject::GivenParts) {
        t.parts.head[1] = u"Valore dato";
        t.performance.head[1] = u"Dei componenti dati";
    }
    const Panel& p = o.panel;
    // A design at row 0 is what PanelTexts already describes. Given parts at row 0 go on, since
    // their captions and heads differ.
    if (o.taken == 0 && !p.options.asGiven)
        return t;
    const std::u16string name = p.options.circuitName;
    t.parts.caption = u"Valori: " + name;
    t.parts.head[2] = p.options.asGiven ? u"Valore analizzato" : u"Valore scelto";
    const double computed[] = {p.computed.R1, p.computed.R2, p.computed.R3, p.computed.C1,
                               p.computed.C2};
    const double chosen[] = {p.series.R1, p.series.R2, p.series.R3, p.series.C1, p.series.C2};
    // The rows of PanelTexts are replaced whole, with the circuit taken in the third column under
    // the head set above.
    t.parts.rows.clear();
    for (std::size_t i = 0; i < 5; ++i) {
        // Against an open computed resistor no percentage has a meaning, so the deviation cell
        // stays empty; the chosen value is still written.
        const bool open = std::isinf(computed[i]);
        t.parts.rows.push_back(
            {Widen(PartNames[i]),
             open ? u"aperta" : i < 3 ? ResistanceText(computed[i], s)
                                      : PartText(computed[i], u"F", s),
             ValueText(chosen[i], i, s),
             open ? u"" : DeviationText(p.standard[i].deviationPercent, s)});
    }
    t.performance.caption = u"Prestazioni: " + name;
    t.performance.head[2] = p.options.asGiven ? u"Con i componenti dati" : u"Con la combinazione";
    return t;
}

}  // namespace analysis
