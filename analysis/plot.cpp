// The plot: frequencies on a log grid (150 a decade, with each circuit's peak and −3 dB
// points added so that no resonance is cut), gain and phase mapped into their frames, the
// phase unwrapped, the axes in steps that fit the values.
#include "analysis/plot.h"

#include "analysis/panel_text.h"
#include "analysis/readable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace analysis {
namespace {

// All coordinates are fixed except the width: the gain frame runs from y 20 to 180 and the phase
// frame from 210 to 320, so a change to one height or top must keep the two apart and inside
// Height.
constexpr int PointsPerDecade = 150;
constexpr double Left = 48, Right = 24;
constexpr double GainTop = 20, GainHeight = 160;
constexpr double PhaseTop = 210, PhaseHeight = 110;
constexpr double Height = 344;

struct Sample {
    double f, gainDb, phase;
};

// The samples come out in rising frequency, which both the phase unwrapping and the path drawing
// depend on. Four decades give 600 steps, so 601 grid points before the extra ones.
std::vector<Sample> Samples(const Parts& parts, const OpAmp& opAmp, double fStart,
                            double fStop) {
    std::vector<double> f;
    const double decades = std::log10(fStop / fStart);
    const int count = static_cast<int>(std::ceil(decades * PointsPerDecade));
    for (int i = 0; i <= count; ++i)
        f.push_back(i == count ? fStop : fStart * std::pow(10.0, decades * i / count));
    const Response r = ResponseOf(parts, opAmp);
    // The strict comparisons drop a point that lies outside the range, coincides with an end or is
    // not a number.
    for (const double at : {r.fLow, r.fPeak, r.fHigh})
        if (at > fStart && at < fStop)
            f.push_back(at);
    std::sort(f.begin(), f.end());
    std::vector<Sample> samples;
    double previous = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        double phase = PhaseDegrees(parts, f[i], opAmp);
        // The phase is given in (−360°, 0]; one turn more or less keeps the curve whole.
        if (i > 0) {
            // Each phase is compared with the already shifted one before it, so whole turns
            // accumulate: after −350°, a raw −5° becomes −365° instead of a jump up the frame.
            while (phase - previous > 180)
                phase -= 360;
            while (previous - phase > 180)
                phase += 360;
        }
        previous = phase;
        // A magnitude of zero gives minus infinity here; the limit on the gain axis and the clamp
        // in Y turn that into the bottom edge.
        samples.push_back({f[i], 20 * std::log10(Magnitude(parts, f[i], opAmp)), phase});
    }
    return samples;
}

struct Axis {
    double fStart, fStop, left, width;
    // Equal ratios take equal widths: with fStart = fo/100 and fStop = fo·100, fo falls exactly
    // halfway, at x 252 in a plot 480 wide.
    double X(double f) const { return left + width * std::log10(f / fStart) / std::log10(fStop / fStart); }
};

// SVG's y grows downwards, so max lands on the top edge. A value beyond the axis is held at the
// nearer edge; max must differ from min.
double Y(const Frame& frame, double value) {
    const double y = frame.top + frame.height * (frame.max - value) / (frame.max - frame.min);
    return std::clamp(y, frame.top, frame.top + frame.height);
}

// The member pointer selects gain or phase, so one routine draws both. The first point moves, the
// rest draw lines, and no samples give an empty string.
std::string Path(const Axis& axis, const Frame& frame, const std::vector<Sample>& samples,
                 double Sample::*value) {
    std::string d;
    for (const Sample& s : samples) {
        d += d.empty() ? 'M' : 'L';
        d += SvgNumber(axis.X(s.f));
        d += ' ';
        d += SvgNumber(Y(frame, s.*value));
    }
    return d;
}

// Ticks from min to max every step, labelled with the value (no unit: the title has it).
void ValueTicks(Frame& frame, double step, char16_t separator) {
    // The half step of slack keeps the top tick even if repeated addition ends slightly above max.
    for (double v = frame.min; v <= frame.max + step / 2; v += step)
        frame.ticks.push_back({Y(frame, v), SignificantText(v, 1, separator)});
}

