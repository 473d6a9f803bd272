// Analyse: Calcola's own checks and arithmetic, then every concern of the panel in turn on the
// parts they give, and on the circuit built from the nearest series values.
#include "analysis/analysis.h"

#include <cmath>
#include <limits>

namespace analysis {
namespace {

// Signed move from the asked value in percent: 1020 against 1000 gives 2, 980 gives −2. The asked
// value divides, so it must not be zero.
double Percent(double value, double asked) { return (value / asked - 1) * 100; }

// All three series values are the part itself, so the nearest one read by ChooseParts returns the
// value unrounded.
StandardPart AsWritten(double value) {
    const SeriesValue itself{0, 0, value};
    return {value, itself, itself, itself, 0};
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// An R2 left open: infinite, and its own series value.
StandardPart OpenPart() {
    const SeriesValue open{0, 0, infinity};
    return {infinity, open, open, open, 0};
}

}  // namespace

// Fills the panel only as far as `series`; the circuit and the figures drawn from it stay empty or
// zero until AnalyseSeries runs on the same panel.
Panel ChooseParts(const Asked& asked, const Parts& computed, const Options& options) {
    Panel panel{};
    panel.options = options;
    // The taken part's model replaces opAmp only in the panel's copy; the caller's options keep
    // theirs.
    if (options.opAmpPart)
        panel.options.opAmp = ModelOf(*options.opAmpPart);
    panel.asked = asked;
    // Advice and R2Negligible read the parts while R2 still has its computed value; the infinity
    // goes only into the panel's copy, and before IdealResponse, so the ideal curve is that of the
    // circuit without R2.
    panel.advice = Advice(computed, asked.Q);
    panel.r2Open = R2Negligible(computed);
    panel.computed = computed;
    if (panel.r2Open)
        panel.computed.R2 = infinity;
    const Parts& c = panel.computed;
    panel.ideal = IdealResponse(c);
    // The order is that of PartNames, and the loop relies on it: index 1 is R2, and 3 and 4 are
    // the capacitors.
    const double values[] = {c.R1, c.R2, c.R3, c.C1, c.C2};
    for (std::size_t i = 0; i < panel.standard.size(); ++i) {
        const bool capacitor = i >= 3;
        // The open R2 is tested first, so that infinity is never handed to NearestStandard.
        panel.standard[i] = i == 1 && panel.r2Open ? OpenPart()
                            : !capacitor ? NearestStandard(values[i], options.series)
                            : options.capacitorSeries
                                ? NearestStandard(values[i], *options.capacitorSeries)
                                : AsWritten(values[i]);
    }
    const auto& s = panel.standard;
    panel.series = {s[0].nearest.value, s[1].nearest.value, s[2].nearest.value,
                    s[3].nearest.value, s[4].nearest.value};
    return panel;
}

// Works from panel.series as it stands, which a caller may have replaced. panel.r2Open is not set
// again here, while circuit.r2Open follows the R2 actually in `series`.
void AnalyseSeries(Panel& panel) {
    const Asked& asked = panel.asked;
    const Options& options = panel.options;
    // The circuit first, around the op-amp taken or the first that will do; every figure
    // after it is of its parts and its op-amp's model.
    panel.opAmps = FitOpAmps(panel.series, options.amplitude, options.supply);
    std::optional<SingleSupplyParts> single;
    if (options.supply.kind == Supply::Kind::Single)
        single = SingleSupplyPartsOf(panel.series, options.series, options.load);
    // FitOpAmps has to come first: with no part taken, OpAmpPartOf picks from its list.
    panel.circuit =
        BuildCircuit(panel.series, OpAmpPartOf(options.opAmpPart, options.opAmp, panel.opAmps),
                     options.supply, single);
    const Parts& parts = panel.circuit.parts;
    const OpAmp& model = panel.circuit.opAmp.model;

    const Response& r = panel.withSeries = IdealResponse(parts);
    // The gain is compared by difference because it is already in dB: 19.5 against 20 gives −0.5.
    // A percentage would divide by zero at 0 dB.
    panel.seriesDeviation = {Percent(r.fo, asked.fo), Percent(r.B, asked.B),
                             Percent(r.Q, asked.Q), r.gainDb - asked.A};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    panel.withOpAmp = model.Ideal() ? Response{nan, nan, nan, nan, nan, nan, nan, nan, nan}
                                    : ResponseOf(parts, model);
    // The slew rate is taken at the fo the series parts reach, not at the fo asked.
    panel.opAmp = {GbwNeeded(parts, 0.01), GbwNeeded(parts, 0.05), NoiseGainAtFo(parts),
                   SlewRate(r.fo, options.amplitude)};
    panel.sensitivities = SensitivitiesOf(parts);
    panel.worstCase = WorstCase(parts, options.tolerances);
    panel.monteCarlo = MonteCarlo(parts, options.tolerances);
    panel.netlist = Netlist(panel.circuit, options.dialect);
}

Panel AnalyseParts(const Asked& asked, const Parts& computed, const Options& options) {
    Panel panel = ChooseParts(asked, computed, options);
    AnalyseSeries(panel);
    return panel;
}

std::variant<DesignRead, Unavailable, design::Message> ReadDesign(const Request& request) {
    const auto values =
        design::ResistorValues(request.a, request.b, request.fo, request.c1, request.c2);
    if (const auto* message = std::get_if<design::Message>(&values))
        return *message;
    const auto& v = std::get<design::DesignValues>(values);
    const auto& r = v.resistors;
    // Both aggregates are filled by position, so their fields must keep this order. C1 and C2 go
    // into both, since the entries give them and only the resistors are computed.
    const DesignRead read{{v.A, v.B, v.fo, v.Q, v.Av, v.C1, v.C2}, {r.r1, r.r2, r.r3, v.C1, v.C2}};
    if (auto note = OutsideNote(v.fo, v.Q, read.computed, request.options.separator))
        return Unavailable{std::move(*note)};
    return read;
}

// Either refusal is passed on unchanged, so the panel is built only from a design that passed both
// checks.
std::variant<Panel, Unavailable, design::Message> Analyse(const Request& request) {
    auto read = ReadDesign(request);
    if (auto* message = std::get_if<design::Message>(&read))
        return std::move(*message);
    if (auto* unavailable = std::get_if<Unavailable>(&read))
        return std::move(*unavailable);
    const DesignRead& design = std::get<DesignRead>(read);
    return AnalyseParts(design.asked, design.computed, request.options);
}

}  // namespace analysis
