// The panel's analysis on arbitrary entries and options, as the page asks it: the first four
// bytes choose the series, the op-amp, the simulator and the separator, then UTF-16 text split
// at line feeds gives the five entries and the four option texts (tolerances, amplitude, GBW
// in MHz). Every press is answered within the bound on evaluations of H.
#include "analysis/analysis.h"
#include "analysis/panel_text.h"
#include "analysis/plot.h"
#include "tests/fuzz/fuzz_support.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const auto series = static_cast<analysis::Series>(data[0] % 6);
    const bool singlePole = data[1] & 1, ltspice = data[1] & 2;
    const char16_t separator = data[2] & 1 ? u',' : u'.';
    const double width = 200 + 4 * data[3];
    const std::u16string input = fuzz::Utf16(data + 4, size - 4);
    std::array<std::u16string_view, 9> fields;
    std::u16string_view rest = input;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::size_t end = k + 1 < fields.size() ? rest.find(u'\n') : rest.npos;
        fields[k] = rest.substr(0, end);
        rest = end == rest.npos ? std::u16string_view() : rest.substr(end + 1);
    }

    // The panel's inputs as the page takes them: tolerances below 100 %, the rest above 0.
    double options[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = analysis::ReadPanelNumber(fields[5 + i], separator);
        const bool fits = value && (i < 2 ? *value < 100 : *value > 0);
        if (!fits && !(i == 3 && !singlePole))
            return 0;
        options[i] = value.value_or(1);
    }

    analysis::Request request{fields[0], fields[1], fields[2], fields[3], fields[4]};
    request.series = series;
    request.tolerances = {options[0] / 100, options[1] / 100};
    request.amplitude = options[2];
    const analysis::OpAmp opAmp =
        singlePole ? analysis::SinglePole(options[3] * 1e6) : analysis::IdealOpAmp;
    request.netlistOpAmp = opAmp;
    request.dialect = ltspice ? analysis::SpiceDialect::LTspice : analysis::SpiceDialect::Ngspice;
    request.separator = separator;

    const std::uint64_t before = analysis::Evaluations();
    const auto answer = analysis::Analyse(request);
    if (const auto* panel = std::get_if<analysis::Panel>(&answer)) {
        const analysis::PanelText texts = analysis::PanelTexts(*panel, request, separator);
        const analysis::Plot plot = analysis::PlotOf(*panel, {width, opAmp}, separator);
        const analysis::TextTable table = analysis::PlotTable(*panel, opAmp, separator);
        fuzz::Require(!plot.ideal.gain.empty() && !table.rows.empty() && !texts.parts.rows.empty(),
                      "a panel has its plot and tables", input);
        fuzz::Require(!panel->netlist.empty(), "a panel has its netlist", input);
    } else if (const auto* unavailable = std::get_if<analysis::Unavailable>(&answer)) {
        fuzz::Require(unavailable->note.starts_with(u"Analisi non disponibile: "),
                      "a note says the analysis is not available", unavailable->note);
    } else {
        fuzz::Require(!std::get<design::Message>(answer).text.empty(), "a message is not empty",
                      input);
    }
    fuzz::Require(analysis::Evaluations() - before <= analysis::MaxEvaluations,
                  "a press evaluates H at most MaxEvaluations times", input);
    return 0;
}
