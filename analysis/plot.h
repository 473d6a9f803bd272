// The response plot of the panel as geometry: two frames, gain (dB) over phase, against
// frequency on a log axis two decades either side of fo, in the plot's own units (CSS pixels
// for an SVG of that width); the curves as SVG path data, the decade ticks, fo and the −3 dB
// points. Also the same response as a table of texts for screen readers.
#pragma once

#include "analysis/analysis.h"
#include "analysis/text_table.h"

#include <string>
#include <vector>

namespace analysis {

struct PlotOptions {
    double width = 480;        // the plot's width; kept between 280 and 1200
    OpAmp opAmp = IdealOpAmp;  // a single-pole op-amp adds the series circuit around it
};

struct Tick {
    double at;  // x for the frequency axis, y for the gain and phase axes
    std::u16string label;  // empty on the minor ticks (2 … 9 in each decade)
};

struct Frame {
    double left, top, width, height;
    double min, max;  // the values at the bottom and top edges (dB or degrees)
    std::u16string title;
    std::vector<Tick> ticks;
};

// One circuit's curves: the path data of its gain and its phase, each kept inside its frame,
// and its name in the legend (panel_text.h).
struct Trace {
    std::string gain, phase;
    std::u16string name;
};

struct Plot {
    double width, height;
    double fStart, fStop;  // Hz, fo/100 and fo·100 of the computed circuit
    Frame gain, phase;
    std::vector<Tick> frequencyTicks;
    std::u16string frequencyTitle;  // "Frequenza"
    Trace ideal, series, opAmp;  // opAmp empty with the ideal op-amp
    // fo of the computed circuit: a vertical line through both frames.
    double foX;
    std::u16string foLabel;  // "fo = 1,00 kHz"
    // The −3 dB points on the computed circuit's gain, and the level between them.
    double lowX, highX, levelY;
    std::u16string lowLabel, highLabel;  // "−3 dB a 951 Hz"
    std::u16string levelLabel;           // "−3 dB"
};

Plot PlotOf(const Panel& panel, const PlotOptions& options, char16_t separator);

// Frequencies from fo/100 to fo·100 in half decades, with the computed circuit's −3 dB points:
// gain and phase of the computed circuit, of the series circuit and, with a single-pole
// op-amp, of the series circuit around it.
TextTable PlotTable(const Panel& panel, const OpAmp& opAmp, char16_t separator);

// A plot coordinate for SVG: two decimals, the point, no trailing zeros ("52", "120.35").
std::string SvgNumber(double value);

}  // namespace analysis
