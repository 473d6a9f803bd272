// The panel's own controls and their rules: six texts the user types (the tolerances, the
// output amplitude, the op-amp's GBW, the supply's volts and the load) and the choices beside them, read into the options of
// an analysis or refused, each text with the hint it shows.
#pragma once

#include "analysis/analysis.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analysis {

enum class PanelInput { ResistorTolerance, CapacitorTolerance, Amplitude, Gbw, SupplyVolts, Load };
inline constexpr std::size_t PanelInputCount = 6;

// The name a front-end knows the input by: "resistorTolerance", "capacitorTolerance",
// "amplitude", "gbw", "supplyVolts", "load".
std::string_view PanelInputName(PanelInput input);

// A choice of the panel: its label, the names it offers in order, and the one chosen at first.
struct Choice {
    std::u16string label;
    std::vector<std::u16string> names;
    std::size_t chosen;
};

// The resistors' series, AllSeries in order, E24 at first.
Choice ResistorSeriesChoice();

// The capacitors': as written (none) at first, or E3, E6, E12, E24, as CapacitorSeriesChoice
// names them.
inline constexpr std::optional<Series> CapacitorSeriesChoices[] = {
    std::nullopt, Series::E3, Series::E6, Series::E12, Series::E24};
Choice CapacitorSeriesChoice();

// "Alimentazione": dual (±V) at first, or single (V), by Supply::Kind's order, with the volts
// each starts from.
struct SupplyChoice {
    Choice choice;
    std::vector<std::u16string> volts;  // the text each kind starts from: "12", "9"
};
SupplyChoice SupplyKindChoice(char16_t separator);

struct PanelControls {
    // By PanelInput: the resistors' and the capacitors' tolerance (%), the output amplitude
    // (V peak), the GBW (MHz), the supply (V, each side of a dual one) and the load (kΩ).
    std::array<std::u16string_view, PanelInputCount> texts;
    Series series = Series::E24;
    std::optional<Series> capacitorSeries;  // none: C1 and C2 as written
    bool singlePole = false;  // the single-pole op-amp of the GBW typed, else the ideal one
    Supply::Kind supply = Supply::Kind::Dual;
    SpiceDialect dialect = SpiceDialect::Ngspice;
};

struct Refusal {
    PanelInput input;
    std::u16string hint;  // "Scrivi una tolleranza in % da 0 a meno di 100, ad es. 1 o 0,5"
};

// The options the controls ask for, or every text refused in the order of PanelInput: a
// tolerance takes 0 to below 100, the amplitude, the GBW, the volts and the load above 0; the
// GBW counts only for the single-pole op-amp, the load only on a single supply. The texts are read by ReadPanelNumber.
std::variant<Options, std::vector<Refusal>> ReadPanelControls(const PanelControls& controls,
                                                              char16_t separator);

// A number typed in the panel: digits with at most one decimal point or separator, nothing
// else (no sign, no exponent, no blanks); none for any other text.
std::optional<double> ReadPanelNumber(std::u16string_view text, char16_t separator);

}  // namespace analysis
