// The panel with its combinations: the nearest rounding from ChooseParts, the search around
// the computed parts, then every figure of the row taken by AnalyseSeries.
#include "analysis/combination_panel.h"

#include "analysis/combination_text.h"

#include <cmath>

namespace analysis {

namespace {

// Offer and DesignCombinations both search through here, so that a row number means the same
// combination in either. CombinationTextsOf repeats the E6 fallback for its caption: the two must
// change together.
CombinationSearch Search(const Asked& asked, const Options& options) {
    return BestCombinations(TargetOf(asked), options.series,
                            options.capacitorSeries.value_or(Series::E6));
}

}  // namespace

std::variant<Parts, std::vector<PartRefusal>> ReadGivenParts(const PartTexts& texts,
                                                              char16_t separator) {
    // A refused box leaves its zero here, but the zeros never reach Parts: a single refusal makes
    // the function return the list instead.
    double values[5] = {};
    std::vector<PartRefusal> refused;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PartKind kind = i < 3 ? PartKind::Resistor : PartKind::Capacitor;
        if (const auto value = ReadPartValue(texts[i], kind, separator))
            values[i] = *value;
        else
            refused.push_back({i, PartValueHint(std::u16string(PartNames[i].begin(),
                                                               PartNames[i].end()),
                                                kind, separator)});
    }
    if (!refused.empty())
        return refused;
    return Parts{values[0], values[1], values[2], values[3], values[4]};
}

// With R1 = 10 kΩ, R3 = 200 kΩ and C1 = C2 = 10 nF the gain is 200·10/(10·20) = 10, so A is 20 dB,
// and B is 1000/2π ≈ 159 Hz. An infinite R2 only drops its term 1/R2 from fo.
Asked AskedOf(const Parts& parts) {
    const Figures f = IdealFigures(parts);
    return {20 * std::log10(f.gain), f.B, f.fo, f.fo / f.B, f.gain, parts.C1, parts.C2};
}

CombinationTarget TargetOf(const Asked& asked) {
    return {asked.fo, asked.B, asked.gain, asked.C1, asked.C2};
}

// ChooseParts fills the panel first; a combination taken, or given parts, then overwrite its
// standard values and series. AnalyseSeries must come last, so that it works on the final circuit.
// A design at row 0 keeps what ChooseParts chose.
Offered Offer(Subject subject, const Asked& asked, const Parts& computed, const Options& options,
              std::size_t taken) {
    Offered o{subject, {}, {}, 0, ChooseParts(asked, computed, options)};
    const CombinationTarget target = TargetOf(asked);
    o.search = Search(asked, options);
    Panel& p = o.panel;
    const double values[] = {p.computed.R1, p.computed.R2, p.computed.R3, p.computed.C1,
                             p.computed.C2};
    // The row beside the best ones: the nearest series values, or the parts given themselves,
    // whichever row is taken.
    std::array<SeriesValue, 5> beside;
    // Given parts need not belong to a series, so their mantissa and exponent stay 0; Score reads
    // the value alone.
    for (std::size_t i = 0; i < beside.size(); ++i)
        beside[i] = subject == Subject::GivenParts ? SeriesValue{0, 0, values[i]}
                                                   : p.standard[i].nearest;
    o.nearest = Score(target, beside);
    // With five rows found, taken = 6 fails this test and o.taken stays 0. CombinationTextsOf
    // relies on that when it indexes the rows with o.taken − 1.
    if (taken >= 1 && taken <= o.search.best.size()) {
        o.taken = taken;
        const Combination& row = o.search.best[taken - 1];
        for (std::size_t i = 0; i < p.standard.size(); ++i) {
            const SeriesValue& v = row.values[i];
            // The deviation is from the computed part, not from the target: 16 kΩ for a computed
            // 15,9 kΩ gives about +0,63 %. An infinite computed value gives −100, which
            // OfferedPanelTexts leaves blank.
            p.standard[i] = {values[i], v, v, v, (v.value / values[i] - 1) * 100};
        }
        p.series = row.parts;
        p.options.circuitName = CombinationName(taken);
    } else if (subject == Subject::GivenParts) {
        // Given parts are analysed as given: series values only in the rows found.
        for (std::size_t i = 0; i < p.standard.size(); ++i)
            p.standard[i] = {values[i], beside[i], beside[i], beside[i], 0};
        p.series = p.computed;
        p.options.asGiven = true;
        p.options.circuitName = GivenPartsName();
    }
    AnalyseSeries(o.panel);
    return o;
}


std::optional<CombinationSearch> DesignCombinations(const Request& request) {
    const auto read = ReadDesign(request);
    if (const auto* design = std::get_if<DesignRead>(&read))
        return Search(design->asked, request.options);
    return std::nullopt;
}

std::variant<Offered, Unavailable, design::Message> AnalyseDesign(const Request& request,
                                                                  std::size_t taken) {
    auto read = ReadDesign(request);
    if (auto* message = std::get_if<design::Message>(&read))
        return std::move(*message);
    if (auto* note = std::get_if<Unavailable>(&read))
        return std::move(*note);
    // A reference into `read`, which outlives the call to Offer below.
    const auto& design = std::get<DesignRead>(read);
    return Offer(Subject::Design, design.asked, design.computed, request.options, taken);
}

std::variant<Offered, Unavailable> AnalyseGivenParts(const Parts& parts, const Options& options,
                                                     std::size_t taken) {
    // The parts' own figures are the target, so row 0 deviates by nothing and each combination is
    // measured against what the parts already give.
    const Asked asked = AskedOf(parts);
    if (auto note = OutsideNote(asked.fo, asked.Q, parts, options.separator))
        return Unavailable{std::move(*note)};
    return Offer(Subject::GivenParts, asked, parts, options, taken);
}

}  // namespace analysis
