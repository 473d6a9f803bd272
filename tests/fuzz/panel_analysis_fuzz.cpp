// The panel's analysis on arbitrary entries and options, as the page asks it: the first four
// bytes choose the series, the op-amp (a part of the catalogue taken among them), the
// simulator, the supply, the separator and the row of the combinations taken, then UTF-16 text split at line feeds gives the five entries and the
// six option texts (tolerances, amplitude, GBW in MHz, supply in V, load in kΩ). Every press
// is answered within the bound on evaluations of H.
#include "analysis/analysis.h"
#include "analysis/bench_sheet.h"
#include "analysis/combination_text.h"
#include "analysis/panel_input.h"
#include "analysis/panel_text.h"
#include "analysis/plot.h"
#include "analysis/supply_text.h"
#include "tests/fuzz/fuzz_support.h"

#include <array>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const analysis::Series series = analysis::AllSeries[data[0] % std::size(analysis::AllSeries)];
    const bool singlePole = data[1] & 1, ltspice = data[1] & 2;
    const char16_t separator = data[2] & 1 ? u',' : u'.';
    const double width = 200 + 4 * data[3];
    const std::u16string input = fuzz::Utf16(data + 4, size - 4);
    const auto fields = fuzz::Fields<11>(input);

    // The panel's inputs as the page takes them: its rules refuse what it does not take.
    analysis::PanelControls controls;
    for (std::size_t i = 0; i < analysis::PanelInputCount; ++i)
        controls.texts[i] = fields[5 + i];
    controls.series = series;
    controls.capacitorSeries =
        analysis::CapacitorSeriesChoices[(data[0] / 8) % std::size(analysis::CapacitorSeriesChoices)];
    controls.singlePole = singlePole;
    controls.supply = data[1] & 4 ? analysis::Supply::Kind::Single : analysis::Supply::Kind::Dual;
    controls.dialect = ltspice ? analysis::SpiceDialect::LTspice : analysis::SpiceDialect::Ngspice;
    const auto options = analysis::ReadPanelControls(controls, separator);
    if (const auto* refused = std::get_if<std::vector<analysis::Refusal>>(&options)) {
        fuzz::Require(!refused->empty() && !refused->front().hint.empty(),
                      "a refused input has its hint", input);
        return 0;
    }
    analysis::Request request{fields[0], fields[1], fields[2], fields[3], fields[4],
                              std::get<analysis::Options>(options)};
    const auto catalogue = analysis::OpAmpCatalogue();
    if (const std::size_t part = (data[1] >> 3) % (catalogue.size() + 1); part != 0)
        request.options.opAmpPart = &catalogue[part - 1];

    const std::uint64_t before = analysis::Evaluations();
    // The row of the combinations taken, as the page asks it: 0 the nearest values, 6 none.
    const std::size_t taken = (data[2] >> 1) % 7;
    const auto answer = analysis::AnalyseDesign(request, taken);
    if (const auto* offered = std::get_if<analysis::Offered>(&answer)) {
        const analysis::Panel* panel = &offered->panel;
        const analysis::OpAmp opAmp = panel->options.opAmp;
        fuzz::Require(offered->taken == taken || offered->taken == 0,
                      "the row taken is analysed, or the nearest values", input);
        const analysis::PanelText texts = analysis::OfferedPanelTexts(*offered, separator);
        const analysis::Plot plot = analysis::PlotOf(*panel, {width, opAmp}, separator);
        const analysis::TextTable table = analysis::PlotTable(*panel, opAmp, separator);
        fuzz::Require(!plot.ideal.gain.empty() && !table.rows.empty() && !texts.parts.rows.empty(),
                      "a panel has its plot and tables", input);
        fuzz::Require(!panel->netlist.empty(), "a panel has its netlist", input);
        const analysis::BenchSheet sheet = analysis::BenchSheetOf(*offered, separator);
        const std::u16string bom = analysis::BillOfMaterials(*panel, separator);
        fuzz::Require(texts.opAmps.rows.size() == analysis::OpAmpCatalogue().size() &&
                          !analysis::SupplyTextsOf(*panel, separator).headroom.empty(),
                      "a panel has its op-amps and its headroom", input);
        fuzz::Require(sheet.drawing.starts_with("<svg ") && sheet.drawing.ends_with("</svg>\n") &&
                          sheet.drawing.find("nan") == std::string::npos &&
                          sheet.drawing.find("inf") == std::string::npos,
                      "a sheet has its drawing, every number finite", input);
        fuzz::Require(panel->circuit.opAmp.part == request.options.opAmpPart ||
                          !request.options.opAmpPart,
                      "the part taken is the circuit's op-amp", input);
        fuzz::Require(bom.ends_with(u"\r\n") && sheet.parts.rows.size() >= 4 &&
                          (panel->options.supply.kind == analysis::Supply::Kind::Dual) !=
                              panel->circuit.single.has_value(),
                      "a panel has its sheet, its bill and the supply's parts when single", input);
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
