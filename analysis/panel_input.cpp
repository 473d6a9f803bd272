// The panel's controls read: each text by ReadPanelNumber, then held to its range.
#include "analysis/panel_input.h"

#include "analysis/readable.h"

#include <charconv>
#include <iterator>

namespace analysis {
namespace {

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// The example uses the panel's own separator, so that it is a text ReadPanelNumber accepts: with a
// comma it ends in "0,5".
std::u16string Example(char16_t separator) {
    return u"ad es. 1 o 0" + std::u16string(1, separator) + u"5";
}

}  // namespace

std::string_view PanelInputName(PanelInput input) {
    switch (input) {
    case PanelInput::ResistorTolerance: return "resistorTolerance";
    case PanelInput::CapacitorTolerance: return "capacitorTolerance";
    case PanelInput::Amplitude: return "amplitude";
    case PanelInput::Gbw: return "gbw";
    case PanelInput::SupplyVolts: return "supplyVolts";
    case PanelInput::Load: return "load";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

Choice ResistorSeriesChoice() {
    Choice choice{u"Serie dei valori normalizzati", {}, 0};
    // The chosen index counts positions in names, so both must follow AllSeries. E24 is found by
    // search and stays the default if the array is reordered.
    for (std::size_t i = 0; i < std::size(AllSeries); ++i) {
        choice.names.push_back(Widen(SeriesName(AllSeries[i])));
        if (AllSeries[i] == Series::E24)
            choice.chosen = i;
    }
    return choice;
}

Choice CapacitorSeriesChoice() {
    // Index 0 is the empty entry of CapacitorSeriesChoices, "come scritti"; the default holds only
    // while that entry comes first.
    Choice choice{u"Serie dei condensatori", {}, 0};
    for (const std::optional<Series>& series : CapacitorSeriesChoices)
        choice.names.push_back(series ? Widen(SeriesName(*series)) : u"come scritti");
    return choice;
}

SupplyChoice SupplyKindChoice(char16_t separator) {
    // The names and the starting volts are parallel lists in the order of Supply::Kind, dual
    // before single; change them together.
    return {{u"Alimentazione", {u"duale \u00b1V", u"singola V"}, 0},
            {PlainText(DualDefaultVolts, separator), PlainText(SingleDefaultVolts, separator)}};
}

std::variant<Options, std::vector<Refusal>> ReadPanelControls(const PanelControls& controls,
                                                              char16_t separator) {
    // An input skipped below keeps its 0 here, so it may be used only under the same condition
    // that makes it count.
    std::array<double, PanelInputCount> values{};
    std::vector<Refusal> refused;
    // The loop goes through all the inputs before anything is returned, so that the user sees
    // every hint at once rather than one at a time.
    for (std::size_t i = 0; i < PanelInputCount; ++i) {
        const auto input = static_cast<PanelInput>(i);
        // A text that does not count is not even read: a half-typed GBW cannot block an analysis
        // with the ideal op-amp, nor a load one on a dual supply.
        if ((input == PanelInput::Gbw && !controls.singlePole) ||
            (input == PanelInput::Load && controls.supply != Supply::Kind::Single))
            continue;
        const std::optional<double> value = ReadPanelNumber(controls.texts[i], separator);
        const bool tolerance =
            input == PanelInput::ResistorTolerance || input == PanelInput::CapacitorTolerance;
        // ReadPanelNumber takes no sign, so a tolerance needs only its upper bound and 0 passes.
        // At 100 % a part's lower extreme would be zero. The other inputs refuse 0.
        if (value && (tolerance ? *value < 100 : *value > 0)) {
            values[i] = *value;
            continue;
        }
        refused.push_back({input, tolerance ? u"Scrivi una tolleranza in % da 0 a meno di 100, " +
                                                  Example(separator)
                                            : u"Scrivi un numero maggiore di 0, " +
                                                  Example(separator)});
    }
    if (!refused.empty())
        return refused;
    const auto value = [&](PanelInput input) { return values[static_cast<std::size_t>(input)]; };
    Options options;
    options.series = controls.series;
    options.capacitorSeries = controls.capacitorSeries;
    // From here the panel's units become those of the analysis: 1 % is 0.01, a GBW of 3 MHz is 3e6
    // Hz and a load of 10 kΩ is 10000 Ω.
    options.tolerances = {value(PanelInput::ResistorTolerance) / 100,
                          value(PanelInput::CapacitorTolerance) / 100};
    options.amplitude = value(PanelInput::Amplitude);
    options.opAmp = controls.singlePole ? SinglePole(value(PanelInput::Gbw) * 1e6) : IdealOpAmp;
    options.dialect = controls.dialect;
    options.separator = separator;
    options.supply = {controls.supply, value(PanelInput::SupplyVolts)};
    // On a dual supply the load text was skipped, so options.load keeps its default instead of
    // taking the 0 left in values.
    if (controls.supply == Supply::Kind::Single)
        options.load = value(PanelInput::Load) * 1e3;
    return options;
}

// The text is rebuilt in ASCII with '.' as its point, because std::from_chars knows no other
// whatever the locale. With a comma as separator "0,5" becomes "0.5". The dot is always a decimal
// point too, so "1.000" reads as 1, and "1.000,5" is refused at its second point.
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
    // Turns away the empty text and a lone point; "5." and ".5" have a digit and go on.
    if (!digit)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                              std::chars_format::fixed);
    // A run of digits too long for a double comes back as an error and is refused, not turned into
    // infinity. The check on end makes sure that the whole text was used.
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

}  // namespace analysis
