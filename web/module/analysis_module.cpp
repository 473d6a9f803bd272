// The panel "Analisi"'s WebAssembly module: a C interface over analysis/, which holds the
// panel's rules and texts. The page writes the five entry texts of the last Calcola and the
// panel's input texts into buffers handed out here, asks for one analysis and reads back one
// JSON document (tables, plot geometry as SVG numbers and path data, netlist), which it places
// as it is. Only what the page can never send traps: an index or a flag out of its range.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/bench_sheet.h"
#include "analysis/combination_panel.h"
#include "analysis/combination_text.h"
#include "analysis/opamp_table.h"
#include "analysis/panel_input.h"
#include "analysis/panel_text.h"
#include "analysis/plot.h"
#include "analysis/supply_text.h"
#include "web/module/json_writer.h"
#include "web/module/page_interface.h"

namespace {

using page::JsonWriter;
using page::Text;
using page::View;

struct Analysis {
    std::u16string entries[5];
    std::u16string inputs[analysis::PanelInputCount];
    std::u16string parts[5];  // the boxes R1 … C2 of a circuit given
    bool given = false;       // analyse the parts given, else the window's design
    std::uint32_t taken = 0;  // the row of the combinations taken, 0 the nearest values
    std::uint32_t opAmpPart = 0;  // the part of the catalogue taken, its index + 1; 0 none
    std::u16string document;
};

Analysis& State() {
    static Analysis analysis;
    return analysis;
}

// An index or flag the page computes from what the module told it: out of range, the page
// is broken, and the module stops.
std::uint32_t Checked(std::uint32_t value, std::uint32_t count) {
    if (value >= count)
        __builtin_trap();
    return value;
}

void WriteChoice(JsonWriter& json, std::u16string_view key, const analysis::Choice& choice) {
    json.Key(key);
    json.Open(u'{');
    json.Field(u"label", choice.label);
    json.Strings(u"names", choice.names);
    json.Field(u"chosen", choice.chosen);
    json.Close(u'}');
}

void WriteTable(JsonWriter& json, std::u16string_view key, const analysis::TextTable& table) {
    json.Key(key);
    json.Open(u'{');
    json.Field(u"caption", table.caption);
    json.Strings(u"head", table.head);
    json.Key(u"rows");
    json.Open(u'[');
    for (const auto& row : table.rows) {
        json.Open(u'[');
        for (const auto& cell : row)
            json.Value(cell);
        json.Close(u']');
    }
    json.Close(u']');
    json.Field(u"note", table.note);
    json.Close(u'}');
}

// The supply, the op-amps and the sheet for the bench.
void WriteBench(JsonWriter& json, const analysis::Offered& offered, char16_t separator) {
    const analysis::Panel& panel = offered.panel;
    const analysis::SupplyTexts supply = analysis::SupplyTextsOf(panel, separator);
    WriteTable(json, u"supply", supply.parts);
    json.Field(u"headroom", supply.headroom);
    const analysis::BenchSheet sheet = analysis::BenchSheetOf(offered, separator);
    json.Key(u"sheet");
    json.Open(u'{');
    json.Field(u"title", sheet.title);
    json.Field(u"procedureTitle", sheet.procedureTitle);
    json.Field(u"drawing", sheet.drawing);
    json.Field(u"drawingName", sheet.drawingName);
    WriteTable(json, u"parts", sheet.parts);
    WriteTable(json, u"figures", sheet.figures);
    json.Strings(u"lines", sheet.lines);
    json.Strings(u"procedure", sheet.procedure);
    json.Close(u'}');
    json.Field(u"bom", analysis::BillOfMaterials(panel, separator));
}

void WriteTicks(JsonWriter& json, const std::vector<analysis::Tick>& ticks) {
    json.Key(u"ticks");
    json.Open(u'[');
    for (const auto& tick : ticks) {
        json.Open(u'{');
        json.Field(u"at", tick.at);
        json.Field(u"label", tick.label);
        json.Close(u'}');
    }
    json.Close(u']');
}

void WriteFrame(JsonWriter& json, std::u16string_view key, const analysis::Frame& frame) {
    json.Key(key);
    json.Open(u'{');
    json.Field(u"left", frame.left);
    json.Field(u"top", frame.top);
    json.Field(u"width", frame.width);
    json.Field(u"height", frame.height);
    json.Field(u"right", frame.left + frame.width);
    json.Field(u"bottom", frame.top + frame.height);
    json.Field(u"title", frame.title);
    WriteTicks(json, frame.ticks);
    json.Close(u'}');
}

void WritePlot(JsonWriter& json, const analysis::Plot& plot) {
    json.Key(u"plot");
    json.Open(u'{');
    json.Field(u"width", plot.width);
    json.Field(u"height", plot.height);
    json.Field(u"viewBox",
               "0 0 " + analysis::SvgNumber(plot.width) + " " + analysis::SvgNumber(plot.height));
    WriteFrame(json, u"gain", plot.gain);
    WriteFrame(json, u"phase", plot.phase);
    json.Key(u"frequency");
    json.Open(u'{');
    json.Field(u"title", plot.frequencyTitle);
    json.Field(u"labelY", plot.phase.top + plot.phase.height + 16);
    WriteTicks(json, plot.frequencyTicks);
    json.Close(u'}');

    json.Key(u"curves");
    json.Open(u'[');
    const auto curve = [&](std::u16string_view kind, const analysis::Trace& trace) {
        if (trace.gain.empty())
            return;
        json.Open(u'{');
        json.Field(u"kind", kind);
        json.Field(u"name", trace.name);
        json.Field(u"gain", trace.gain);
        json.Field(u"phase", trace.phase);
        json.Close(u'}');
    };
    curve(u"ideal", plot.ideal);
    curve(u"series", plot.series);
    curve(u"opamp", plot.opAmp);
    json.Close(u']');

    json.Key(u"fo");
    json.Open(u'{');
    json.Field(u"x", plot.foX);
    json.Field(u"label", plot.foLabel);
    json.Close(u'}');
    json.Key(u"band");
    json.Open(u'{');
    json.Field(u"low", plot.lowX);
    json.Field(u"high", plot.highX);
    json.Field(u"y", plot.levelY);
    json.Field(u"lowLabel", plot.lowLabel);
    json.Field(u"highLabel", plot.highLabel);
    json.Field(u"levelLabel", plot.levelLabel);
    json.Close(u'}');
    json.Close(u'}');
}

// The column of buttons "Usa" of a table: its head, the buttons' text, and each button with
// what it takes under `key` and its label.
template <class Buttons, class Takes>
void WriteUseColumn(JsonWriter& json, std::u16string_view head, std::u16string_view text,
                    std::u16string_view key, const Buttons& buttons, Takes takes) {
    json.Field(u"head", head);
    json.Field(u"text", text);
    json.Key(u"buttons");
    json.Open(u'[');
    for (const auto& button : buttons) {
        json.Open(u'{');
        json.Field(key, takes(button));
        json.Field(u"label", button.label);
        json.Close(u'}');
    }
    json.Close(u']');
}

void WriteCombinations(JsonWriter& json, const analysis::Offered& offered, char16_t separator) {
    const analysis::CombinationTexts texts = analysis::CombinationTextsOf(offered, separator);
    json.Field(u"subject", texts.subject);
    json.Field(u"circuit", texts.circuit);
    json.Field(u"taken", offered.taken);
    WriteTable(json, u"combinations", texts.table);
    json.Key(u"use");
    json.Open(u'{');
    WriteUseColumn(json, texts.useHead, texts.use, u"row", texts.buttons,
                   [](const analysis::UseButton& button) { return button.row; });
    json.Close(u'}');
}

void WritePanel(JsonWriter& json, const analysis::Offered& offered, char16_t separator,
                double width) {
    const analysis::Panel& panel = offered.panel;
    const analysis::PanelText texts = analysis::OfferedPanelTexts(offered, separator);
    WriteCombinations(json, offered, separator);
    json.Strings(u"advice", panel.advice);
    WriteTable(json, u"parts", texts.parts);
    WriteTable(json, u"performance", texts.performance);
    WriteTable(json, u"opAmp", texts.opAmp);
    WriteTable(json, u"opAmps", texts.opAmps);
    const analysis::OpAmpUse use = analysis::OpAmpUseOf(panel.opAmps);
    json.Key(u"opAmpsUse");
    json.Open(u'{');
    WriteUseColumn(json, use.head, use.text, u"part", use.buttons,
                   [](const analysis::OpAmpButton& button) { return button.part + 1; });
    const analysis::CatalogueOpAmp* taken = panel.options.opAmpPart;
    json.Field(u"taken", taken ? analysis::CatalogueIndex(*taken) + 1 : 0);
    json.Close(u'}');
    WriteTable(json, u"tolerances", texts.tolerances);
    WriteTable(json, u"sensitivities", texts.sensitivities);
    json.Strings(u"summary", texts.summary);
    const analysis::OpAmp& opAmp = panel.options.opAmp;
    WritePlot(json, analysis::PlotOf(panel, {width, opAmp}, separator));
    WriteTable(json, u"plotData", analysis::PlotTable(panel, opAmp, separator));
    json.Field(u"netlist", panel.netlist);
    WriteBench(json, offered, separator);
}

}  // namespace

