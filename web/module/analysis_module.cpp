// The panel "Analisi"'s WebAssembly module: a C interface over analysis/. The page writes the
// five entry texts of the last Calcola and the panel's own input texts into buffers handed out
// here, asks for one analysis and reads back one JSON document of texts (tables, plot geometry
// as SVG numbers and path data, netlist), which it places as it is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/panel_text.h"
#include "analysis/plot.h"
#include "analysis/readable.h"
#include "web/module/page_interface.h"

namespace {

using page::Text;
using page::View;

// The panel's inputs, in the order of pb_analysis_option.
enum Option { ResistorTolerance, CapacitorTolerance, Amplitude, Gbw, OptionCount };

struct Analysis {
    std::u16string entries[5];
    std::u16string options[OptionCount];
    std::u16string document;
};

Analysis& State() {
    static Analysis analysis;
    return analysis;
}

// A JSON document of strings, arrays and objects, written as it goes.
class Json {
  public:
    std::u16string out;

    void String(std::u16string_view text) {
        out += u'"';
        for (const char16_t c : text) {
            switch (c) {
            case u'"': out += u"\\\""; break;
            case u'\\': out += u"\\\\"; break;
            case u'\n': out += u"\\n"; break;
            case u'\r': out += u"\\r"; break;
            case u'\t': out += u"\\t"; break;
            default:
                if (c < 0x20) {
                    constexpr char16_t hex[] = u"0123456789abcdef";
                    out += u"\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += c;
                }
            }
        }
        out += u'"';
    }
    void String(std::string_view ascii) { String(std::u16string(ascii.begin(), ascii.end())); }
    void Number(double value) { String(analysis::SvgNumber(value)); }
    void Key(std::u16string_view key) {
        Comma();
        String(key);
        out += u':';
        first = true;  // the value that follows takes no comma
    }
    void Open(char16_t bracket) {
        Comma();
        out += bracket;
        first = true;
    }
    void Close(char16_t bracket) {
        out += bracket;
        first = false;
    }
    // Before a member or an element: a comma unless it is the first.
    void Comma() {
        if (!first)
            out += u',';
        first = false;
    }
    template <class T>
    void Field(std::u16string_view key, const T& value) {
        Key(key);
        Value(value);
    }
    void Value(const std::u16string& text) {
        Comma();
        String(text);
    }
    void Value(const std::string& text) {
        Comma();
        String(std::string_view(text));
    }
    void Value(double number) {
        Comma();
        Number(number);
    }

