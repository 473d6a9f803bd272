// Analyse: Calcola's own checks and arithmetic, then every concern of the panel in turn on the
// parts they give, and on the circuit built from the nearest series values.
#include "analysis/analysis.h"

#include <cmath>
#include <limits>

namespace analysis {
namespace {

double Percent(double value, double asked) { return (value / asked - 1) * 100; }

constexpr double infinity = std::numeric_limits<double>::infinity();

// An R2 left open: infinite, and its own series value.
StandardPart OpenPart() {
    const SeriesValue open{0, 0, infinity};
    return {infinity, open, open, open, 0};
}

// The netlist of a circuit without R2: its line becomes a comment.
void LeaveOutR2(std::string& netlist) {
    const std::size_t at = netlist.find("\nR2 ");
    if (at == std::string::npos)
        return;
    const std::size_t end = netlist.find('\n', at + 1);
    netlist.replace(at + 1, end - at - 1, "* R2 aperta (non necessaria)");
}

}  // namespace

Panel AnalyseParts(const Asked& asked, const Parts& computed, const Request& request) {
    Panel panel{};
    panel.asked = asked;
    panel.advice = Advice(computed, asked.Q);
    panel.r2Open = R2Negligible(computed);
    panel.computed = computed;
    if (panel.r2Open)
        panel.computed.R2 = infinity;
    const Parts& c = panel.computed;
    panel.ideal = IdealResponse(c);
    const double values[] = {c.R1, c.R2, c.R3, c.C1, c.C2};
    for (std::size_t i = 0; i < panel.standard.size(); ++i)
        panel.standard[i] = i == 1 && panel.r2Open ? OpenPart()
                                                   : NearestStandard(values[i], request.series);
    const auto& s = panel.standard;
    panel.series = {s[0].nearest.value, s[1].nearest.value, s[2].nearest.value,
                    s[3].nearest.value, s[4].nearest.value};
    const Response& r = panel.withSeries = IdealResponse(panel.series);
    panel.seriesDeviation = {Percent(r.fo, asked.fo), Percent(r.B, asked.B),
                             Percent(r.Q, asked.Q), Percent(r.gain, asked.gain)};
    panel.opAmp = {GbwNeeded(panel.series, 0.01), GbwNeeded(panel.series, 0.05),
                   NoiseGainAtFo(panel.series), SlewRate(r.fo, request.amplitude)};
    panel.sensitivities = SensitivitiesOf(panel.series);
    panel.worstCase = WorstCase(panel.series, request.tolerances);
    panel.monteCarlo = MonteCarlo(panel.series, request.tolerances);
    panel.netlist = Netlist(panel.series, {request.netlistOpAmp, request.dialect});
    if (panel.r2Open)
        LeaveOutR2(panel.netlist);
    return panel;
}

std::variant<Panel, Unavailable, design::Message> Analyse(const Request& request) {
    const auto values =
        design::ResistorValues(request.a, request.b, request.fo, request.c1, request.c2);
    if (const auto* message = std::get_if<design::Message>(&values))
        return *message;
    const auto& r = std::get<design::Resistors>(values);
    const double A = design::ReadNumber(request.a), B = design::ReadNumber(request.b),
                 fo = design::ReadNumber(request.fo);
    const Asked asked{A,
                      B,
                      fo,
                      fo / B,
                      std::pow(10.0, A / 20),
                      design::ReadNumber(request.c1),
                      design::ReadNumber(request.c2)};
    const Parts computed{r.r1, r.r2, r.r3, asked.C1, asked.C2};
    if (auto note = OutsideNote(fo, asked.Q, computed, request.separator))
        return Unavailable{std::move(*note)};
    return AnalyseParts(asked, computed, request);
}

std::vector<CurvePoint> Curve(const Parts& parts, double fStart, double fStop, int count,
                              const OpAmp& opAmp) {
    std::vector<CurvePoint> points;
    if (count < 2 || !(fStart > 0) || !(fStop > fStart))
        return points;
    points.reserve(static_cast<std::size_t>(count));
    const double span = std::log(fStop / fStart);
    for (int i = 0; i < count; ++i) {
        const double f = i + 1 == count ? fStop : fStart * std::exp(span * i / (count - 1));
        points.push_back(
            {f, 20 * std::log10(Magnitude(parts, f, opAmp)), PhaseDegrees(parts, f, opAmp)});
    }
    return points;
}

}  // namespace analysis