// Room for `length` code units of entry `box` (0 for A … 4 for C2) as Calcola took them.
PB_EXPORT(pb_analysis_entry) char16_t* AnalysisEntry(std::uint32_t box, std::uint32_t length) {
    return page::Room(State().entries[Checked(box, 5)], length);
}

// Room for `length` code units of the panel input numbered as in the choices' "inputs".
PB_EXPORT(pb_analysis_input) char16_t* AnalysisInput(std::uint32_t input, std::uint32_t length) {
    return page::Room(State().inputs[Checked(input, analysis::PanelInputCount)], length);
}

// Room for `length` code units of the box of a given part (0 for R1 … 4 for C2).
PB_EXPORT(pb_analysis_part) char16_t* AnalysisPart(std::uint32_t box, std::uint32_t length) {
    return page::Room(State().parts[Checked(box, 5)], length);
}

// What the next pb_analyse analyses: `given` 1 for the parts given, 0 for the window's design;
// `row` the row of the combinations taken, 0 for the nearest values (a row beyond those found
// takes 0).
PB_EXPORT(pb_analysis_take) void AnalysisTake(std::uint32_t given, std::uint32_t row) {
    State().given = Checked(given, 2) == 1;
    State().taken = row;
}

// The op-amp the next pb_analyse builds with: `part` the index + 1 of a part of the catalogue
// (its "part" in "opAmpsUse"), 0 for the ideal or single-pole op-amp of the choice.
PB_EXPORT(pb_analysis_opamp) void AnalysisOpAmp(std::uint32_t part) {
    State().opAmpPart = Checked(part, static_cast<std::uint32_t>(
                                          analysis::OpAmpCatalogue().size() + 1));
}

