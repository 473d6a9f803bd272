// The schematic on a fixed grid: the input on the left, the band-pass's middle node, C1 and R3
// looping over U1 to the output, the bias divider under U1's + input on a single supply, the
// output and its load on the right, the decoupling under the output, the unused units in a row
// below. Wires end only on terminals, symbols and one another's ends; a dot marks every point
// where three or more of them meet.
#include "analysis/sheet_drawing.h"

#include "analysis/readable.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace analysis {
namespace {

constexpr int Width = 850;      // drawing units across the sheet's 170 mm
constexpr int UnitsPerMm = 5;
constexpr int FollowersTop = 400;  // the unused units' triangles
constexpr std::string_view Ink = "#000";
constexpr std::string_view Stroke = "1.5";

struct Point {
    int x, y;
};

std::string Number(int n) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string At(std::string_view x, std::string_view y, Point p) {
    return Attribute(x, Number(p.x)) + Attribute(y, Number(p.y));
}

enum class Anchor { Start, Middle, End };

// The drawing as it is built: wires, symbols, texts and the points that connect, each in a
// layer of its own, and how many connections reach each point.
class Sheet {
public:
    void Wire(std::initializer_list<Point> points) {
        wires_ += "<polyline data-wire=\"\"" + Attribute("points", Points(points)) + "/>\n";
        Connect(*points.begin());
        Connect(*(points.end() - 1));
    }

    // A stroke of a symbol, joining nothing.
    void Line(Point a, Point b) {
        symbols_ += "<line" + At("x1", "y1", a) + At("x2", "y2", b) + "/>\n";
        Reach(a);
        Reach(b);
    }

    void Polygon(std::initializer_list<Point> points) {
        symbols_ += "<polygon" + Attribute("points", Points(points)) + "/>\n";
    }

    void Box(Point corner, int width, int height) {
        symbols_ += "<rect" + At("x", "y", corner) + Attribute("width", Number(width)) +
                    Attribute("height", Number(height)) + "/>\n";
        Reach({corner.x + width, corner.y + height});
    }