  private:
    bool first = true;
};

void WriteTable(Json& json, std::u16string_view key, const analysis::TextTable& table) {
    json.Key(key);
    json.Open(u'{');
    json.Field(u"caption", table.caption);
    json.Key(u"head");
    json.Open(u'[');
    for (const auto& cell : table.head) {
        json.Value(cell);
    }
    json.Close(u']');
    json.Key(u"rows");
    json.Open(u'[');
    for (const auto& row : table.rows) {
        json.Open(u'[');
        for (const auto& cell : row) {
            json.Value(cell);
        }
        json.Close(u']');
    }
    json.Close(u']');
    json.Close(u'}');
}

void WriteTicks(Json& json, const std::vector<analysis::Tick>& ticks) {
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

void WriteFrame(Json& json, std::u16string_view key, const analysis::Frame& frame) {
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

void WritePlot(Json& json, const analysis::Plot& plot, const std::u16string& seriesName,
               const analysis::OpAmp& opAmp, char16_t separator) {
    json.Key(u"plot");
    json.Open(u'{');
    json.Field(u"width", plot.width);
    json.Field(u"height", plot.height);
    const std::string viewBox =
        "0 0 " + analysis::SvgNumber(plot.width) + " " + analysis::SvgNumber(plot.height);
    json.Field(u"viewBox", viewBox);
    WriteFrame(json, u"gain", plot.gain);
    WriteFrame(json, u"phase", plot.phase);
    json.Key(u"frequency");
    json.Open(u'{');
    json.Field(u"title", std::u16string(u"Frequenza"));
    json.Field(u"labelY", plot.phase.top + plot.phase.height + 16);
    WriteTicks(json, plot.frequencyTicks);
    json.Close(u'}');

    json.Key(u"curves");
    json.Open(u'[');
    const auto curve = [&](const char16_t* kind, const std::u16string& name,
                           const analysis::Trace& trace) {
        if (trace.gain.empty())
            return;
        json.Open(u'{');
        json.Field(u"kind", std::u16string(kind));
        json.Field(u"name", name);
        json.Field(u"gain", trace.gain);
        json.Field(u"phase", trace.phase);
        json.Close(u'}');
    };
    curve(u"ideal", u"Valori calcolati", plot.ideal);
    curve(u"series", u"Serie " + seriesName, plot.series);
    curve(u"opamp",
          u"Serie " + seriesName + u" con l\u2019operazionale a polo singolo, GBW " +
              analysis::FrequencyText(opAmp.gbw, separator),
          plot.opAmp);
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
    json.Field(u"levelLabel", std::u16string(u"\u22123 dB"));
    json.Close(u'}');
    json.Close(u'}');
}

}  // namespace

// Room for `length` code units of entry `box` (0 for A … 4 for C2) as Calcola took them.
PB_EXPORT(pb_analysis_entry) char16_t* AnalysisEntry(std::uint32_t box, std::uint32_t length) {
    return page::Room(State().entries[box < 5 ? box : 0], length);
}

// Room for `length` code units of a panel input: 0 resistor tolerance (%), 1 capacitor
// tolerance (%), 2 output amplitude (V peak), 3 the op-amp's GBW (MHz).
PB_EXPORT(pb_analysis_option) char16_t* AnalysisOption(std::uint32_t option, std::uint32_t length) {
    return page::Room(State().options[option < OptionCount ? option : 0], length);
}

// One analysis: `series` as analysis::Series (1 E12, 2 E24, 4 E96), `singlePole` 1 for the
// single-pole op-amp of the GBW typed (else ideal), `ltspice` 1 for LTspice's .meas lines,
// figures with `separator`, the plot `width` CSS pixels wide. 0: the panel's document;
// 1: Calcola's message for these entries; 2: inputs that are no number they can take;
// 3: a design outside the panel's domain, with the note the panel shows instead.
PB_EXPORT(pb_analyse) std::uint32_t Analyse(std::uint32_t series, std::uint32_t singlePole,
                                            std::uint32_t ltspice, std::uint32_t separator,
                                            std::uint32_t width) {
    Analysis& a = State();
    const char16_t s = static_cast<char16_t>(separator);
    Json json;
    json.Open(u'{');

    // The inputs first: a text that is no number is marked, and nothing else changes.
    std::optional<double> values[OptionCount];
    bool invalid = false;
    json.Key(u"invalid");
    json.Open(u'[');
    for (int i = 0; i < OptionCount; ++i) {
        values[i] = analysis::ReadPanelNumber(a.options[i], s);
        const bool tolerance = i == ResistorTolerance || i == CapacitorTolerance;
        const bool fits = values[i] && (tolerance ? *values[i] < 100 : *values[i] > 0);
        if (fits || (i == Gbw && singlePole != 1))
            continue;
        invalid = true;
        json.Open(u'{');
        json.Field(u"option", analysis::SvgNumber(i));
        json.Field(u"hint", tolerance ? analysis::ToleranceHint(s) : analysis::PositiveHint(s));
        json.Close(u'}');
    }
    json.Close(u']');
    if (invalid) {
        json.Close(u'}');
        a.document = std::move(json.out);
        return 2;
    }

    analysis::Request request{a.entries[0], a.entries[1], a.entries[2], a.entries[3],
                              a.entries[4]};
    request.series = static_cast<analysis::Series>(series <= 5 ? series : 2);
    request.tolerances = {*values[ResistorTolerance] / 100, *values[CapacitorTolerance] / 100};
    request.amplitude = *values[Amplitude];
    const analysis::OpAmp opAmp =
        singlePole == 1 ? analysis::SinglePole(*values[Gbw] * 1e6) : analysis::IdealOpAmp;
    request.netlistOpAmp = opAmp;
    request.dialect = ltspice == 1 ? analysis::SpiceDialect::LTspice : analysis::SpiceDialect::Ngspice;

    request.separator = s;

    const auto answer = analysis::Analyse(request);
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        json.Field(u"message", message->text);
        json.Close(u'}');
        a.document = std::move(json.out);
        return 1;
    }
    if (const auto* unavailable = std::get_if<analysis::Unavailable>(&answer)) {
        json.Field(u"note", unavailable->note);
        json.Close(u'}');
        a.document = std::move(json.out);
        return 3;
    }
    const analysis::Panel& panel = std::get<analysis::Panel>(answer);
    json.Key(u"advice");
    json.Open(u'[');
    for (const auto& line : panel.advice)
        json.Value(line);
    json.Close(u']');
    const analysis::PanelText texts = analysis::PanelTexts(panel, request, s);
    WriteTable(json, u"parts", texts.parts);
    WriteTable(json, u"performance", texts.performance);
    WriteTable(json, u"opAmp", texts.opAmp);
    WriteTable(json, u"tolerances", texts.tolerances);
    WriteTable(json, u"sensitivities", texts.sensitivities);
    json.Field(u"idealSummary", texts.idealSummary);
    json.Field(u"seriesSummary", texts.seriesSummary);
    const std::string_view name = analysis::SeriesName(request.series);
    const std::u16string seriesName(name.begin(), name.end());
    WritePlot(json, analysis::PlotOf(panel, {static_cast<double>(width), opAmp}, s), seriesName,
              opAmp, s);
    WriteTable(json, u"plotData", analysis::PlotTable(panel, opAmp, s));
    json.Field(u"netlist", panel.netlist);
    json.Close(u'}');
    a.document = std::move(json.out);
    return 0;
}

// The document of the last pb_analyse.
PB_EXPORT(pb_analysis_document) const Text* AnalysisDocument() { return View(State().document); }