// The panel's inputs and choices, as JSON: {"inputs": [names, in the order of
// pb_analysis_input], "series", "capacitors" and "supply": {"label", "names", "chosen"},
// "supplyVolts": the text each kind of supply starts from (whole volts), "opAmps": the parts of
// the catalogue by name (pb_analysis_opamp's numbers from 1), and "bench": the labels of the
// supply's and the sheet's controls}.
PB_EXPORT(pb_analysis_choices) const Text* AnalysisChoices() {
    JsonWriter json;
    json.Open(u'{');
    json.Key(u"inputs");
    json.Open(u'[');
    for (std::size_t i = 0; i < analysis::PanelInputCount; ++i)
        json.Value(analysis::PanelInputName(static_cast<analysis::PanelInput>(i)));
    json.Close(u']');
    WriteChoice(json, u"series", analysis::ResistorSeriesChoice());
    WriteChoice(json, u"capacitors", analysis::CapacitorSeriesChoice());
    const analysis::SupplyChoice supply = analysis::SupplyKindChoice(u',');
    WriteChoice(json, u"supply", supply.choice);
    json.Strings(u"supplyVolts", supply.volts);
    json.Key(u"opAmps");
    json.Open(u'[');
    for (const analysis::CatalogueOpAmp& part : analysis::OpAmpCatalogue())
        json.Value(part.part);
    json.Close(u']');
    const analysis::BenchLabels labels = analysis::BenchLabelsOf();
    json.Key(u"bench");
    json.Open(u'{');
    json.Field(u"supplyVolts", labels.supplyVolts);
    json.Field(u"load", labels.load);
    json.Field(u"group", labels.group);
    json.Field(u"about", labels.about);
    json.Field(u"print", labels.print);
    json.Field(u"bom", labels.bom);
    json.Field(u"bomFile", labels.bomFile);
    json.Field(u"bomDone", labels.bomDone);
    json.Field(u"opAmps", labels.opAmps);
    json.Field(u"sheet", labels.sheet);
    json.Close(u'}');
    json.Close(u'}');
    State().document = std::move(json.out);
    return View(State().document);
}