    // One line of text, or several one under another; `marker` names what it labels.
    void Text(Point at, const std::vector<std::string>& lines, Anchor anchor, int size,
              std::string_view marker = {}, std::string_view of = {}) {
        std::string tag = "<text" + At("x", "y", at);
        if (!marker.empty())
            tag += Attribute(marker, of);
        if (anchor != Anchor::Start)
            tag += Attribute("text-anchor", anchor == Anchor::Middle ? "middle" : "end");
        if (size != LabelSize)
            tag += Attribute("font-size", Number(size));
        tag += ">";
        const int step = size + size / 4;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0)
                tag += Escaped(lines[i]);
            else
                tag += "<tspan" + Attribute("x", Number(at.x)) + Attribute("dy", Number(step)) +
                       ">" + Escaped(lines[i]) + "</tspan>";
        }
        texts_ += tag + "</text>\n";
        Reach({at.x, at.y + static_cast<int>(lines.size() - 1) * step + size / 4});
    }
    void Text(Point at, std::string line, Anchor anchor, int size) {
        Text(at, std::vector<std::string>{std::move(line)}, anchor, size);
    }

    void Terminal(const std::string& name, Point at) {
        points_ += "<circle" + Attribute("data-terminal", name) + At("cx", "cy", at) +
                   " r=\"1.5\"/>\n";
        Connect(at);
    }

    // A point standing for `node`, drawn by the symbol around it.
    void Node(std::string_view node, Point at) {
        points_ += "<circle" + Attribute("data-node", node) + At("cx", "cy", at) +
                   " r=\"1.5\"/>\n";
        Connect(at);
    }

    void Ground(Point at) {
        Node(node::Ground, at);
        Line(at, {at.x, at.y + 6});
        Line({at.x - 10, at.y + 6}, {at.x + 10, at.y + 6});
        Line({at.x - 6, at.y + 10}, {at.x + 6, at.y + 10});
        Line({at.x - 2, at.y + 14}, {at.x + 2, at.y + 14});
    }

    // A supply or a node by name: a bar with its name above it, or below.
    void NodeLabel(std::string_view node, std::string name, Point at, bool below) {
        Node(node, at);
        Line({at.x - 10, at.y}, {at.x + 10, at.y});
        Text({at.x, below ? at.y + 17 : at.y - 7}, std::move(name), Anchor::Middle, LabelSize);
    }

    // The input or output terminal: an open circle with its name above.
    void Port(std::string_view node, std::string name, Point at) {
        ports_ += "<circle" + Attribute("data-node", node) + At("cx", "cy", at) +
                  " r=\"4\" fill=\"#fff\"" + Attribute("stroke", Ink) +
                  Attribute("stroke-width", Stroke) + "/>\n";
        Connect(at);
        Text({at.x, at.y - 11}, std::move(name), Anchor::Middle, LabelSize);
    }

    std::string Svg() const {
        const int height = (bottom_ + 12 + UnitsPerMm - 1) / UnitsPerMm * UnitsPerMm;
        std::string dots;
        for (const auto& [point, count] : connections_)
            if (count >= 3)
                dots += "<circle data-junction=\"\"" + At("cx", "cy", {point.first, point.second}) +
                        " r=\"3.5\"/>\n";
        return "<svg xmlns=\"http://www.w3.org/2000/svg\"" +
               Attribute("width", Number(Width / UnitsPerMm) + "mm") +
               Attribute("height", Number(height / UnitsPerMm) + "mm") +
               Attribute("viewBox", "0 0 " + Number(Width) + " " + Number(height)) +
               " font-family=\"sans-serif\"" + Attribute("font-size", Number(LabelSize)) + ">\n" +
               "<rect" + Attribute("width", Number(Width)) + Attribute("height", Number(height)) +
               " fill=\"#fff\"/>\n" +
               "<g fill=\"none\"" + Attribute("stroke", Ink) + Attribute("stroke-width", Stroke) +
               " stroke-linecap=\"square\">\n" + wires_ + symbols_ + "</g>\n" +
               "<g" + Attribute("fill", Ink) + ">\n" + texts_ + dots + "</g>\n" + ports_ +
               "<g fill=\"none\" stroke=\"none\">\n" + points_ + "</g>\n</svg>\n";
    }

    int Bottom() const { return bottom_; }

    static constexpr int LabelSize = 13;

private:
    void Connect(Point p) { ++connections_[{p.x, p.y}]; }
    void Reach(Point p) { bottom_ = std::max(bottom_, p.y); }
    // "x,y x,y …", each point reached.
    std::string Points(std::initializer_list<Point> points) {
        std::string list;
        for (const Point& p : points) {
            list += (list.empty() ? "" : " ") + Number(p.x) + "," + Number(p.y);
            Reach(p);
        }
        return list;
    }

    std::string wires_, symbols_, texts_, ports_, points_;
    std::map<std::pair<int, int>, int> connections_;
    int bottom_ = 0;
};

constexpr int PinSize = 11;

bool IsSupply(std::string_view n) {
    return n == node::Positive || n == node::Negative || n == node::Supply;
}

// "+12 V", "−12 V", "+9 V".
std::string SupplyName(std::string_view n, const BenchCircuit& circuit, char16_t separator) {
    return (n == node::Negative ? "\u2212" : "+") +
           Utf8(PartText(circuit.supply.volts, u"V", separator));
}

// Where each element lies: its ends on its nodes a and b.
struct Slot {
    std::string_view reference;
    Point a, b;
};
constexpr Slot Slots[] = {
    {"R1", {70, 200}, {150, 200}},   {"R2", {230, 240}, {230, 320}},
    {"C1", {380, 40}, {440, 40}},    {"C2", {270, 200}, {330, 200}},
    {"R3", {440, 110}, {520, 110}},  {"Rb1", {320, 250}, {320, 330}},
    {"Rb2", {320, 370}, {320, 450}}, {"Cb", {400, 370}, {400, 430}},
    {"Co", {650, 220}, {710, 220}},  {"RL", {750, 250}, {750, 330}},
    {"Cd1", {580, 260}, {580, 320}}, {"Cd2", {670, 260}, {670, 320}},
};

