// The analysis of one design for the panel beside the window: the five entry texts of Calcola
// in, every figure the panel shows out. Texts → design::ResistorValues → the five parts →
// their response, the series parts and the circuit they build, the op-amp, the tolerances and
// the netlist. Plain structs and functions; the concerns live in the headers included here.
#pragma once

#include "analysis/circuit.h"
#include "analysis/limits.h"
#include "analysis/netlist.h"
#include "analysis/opamp.h"
#include "analysis/opamp_catalogue.h"
#include "analysis/standard_values.h"
#include "analysis/supply.h"
#include "analysis/tolerance.h"
#include "design/design.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

// How the panel analyses a design: the series for the resistors and for the capacitors (none:
// C1 and C2 as written), the tolerances, the output amplitude for the slew rate, the op-amp
// of the plot's third curve and of the netlist, the netlist's dialect, the supply and the load
// a single supply's output capacitor drives.
struct Options {
    Series series = Series::E24;
    std::optional<Series> capacitorSeries;
    Tolerances tolerances{};
    double amplitude = 1;  // V peak
    OpAmp opAmp = IdealOpAmp;
    // A part of "Operazionali in commercio" taken: its own model in place of opAmp, and the
    // part the sheet names.
    const CatalogueOpAmp* opAmpPart = nullptr;
    SpiceDialect dialect = SpiceDialect::Ngspice;
    char16_t separator = u',';  // the decimal separator of the texts of the answer
    Supply supply{};
    double load = DefaultLoad;  // Ω
    // The legend's name of the circuit of series parts when it is not the nearest values
    // ("Combinazione 1", "Componenti dati"); empty for the nearest values.
    std::u16string circuitName;
    // The five parts analysed as they were given, in no series.
    bool asGiven = false;
};

// What the panel asks: the entry texts as the window holds them, and its options.
struct Request {
    std::u16string_view a, b, fo, c1, c2;
    Options options{};
};

// The design as the entries ask it: A [dB], B [Hz], fo [Hz], Q = fo/B, C1, C2 [F], and the
// linear gain 10^(A/20).
struct Asked {
    double A, B, fo, Q, gain, C1, C2;
};

// Moves from what was asked: fo, B and Q in %, the centre gain in dB.
struct Deviations {
    double fo, B, Q, gainDb;
};

struct OpAmpNeeds {
    double gbw1;       // Hz, fo, B and A within 1 %; NaN when A0 = 1e5 alone moves them more
    double gbw5;       // Hz, within 5 %
    double noiseGain;  // at fo
    double slewRate;   // V/s for the requested amplitude at fo
};

// The parts in the order R1, R2, R3, C1, C2 with their names.
inline constexpr std::array<std::string_view, 5> PartNames = {"R1", "R2", "R3", "C1", "C2"};

struct Panel {
    Options options;                       // those it was analysed with
    Asked asked;
    Parts computed;                        // as Calcola computes them
    Response ideal;                        // the computed parts, ideal op-amp
    // Each part in its series; a capacitor as written has itself as nearest value (mantissa 0).
    std::array<StandardPart, 5> standard;
    Parts series;                          // the nearest series values
    Response withSeries;                   // the series parts, ideal op-amp
    Deviations seriesDeviation;            // withSeries against asked
    Response withOpAmp;                    // the series parts, options.opAmp; NaN when ideal
    // The op-amp, the tolerances and the netlist are those of the circuit of series parts.
    OpAmpNeeds opAmp;
    Sensitivities sensitivities;
    Spread worstCase;
    MonteCarloSpread monteCarlo;
    std::string netlist;
    bool r2Open;                       // R2 conducts next to nothing: left out (R2 = ∞)
    std::vector<std::u16string> advice;  // one line each, see Advice
    std::vector<OpAmpFit> opAmps;        // the catalogue in the series circuit, see FitOpAmps
    // The series circuit as built: its parts, supply and op-amp, read by every writer.
    BenchCircuit circuit;
};

// A design Calcola answers but the panel does not analyse, with the note it shows instead.
struct Unavailable {
    std::u16string note;
};

// The design of the window's texts: what it asks and the parts Calcola computes for it.
struct DesignRead {
    Asked asked;
    Parts computed;
};

// Calcola's checks and arithmetic on the texts: the design read, the note for a design outside
// the panel's domain (see limits.h), or the message that Calcola shows for the same texts.
std::variant<DesignRead, Unavailable, design::Message> ReadDesign(const Request& request);

// The panel for one press of Calcola; the note for a design outside the panel's domain (see
// limits.h); or the message that Calcola shows for the same texts: design::ResistorValues,
// then AnalyseParts on what it read and computed.
std::variant<Panel, Unavailable, design::Message> Analyse(const Request& request);

// The one entry for given parts: the panel of the five parts against the design asked, for
// parts within the domain; an R2 that conducts next to nothing is left open.
Panel AnalyseParts(const Asked& asked, const Parts& computed, const Options& options);

// AnalyseParts in two steps: the computed parts with their nearest series values as the
// circuit `series`, then every figure of that circuit, which a caller may set to other parts
// in between (an R2 of the circuit that is infinite is left open).
Panel ChooseParts(const Asked& asked, const Parts& computed, const Options& options);
void AnalyseSeries(Panel& panel);

// The most evaluations of H(jω) (see Evaluations) that one press asks of Analyse, PanelTexts,
// PlotOf and PlotTable together, at any Q: a numeric response takes at most 325 (122 for the
// peak, 101 for each −3 dB point, one for the phase), GbwNeeded at most 136 responses, and
// twice that is 88 400; the netlist's response 325; the catalogue's parts with a GBW, 16 × 325;
// the plot's three curves 3 × 1208 and one response; its table 66. About 98 000 in all.
inline constexpr std::uint64_t MaxEvaluations = 100000;

}  // namespace analysis