// One analysis: `series` and `capacitors` the indices of names in those choices, `singlePole`
// 1 for the single-pole op-amp of the GBW typed (else ideal), `ltspice` 1 for LTspice's .meas
// lines, `supply` the index of the kind in its choice, figures with `separator`, the plot
// `width` CSS pixels wide. Its document,
// pb_analysis_document, has "kind": "panel", "message" (Calcola's for these entries) or
// "refused" (inputs and given parts whose text the panel does not take, each with its hint);
// web/src/analysis.js writes their types.
PB_EXPORT(pb_analyse) void Analyse(std::uint32_t series, std::uint32_t capacitors,
                                   std::uint32_t singlePole, std::uint32_t ltspice,
                                   std::uint32_t supply, std::uint32_t separator,
                                   std::uint32_t width) {
    Analysis& a = State();
    analysis::PanelControls controls;
    for (std::size_t i = 0; i < analysis::PanelInputCount; ++i)
        controls.texts[i] = a.inputs[i];
    controls.series = analysis::AllSeries[Checked(series, std::size(analysis::AllSeries))];
    controls.capacitorSeries = analysis::CapacitorSeriesChoices[Checked(
        capacitors, std::size(analysis::CapacitorSeriesChoices))];
    controls.singlePole = Checked(singlePole, 2) == 1;
    controls.dialect = Checked(ltspice, 2) == 1 ? analysis::SpiceDialect::LTspice
                                                : analysis::SpiceDialect::Ngspice;
    controls.supply = static_cast<analysis::Supply::Kind>(Checked(supply, 2));
    const auto s = static_cast<char16_t>(Checked(separator, 0x10000));

    JsonWriter json;
    json.Open(u'{');
    const auto options = analysis::ReadPanelControls(controls, s);
    const auto* refused = std::get_if<std::vector<analysis::Refusal>>(&options);
    analysis::Parts given{};
    std::vector<analysis::PartRefusal> wrongParts;
    if (a.given) {
        auto read = analysis::ReadGivenParts(
            {a.parts[0], a.parts[1], a.parts[2], a.parts[3], a.parts[4]}, s);
        if (auto* wrong = std::get_if<std::vector<analysis::PartRefusal>>(&read))
            wrongParts = std::move(*wrong);
        else
            given = std::get<analysis::Parts>(read);
    }
    if (refused || !wrongParts.empty()) {
        json.Field(u"kind", u"refused");
        json.Key(u"refused");
        json.Open(u'[');
        for (const auto& refusal : refused ? *refused : std::vector<analysis::Refusal>{}) {
            json.Open(u'{');
            json.Field(u"input", analysis::PanelInputName(refusal.input));
            json.Field(u"hint", refusal.hint);
            json.Close(u'}');
        }
        for (const auto& refusal : wrongParts) {
            json.Open(u'{');
            json.Field(u"input", analysis::PartNames[refusal.part]);
            json.Field(u"hint", refusal.hint);
            json.Close(u'}');
        }
        json.Close(u']');
    } else {
        analysis::Options o = std::get<analysis::Options>(options);
        if (a.opAmpPart != 0)
            o.opAmpPart = &analysis::OpAmpCatalogue()[a.opAmpPart - 1];
        const auto answer = [&]() -> std::variant<analysis::Offered, analysis::Unavailable,
                                                  design::Message> {
            if (a.given) {
                auto offered = analysis::AnalyseGivenParts(given, o, a.taken);
                if (auto* note = std::get_if<analysis::Unavailable>(&offered))
                    return std::move(*note);
                return std::get<analysis::Offered>(std::move(offered));
            }
            return analysis::AnalyseDesign(
                {a.entries[0], a.entries[1], a.entries[2], a.entries[3], a.entries[4], o},
                a.taken);
        }();
        if (const auto* message = std::get_if<design::Message>(&answer)) {
            json.Field(u"kind", u"message");
            json.Field(u"message", message->text);
        } else if (const auto* unavailable = std::get_if<analysis::Unavailable>(&answer)) {
            json.Field(u"kind", u"note");
            json.Field(u"note", unavailable->note);
        } else {
            json.Field(u"kind", u"panel");
            WritePanel(json, std::get<analysis::Offered>(answer), s, width);
        }
    }
    json.Close(u'}');
    a.document = std::move(json.out);
}

// For the bench: the combinations alone of the entries' design, as pb_analyse searches them
// with `series` and `capacitors` (indices as there); the number of rows found.
PB_EXPORT(pb_analysis_search) std::uint32_t AnalysisSearch(std::uint32_t series,
                                                            std::uint32_t capacitors) {
    Analysis& a = State();
    analysis::Request request{a.entries[0], a.entries[1], a.entries[2], a.entries[3],
                              a.entries[4]};
    request.options.series =
        analysis::AllSeries[Checked(series, std::size(analysis::AllSeries))];
    request.options.capacitorSeries = analysis::CapacitorSeriesChoices[Checked(
        capacitors, std::size(analysis::CapacitorSeriesChoices))];
    const auto search = analysis::DesignCombinations(request);
    return search ? static_cast<std::uint32_t>(search->best.size()) : 0;
}

// The document of the last pb_analyse.
PB_EXPORT(pb_analysis_document) const Text* AnalysisDocument() { return View(State().document); }