// A resistor (a box) or a capacitor (two plates) between a and b, level or upright, its label
// above or to the right; a ground or a supply at an end that is one.
void DrawElement(Sheet& sheet, const Element& e, Point a, Point b, const BenchCircuit& circuit,
                 char16_t separator) {
    const bool level = a.y == b.y;
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The body's half length along the element and half width across it.
    const bool resistor = e.kind == ElementKind::Resistor;
    const int along = resistor ? 20 : 4, across = resistor ? 7 : 13;
    auto at = [&](int u, int v) {
        return level ? Point{mid.x + u, mid.y + v} : Point{mid.x + v, mid.y + u};
    };
    sheet.Terminal(std::string(e.reference) + ".a", a);
    sheet.Terminal(std::string(e.reference) + ".b", b);
    sheet.Line(a, at(-along, 0));
    sheet.Line(at(along, 0), b);
    if (resistor) {
        const Point corner = at(-along, -across);
        sheet.Box(corner, level ? 2 * along : 2 * across, level ? 2 * across : 2 * along);
    } else {
        sheet.Line(at(-along, -across), at(-along, across));
        sheet.Line(at(along, -across), at(along, across));
    }

    std::string name(e.reference);
    if (e.role == Role::Load)
        name += " carico";
    const std::string value = Utf8(PartText(e.value, resistor ? u"\u03a9" : u"F", separator));
    if (level)
        sheet.Text({mid.x, mid.y - across - 5}, {name + " " + value}, Anchor::Middle,
                   Sheet::LabelSize, "data-label", e.reference);
    else
        sheet.Text({mid.x + across + 5, mid.y - 3}, {name, value}, Anchor::Start, Sheet::LabelSize,
                   "data-label", e.reference);

    for (const auto& [n, p, top] : {std::tuple{e.a, a, a.y < b.y}, std::tuple{e.b, b, b.y < a.y}}) {
        if (n == node::Ground)
            sheet.Ground(p);
        else if (IsSupply(n))
            sheet.NodeLabel(n, SupplyName(n, circuit, separator), p, !top);
    }
}

// The unit's name: "U1", "U1B", "U1C", "U1D".
std::string UnitName(int unit) {
    std::string name = "U1";
    if (unit > 0)
        name += static_cast<char>('A' + unit);
    return name;
}

std::string_view FunctionName(PinFunction f) {
    switch (f) {
    case PinFunction::Output: return "out";
    case PinFunction::Inverting: return "minus";
    case PinFunction::NonInverting: return "plus";
    case PinFunction::NegativeSupply: return "vneg";
    case PinFunction::PositiveSupply: return "vpos";
    }
    return "";
}

// What a pin without a number is called.
std::string_view FunctionMark(PinFunction f) {
    switch (f) {
    case PinFunction::Inverting: return "\u2212";
    case PinFunction::NonInverting: return "+";
    case PinFunction::NegativeSupply: return "V\u2212";
    case PinFunction::PositiveSupply: return "V+";
    case PinFunction::Output: break;
    }
    return "";
}