// The panel's options with the op-amp this plot draws.
Options Drawn(Options options, const OpAmp& opAmp) {
    options.opAmp = opAmp;
    return options;
}

}  // namespace

std::string SvgNumber(double value) {
    char buffer[64];
    const double rounded = std::round(value * 100) / 100;
    // Comparing with zero also catches negative zero: −0.004 rounds to it and would otherwise be
    // written with a minus sign.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // The two decimals guarantee a point, which stops this loop: "100.00" becomes "100." and then
    // "100", keeping its integer zeros.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

Plot PlotOf(const Panel& panel, const PlotOptions& options, char16_t separator) {
    Plot plot{};
    plot.width = std::clamp(std::round(options.width), 280.0, 1200.0);
    plot.height = Height;
    const double fo = panel.ideal.fo;
    plot.fStart = fo / 100;
    plot.fStop = fo * 100;
    // Both frames reuse this left edge and width, so one x marks the same frequency in each.
    const Axis axis{plot.fStart, plot.fStop, Left, plot.width - Left - Right};

    const std::vector<Sample> ideal = Samples(panel.computed, IdealOpAmp, plot.fStart, plot.fStop);
    const std::vector<Sample> series = Samples(panel.series, IdealOpAmp, plot.fStart, plot.fStop);
    std::vector<Sample> opAmp;
    // With the ideal op-amp the vector stays empty; it then adds nothing to the axis ranges and
    // leaves the third trace blank.
    if (!options.opAmp.Ideal())
        opAmp = Samples(panel.series, options.opAmp, plot.fStart, plot.fStop);

    // The gain axis from the highest peak down to the lowest value, on multiples of its step
    // (10 dB, or 20 dB over more than 60 dB), at most six steps; the phase on quarter turns.
    double gainMax = -std::numeric_limits<double>::infinity(), gainMin = -gainMax;
    double phaseMax = gainMax, phaseMin = gainMin;
    for (const std::vector<Sample>* trace : std::initializer_list<const std::vector<Sample>*>{&ideal, &series, &opAmp})
        for (const Sample& s : *trace) {
            gainMax = std::max(gainMax, s.gainDb);
            gainMin = std::min(gainMin, s.gainDb);
            phaseMax = std::max(phaseMax, s.phase);
            phaseMin = std::min(phaseMin, s.phase);
        }
    // The half decibel keeps the peak off the top edge. A peak of 20 dB and a minimum of −20 dB
    // span 40.5, so the step is 10 and the axis runs from −20 to 30.
    const double span = std::min(gainMax + 0.5 - gainMin, 100.0);
    const double step = span <= 60 ? 10 : 20;
    const double top = std::ceil((gainMax + 0.5) / step) * step;
    // Where the six-step limit wins, the lower part of a curve runs along the bottom edge.
    const double bottom = std::max(std::floor(gainMin / step) * step, top - 6 * step);
    plot.gain = {Left, GainTop, axis.width, GainHeight, bottom, top, u"Guadagno (dB)", {}};
    ValueTicks(plot.gain, step, separator);

    // The tiny tolerance stops rounding noise just past a quarter turn from adding another 90°.
    const double phaseTop = std::ceil(phaseMax / 90 - 1e-9) * 90;
    // At least one quarter turn is kept, so a flat phase cannot make Y divide by zero.
    const double phaseBottom = std::min(std::floor(phaseMin / 90 + 1e-9) * 90, phaseTop - 90);
    plot.phase = {Left, PhaseTop, axis.width, PhaseHeight, phaseBottom, phaseTop,
                  u"Fase (\u00b0)", {}};
    ValueTicks(plot.phase, phaseTop - phaseBottom <= 360 ? 90 : 180, separator);

    // Decades labelled, 2 … 9 in between as minor ticks.
    const int firstDecade = static_cast<int>(std::floor(std::log10(plot.fStart)));
    // Rounding outwards covers partial decades, and the range test below discards the excess: for
    // 10 Hz to 100 kHz, the last decade keeps only its first tick. The relative margin there saves
    // end ticks that rounding moves just outside.
    const int lastDecade = static_cast<int>(std::ceil(std::log10(plot.fStop)));
    for (int d = firstDecade; d <= lastDecade; ++d)
        for (int m = 1; m < 10; ++m) {
            const double f = m * std::pow(10.0, d);
            if (f < plot.fStart * (1 - 1e-9) || f > plot.fStop * (1 + 1e-9))
                continue;
            plot.frequencyTicks.push_back(
                {axis.X(f), m == 1 ? PartText(f, u"Hz", separator) : std::u16string()});
        }

    plot.frequencyTitle = u"Frequenza";
    // The paths can be built only now, because Y needs the final min and max of each frame.
    plot.ideal = {Path(axis, plot.gain, ideal, &Sample::gainDb),
                  Path(axis, plot.phase, ideal, &Sample::phase), IdealCurveName()};
    plot.series = {Path(axis, plot.gain, series, &Sample::gainDb),
                   Path(axis, plot.phase, series, &Sample::phase), SeriesCurveName(panel.options)};
    if (!opAmp.empty())
        plot.opAmp = {Path(axis, plot.gain, opAmp, &Sample::gainDb),
                      Path(axis, plot.phase, opAmp, &Sample::phase),
                      OpAmpCurveName(Drawn(panel.options, options.opAmp), separator)};

    const Response& r = panel.ideal;
    plot.foX = axis.X(r.fo);
    plot.foLabel = u"fo = " + FrequencyText(r.fo, separator);
    plot.lowX = axis.X(r.fLow);
    plot.highX = axis.X(r.fHigh);
    // The exact half-power drop is about 3.01 dB below the peak gain, so a 20 dB peak puts the
    // line at 16.99 dB.
    plot.levelY = Y(plot.gain, r.gainDb - 20 * std::log10(std::sqrt(2.0)));
    plot.levelLabel = u"\u22123 dB";
    plot.lowLabel = plot.levelLabel + u" a " + FrequencyText(r.fLow, separator);
    plot.highLabel = plot.levelLabel + u" a " + FrequencyText(r.fHigh, separator);
    return plot;
}

// Cells are pushed in the order of the headings, with the op-amp pair last under the same
// condition; a new column must be added in both places.
TextTable PlotTable(const Panel& panel, const OpAmp& opAmp, char16_t s) {
    TextTable table;
    table.caption = u"Dati del grafico";
    table.head = {u"Frequenza", u"Guadagno, valori calcolati", u"Guadagno, serie",
                  u"Fase, valori calcolati", u"Fase, serie"};
    if (!opAmp.Ideal()) {
        table.head.push_back(u"Guadagno, serie con l\u2019operazionale");
        table.head.push_back(u"Fase, serie con l\u2019operazionale");
    }
    const Response& r = panel.ideal;
    std::vector<double> f;
    // Dividing by 2.0 keeps the half decades: for fo = 1 kHz the nine rows start at 10 Hz, 31.6 Hz
    // and 100 Hz. The two −3 dB points are then sorted in among them.
    for (int k = -4; k <= 4; ++k)
        f.push_back(r.fo * std::pow(10.0, k / 2.0));
    f.push_back(r.fLow);
    f.push_back(r.fHigh);
    std::sort(f.begin(), f.end());
    for (const double at : f) {
        std::vector<std::u16string> row{FrequencyText(at, s)};
        const auto add = [&](const Parts& parts, const OpAmp& amp) {
            row.push_back(DecibelText(20 * std::log10(Magnitude(parts, at, amp)), s));
        };
        add(panel.computed, IdealOpAmp);
        add(panel.series, IdealOpAmp);
        // These phases are not unwrapped, so they can differ from the drawn curve by whole turns.
        row.push_back(DegreeText(PhaseDegrees(panel.computed, at), 1, s));
        row.push_back(DegreeText(PhaseDegrees(panel.series, at), 1, s));
        if (!opAmp.Ideal()) {
            add(panel.series, opAmp);
            row.push_back(DegreeText(PhaseDegrees(panel.series, at, opAmp), 1, s));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace analysis
