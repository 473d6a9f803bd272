// Analyse: Calcola's own checks and arithmetic, then every concern of the panel in turn on the
// parts they give, and on the circuit built from the nearest series values.
#include "analysis/analysis.h"

#include <cmath>

namespace analysis {
namespace {

double Percent(double value, double asked) { return (value / asked - 1) * 100; }

}  // namespace

Panel AnalyseParts(const Asked& asked, const Parts& computed, const Request& request) {
    Panel panel{};
    panel.asked = asked;
    panel.computed = computed;
    panel.ideal = IdealResponse(computed);
    const double values[] = {computed.R1, computed.R2, computed.R3, computed.C1, computed.C2};
    for (std::size_t i = 0; i < panel.standard.size(); ++i)
        panel.standard[i] = NearestStandard(values[i], request.series);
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
    return panel;
}

std::variant<Panel, design::Message> Analyse(const Request& request) {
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
    return AnalyseParts(asked, {r.r1, r.r2, r.r3, asked.C1, asked.C2}, request);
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