// U1's filter unit: a triangle from (440, 150) to (440, 290) with its apex at (560, 220).
void DrawFilterUnit(Sheet& sheet, const BenchCircuit& circuit, char16_t separator) {
    sheet.Polygon({{440, 150}, {440, 290}, {560, 220}});
    sheet.Text({490, 226}, "U1", Anchor::Middle, 14);
    if (const CatalogueOpAmp* part = circuit.opAmp.part) {
        sheet.Text({524, 172}, {std::string(part->part), std::string(part->package.CaseName())},
                   Anchor::Start, 12);
    }
    for (const Pin& pin : circuit.opAmp.pins) {
        if (pin.unit != 0)
            continue;
        const std::string name = "U1." + std::string(FunctionName(pin.function));
        const bool numbered = pin.number != 0;
        auto numberAt = [&](Point at, Anchor anchor) {
            if (numbered)
                sheet.Text(at, {Number(pin.number)}, anchor, PinSize, "data-pin", name);
            else if (!FunctionMark(pin.function).empty())
                sheet.Text(at, {std::string(FunctionMark(pin.function))}, anchor, PinSize,
                           "data-pin", name);
        };
        // The + and − inside the triangle, the pin's own mark when it has no number.
        auto inputMark = [&](Point at, PinFunction f) {
            if (numbered)
                sheet.Text(at, std::string(FunctionMark(f)), Anchor::Middle, 14);
            else
                sheet.Text(at, {std::string(FunctionMark(f))}, Anchor::Middle, 14, "data-pin", name);
        };
        // An input's lead at height y, its number above it, its mark inside the triangle.
        auto inputLead = [&](int y) {
            sheet.Line({420, y}, {440, y});
            sheet.Terminal(name, {420, y});
            if (numbered)
                numberAt({430, y - 6}, Anchor::Middle);
            inputMark({450, y + 5}, pin.function);
        };
        // A supply pin's lead from the triangle to its end, where its rail or ground is.
        auto supplyLead = [&](Point from, Point end, Point number, bool below) {
            sheet.Line(from, end);
            sheet.Terminal(name, end);
            numberAt(number, Anchor::Start);
            if (pin.node == node::Ground)
                sheet.Ground(end);
            else
                sheet.NodeLabel(pin.node, SupplyName(pin.node, circuit, separator), end, below);
        };
        switch (pin.function) {
        case PinFunction::Output:
            sheet.Line({560, 220}, {580, 220});
            sheet.Terminal(name, {580, 220});
            numberAt({570, 214}, Anchor::Middle);
            break;
        case PinFunction::Inverting:
            inputLead(200);
            break;
        case PinFunction::NonInverting:
            inputLead(240);
            if (pin.node == node::Ground) {
                sheet.Wire({{420, 240}, {400, 240}, {400, 270}});
                sheet.Ground({400, 270});
            } else {
                sheet.Wire({{420, 240}, {400, 240}, {400, 350}});
            }
            break;
        case PinFunction::PositiveSupply:
            supplyLead({500, 185}, {500, 160}, {506, 178}, false);
            break;
        case PinFunction::NegativeSupply:
            supplyLead({500, 255}, {500, 280}, {506, 270}, true);
            break;
        }
    }
}

// An unused unit as a follower, its inputs' ends at x0, its top at y0: − joined round the top
// to the output, + to ground or to ref.
void DrawFollower(Sheet& sheet, int unit, const std::vector<Pin>& pins) {
    const int x0 = 480 + 125 * (unit - 1), y0 = FollowersTop;
    sheet.Polygon({{x0 + 20, y0}, {x0 + 20, y0 + 60}, {x0 + 70, y0 + 30}});
    sheet.Text({x0 + 43, y0 + 34}, UnitName(unit), Anchor::Middle, 10);
    sheet.Text({x0 + 27, y0 + 19}, "\u2212", Anchor::Middle, 12);
    sheet.Text({x0 + 27, y0 + 49}, "+", Anchor::Middle, 12);
    for (const Pin& pin : pins) {
        if (pin.unit != unit)
            continue;
        const std::string name = UnitName(unit) + "." + std::string(FunctionName(pin.function));
        Point end{}, number{};
        switch (pin.function) {
        case PinFunction::Output:
            sheet.Line({x0 + 70, y0 + 30}, {x0 + 85, y0 + 30});
            end = {x0 + 85, y0 + 30};
            number = {x0 + 78, y0 + 25};
            sheet.Wire({end, {x0 + 95, y0 + 30}, {x0 + 95, y0 - 15}, {x0 - 10, y0 - 15},
                        {x0 - 10, y0 + 15}, {x0, y0 + 15}});
            break;
        case PinFunction::Inverting:
            sheet.Line({x0, y0 + 15}, {x0 + 20, y0 + 15});
            end = {x0, y0 + 15};
            number = {x0 + 10, y0 + 10};
            break;
        case PinFunction::NonInverting:
            sheet.Line({x0, y0 + 45}, {x0 + 20, y0 + 45});
            end = {x0, y0 + 45};
            number = {x0 + 10, y0 + 40};
            sheet.Wire({end, {x0 - 10, y0 + 45}, {x0 - 10, y0 + 65}});
            if (pin.node == node::Ground)
                sheet.Ground({x0 - 10, y0 + 65});
            else
                sheet.NodeLabel(pin.node, std::string(pin.node), {x0 - 10, y0 + 65}, true);
            break;
        case PinFunction::NegativeSupply:
        case PinFunction::PositiveSupply:
            continue;  // the package's, drawn on U1
        }
        sheet.Terminal(name, end);
        if (pin.number != 0)
            sheet.Text(number, {Number(pin.number)}, Anchor::Middle, PinSize, "data-pin", name);
    }
}

}  // namespace

std::string SheetDrawing(const BenchCircuit& circuit, char16_t separator) {
    Sheet sheet;
    for (const Element& e : circuit.elements)
        for (const Slot& slot : Slots)
            if (slot.reference == e.reference)
                DrawElement(sheet, e, slot.a, slot.b, circuit, separator);

    // in: the source to R1.
    sheet.Port(node::Input, "ingresso", {30, 200});
    sheet.Wire({{30, 200}, {70, 200}});
    // mid: R1, C1 over the top, R2 down, C2 on to inv.
    sheet.Wire({{150, 200}, {190, 200}});
    sheet.Wire({{190, 200}, {190, 40}, {380, 40}});
    if (circuit.r2Open) {
        sheet.Wire({{190, 200}, {270, 200}});
        sheet.Text({230, 252}, "R2 aperta", Anchor::Middle, Sheet::LabelSize);
    } else {
        sheet.Wire({{190, 200}, {230, 200}});
        sheet.Wire({{230, 200}, {270, 200}});
        sheet.Wire({{230, 200}, {230, 240}});
    }
    // inv: C2, R3 and the − input.
    sheet.Wire({{330, 200}, {360, 200}});
    sheet.Wire({{360, 200}, {420, 200}});
    sheet.Wire({{360, 200}, {360, 110}, {440, 110}});
    // out: C1 and R3 down to the op-amp's output.
    sheet.Wire({{440, 40}, {620, 40}, {620, 110}});
    sheet.Wire({{520, 110}, {620, 110}});
    sheet.Wire({{620, 110}, {620, 220}});
    sheet.Wire({{580, 220}, {620, 220}});
    if (circuit.single) {
        // ref: the divider's middle, Cb and the + input; load: Co, RL and the output.
        sheet.Wire({{320, 330}, {320, 350}});
        sheet.Wire({{320, 350}, {320, 370}});
        sheet.Wire({{320, 350}, {400, 350}});
        sheet.Wire({{400, 350}, {400, 370}});
        sheet.Node(node::Reference, {400, 350});
        sheet.Text({406, 345}, std::string(node::Reference), Anchor::Start, Sheet::LabelSize);
        sheet.Wire({{620, 220}, {650, 220}});
        sheet.Wire({{710, 220}, {750, 220}});
        sheet.Wire({{750, 220}, {750, 250}});
        sheet.Wire({{750, 220}, {820, 220}});
        sheet.Port(node::Load, "uscita", {820, 220});
    } else {
        sheet.Wire({{620, 220}, {800, 220}});
        sheet.Port(node::Output, "uscita", {800, 220});
    }

    DrawFilterUnit(sheet, circuit, separator);
    if (circuit.opAmp.Units() > 1) {
        sheet.Text({470, FollowersTop - 26},
                   circuit.opAmp.Units() == 2 ? "non usato, a inseguitore" : "non usati, a inseguitore",
                   Anchor::Start, 12);
        for (int unit = 1; unit < circuit.opAmp.Units(); ++unit)
            DrawFollower(sheet, unit, circuit.opAmp.pins);
    }
    if (!circuit.opAmp.part)
        sheet.Text({30, sheet.Bottom() + 30},
                   "nessun operazionale del catalogo \u00e8 adatto: piedini per funzione",
                   Anchor::Start, 12);
    return sheet.Svg();
}

}  // namespace analysis
