// The sheet's schematic read back from its coordinates: wires, terminals, dots and node symbols
// made into nets, which must be the circuit's nodes, for a dual and a single supply, R2 open,
// given parts, a single, a dual, a quad and no op-amp named; the pin numbers beside the pins,
// the labels, and an SVG the page's policy takes. A broken drawing by hand shows the reader
// finds what is wrong with one.
#include "analysis/sheet_drawing.h"

#include <gtest/gtest.h>

#include "tests/analysis/catalogue_part.h"

#include "analysis/opamp_catalogue.h"
#include "analysis/readable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using analysis::Parts;
using analysis::Supply;

// The defaulted comparison orders by x, then y, which lets points be keys in the set of dots and
// the map of meetings. Connections rest on exact equality, with no tolerance.
struct Point {
    int x, y;
    auto operator<=>(const Point&) const = default;
};

// to_chars writes no terminating null, so the string is built from the buffer's start to the
// pointer returned. Sixteen characters leave room for a 32-bit int, at most eleven with its sign.
std::string Decimal(int n) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

std::string Where(Point p) { return "(" + Decimal(p.x) + "," + Decimal(p.y) + ")"; }

struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;  // a <text>'s content, its lines joined by a space
    // Tells an absent attribute from an empty one, which operator[] cannot: markers such as
    // data-wire="" carry their meaning by being there.
    bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
    // An absent attribute reads as an empty string and is not inserted, so a lookup leaves the tag
    // unchanged and works on a const one.
    std::string operator[](const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::string() : found->second;
    }
};

// One pass from left to right, so what an entity turns into is not read again: "&amp;lt;" gives
// "&lt;", not "<". An ampersand that starts none of the four entities is copied as it stands.
std::string Unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'},
                                        std::pair{"&gt;", '>'}, std::pair{"&quot;", '"'}})
            if (s.substr(i).starts_with(entity)) {
                out += c;
                // The loop's own ++i takes the last step: for "&amp;" i moves by 4 here and by 1
                // there, 5 in all.
                i += std::string_view(entity).size() - 1;
                replaced = true;
                break;
            }
        if (!replaced)
            out += s[i];
    }
    return out;
}

// Gives a flat list in document order, without nesting. A tag ends at the first '>' after its '<',
// so an attribute value must have its own '>' escaped to be read whole. The strings are copies, so
// the list may outlive the svg passed in.
std::vector<Tag> Tags(std::string_view svg) {
    std::vector<Tag> tags;
    std::size_t i = 0;
    while ((i = svg.find('<', i)) != std::string_view::npos) {
        const std::size_t close = svg.find('>', i);
        if (close == std::string_view::npos)
            break;
        std::string_view inside = svg.substr(i + 1, close - i - 1);
        i = close + 1;
        if (inside.starts_with('/') || inside.starts_with('?') || inside.starts_with('!'))
            continue;
        // The slash of a self-closing tag would otherwise be taken for the start of one more
        // attribute, and fail for want of an equals sign.
        if (inside.ends_with('/'))
            inside.remove_suffix(1);
        Tag tag;
        // With no blank after the name p is npos: substr then takes the whole tag as the name, and
        // the attribute loop is skipped.
        std::size_t p = inside.find_first_of(" \n\t");
        tag.name = inside.substr(0, p);
        while (p != std::string_view::npos && p < inside.size()) {
            p = inside.find_first_not_of(" \n\t", p);
            if (p == std::string_view::npos)
                break;
            // Reads name="value" with nothing between name, equals sign and quote. In cx="40" the
            // value starts two past the equals sign, and the search for the closing quote starts
            // there too, so an empty value is found as well.
            const std::size_t equals = inside.find('=', p);
            const std::size_t end = inside.find('"', equals + 2);
            // The test for a missing equals sign must come first, since the next one uses its
            // position as an index.
            if (equals == std::string_view::npos || inside[equals + 1] != '"' ||
                end == std::string_view::npos) {
                // Fails the running test but leaves just the attribute loop: the tag is still
                // listed, with the attributes read so far.
                ADD_FAILURE() << "unreadable attribute in <" << inside << ">";
                break;
            }
            tag.attributes[std::string(inside.substr(p, equals - p))] =
                Unescaped(inside.substr(equals + 2, end - equals - 2));
            p = end + 1;
        }
        // A text's content is taken whole here and the scan resumes after its closing tag, so
        // tspans inside it do not become tags of their own. An opening tspan adds a space, other
        // inner markup is dropped: "A<tspan>B</tspan>" reads "A B".
        if (tag.name == "text") {
            const std::size_t end = svg.find("</text>", i);
            std::string_view content = svg.substr(i, end - i);
            std::string text;
            for (std::size_t k = 0; k < content.size();) {
                if (content[k] == '<') {
                    if (content.substr(k).starts_with("<tspan"))
                        text += ' ';
                    k = content.find('>', k) + 1;
                } else {
                    text += content[k++];
                }
            }
            // Entities are turned back after the markup is stripped; done earlier, an escaped
            // "&lt;" in a label would be mistaken for the start of a tag.
            tag.text = Unescaped(text);
            // Seven is the length of "</text>".
            i = end + 7;
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

// The whole text must be a number. For "12.5" the parse stops at the point, a fault is recorded
// and 12 is returned; empty text records a fault and gives 0. Reading goes on either way, and the
// fault reaches the caller of Faults through Drawing.
int Integer(const std::string& text, std::vector<std::string>& faults) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        faults.push_back("not a whole number: " + text);
    return value;
}

// What connects, read from the tags.
struct Drawing {
    std::vector<std::vector<Point>> wires;
    std::vector<std::pair<std::string, Point>> terminals, nodes;
    std::vector<Point> junctions;
    // Every tag read, the purely graphic ones included, for the tests that look at labels and
    // attributes rather than nets.
    std::vector<Tag> tags;
    // Coordinates that were not whole numbers; Faults starts its own list from these.
    std::vector<std::string> faults;
};

// Sorts tags by their data attributes. A line or polyline without data-wire, such as one that is
// part of a symbol, connects nothing and is left out of the wires.
Drawing Read(std::string_view svg) {
    Drawing d;
    d.tags = Tags(svg);
    for (const Tag& tag : d.tags) {
        if ((tag.name == "polyline" || tag.name == "line") && tag.Has("data-wire")) {
            std::vector<Point> points;
            if (tag.name == "line") {
                points = {{Integer(tag["x1"], d.faults), Integer(tag["y1"], d.faults)},
                          {Integer(tag["x2"], d.faults), Integer(tag["y2"], d.faults)}};
            } else {
                std::string list = tag["points"];
                // Commas and blanks separate alike, so "20,10 60,10" becomes the numbers 20, 10,
                // 60, 10, then the points (20,10) and (60,10).
                std::replace(list.begin(), list.end(), ',', ' ');
                std::size_t p = 0;
                std::vector<int> numbers;
                while ((p = list.find_first_not_of(' ', p)) != std::string::npos) {
                    // find gives npos at the last number, and min brings that back to the end of
                    // the list.
                    const std::size_t end = std::min(list.find(' ', p), list.size());
                    numbers.push_back(Integer(list.substr(p, end - p), d.faults));
                    p = end;
                }
                for (std::size_t k = 0; k + 1 < numbers.size(); k += 2)
                    points.push_back({numbers[k], numbers[k + 1]});
            }
            d.wires.push_back(points);
        } else if (tag.name == "circle") {
            const Point at{Integer(tag["cx"], d.faults), Integer(tag["cy"], d.faults)};
            // Separate ifs, not a chain: one circle may be a terminal, a node symbol and a dot at
            // once, and is then listed under each.
            if (tag.Has("data-terminal"))
                d.terminals.emplace_back(tag["data-terminal"], at);
            if (tag.Has("data-node"))
                d.nodes.emplace_back(tag["data-node"], at);
            if (tag.Has("data-junction"))
                d.junctions.push_back(at);
        }
    }
    return d;
}

// p on the segment from a to b, ends included.
bool OnSegment(Point p, Point a, Point b) {
    // The cross product is zero when p lies on the line through a and b; the bounds below then
    // keep it between them. For (40,10) on (20,10)-(60,10) it is 40*0 - 0*20 = 0, and 40 lies
    // within 20 and 60. The products are taken in 64 bits so that they do not overflow int.
    const long long cross =
        static_cast<long long>(b.x - a.x) * (p.y - a.y) - static_cast<long long>(b.y - a.y) * (p.x - a.x);
    return cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool IsEnd(const std::vector<Point>& wire, Point p) { return wire.front() == p || wire.back() == p; }

// True at a bend too, since an inner corner of a polyline is not one of its two ends. Excluding
// the ends first keeps a point from being both end and middle of the same wire.
bool OnMiddle(const std::vector<Point>& wire, Point p) {
    if (IsEnd(wire, p))
        return false;
    for (std::size_t k = 0; k + 1 < wire.size(); ++k)
        if (OnSegment(p, wire[k], wire[k + 1]))
            return true;
    return false;
}

// Groups items into nets. A net's number is the index of its root, which a later Join may change,
// so numbers are to be compared or stored once the joining is done; Faults keeps to that order.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    // Points the items on the path straight at the root as it returns, which keeps later lookups
    // short.
    int Find(int i) { return parent[i] == i ? i : parent[i] = Find(parent[i]); }
    // Joins the roots, not the items, so whole groups merge. Joining two items already together
    // changes nothing, which lets Faults meet the same pair more than once.
    void Join(int a, int b) { parent[Find(a)] = Find(b); }
};

// Each terminal the drawing must hold, and the node it must lie on.
using Expected = std::map<std::string, std::string>;

// What is wrong with the drawing's nets against the nodes expected: a terminal missing, twice
// or unknown, a node split over nets, two nodes on one net, a symbol off its node, a wire end on
// another's middle without a dot, a dot that joins fewer than three, three or more joined
// without one, and a wire that reaches nothing.
std::vector<std::string> Faults(const Drawing& d, const Expected& expected) {
    std::vector<std::string> faults = d.faults;
    // Items: the wires, then the terminals, the node symbols and the dots.
    std::vector<Point> at;
    for (const auto& t : d.terminals)
        at.push_back(t.second);
    for (const auto& n : d.nodes)
        at.push_back(n.second);
    for (const Point& j : d.junctions)
        at.push_back(j);
    const int wires = static_cast<int>(d.wires.size());
    const int terminals = static_cast<int>(d.terminals.size());
    const int nodes = static_cast<int>(d.nodes.size());
    // One item for each wire, then one for each point. The hand-drawn piece has 5 wires and 9 + 2
    // + 2 points, hence 18 items, and its second ground symbol, point 10, is item 15.
    UnionFind nets(wires + at.size());
    const std::set<Point> dots(d.junctions.begin(), d.junctions.end());
    std::map<Point, int> meeting;  // connections at each point: ends, terminals, symbols, passing
    // Turns an index in at into its item number, past the wires.
    auto point = [&](int k) { return wires + k; };

    // Points at the same place connect without a wire, as a ground symbol drawn right on a
    // resistor's end does.
    for (std::size_t k = 0; k < at.size(); ++k)
        for (std::size_t m = k + 1; m < at.size(); ++m)
            if (at[k] == at[m])
                nets.Join(point(k), point(m));
    // Dots are left out: a dot must be justified by what meets there, not count towards its own
    // three.
    for (int k = 0; k < terminals + nodes; ++k)
        ++meeting[at[k]];
    for (int w = 0; w < wires; ++w) {
        const auto& wire = d.wires[w];
        ++meeting[wire.front()];
        ++meeting[wire.back()];
        // A point joins a wire at its ends, or at its middle if a dot lies there. Two wires
        // crossing at a dot are joined this way, both through the dot's item; crossing without
        // one, they stay apart and no fault is raised.
        for (std::size_t k = 0; k < at.size(); ++k)
            if (IsEnd(wire, at[k]) || (OnMiddle(wire, at[k]) && dots.contains(at[k])))
                nets.Join(w, point(k));
        // Goes over v both before and after w, because the test is one-sided: it asks whether v's
        // ends lie on w. In a T just one of the two orders finds the meeting.
        for (int v = 0; v < wires; ++v) {
            if (v == w)
                continue;
            for (const Point end : {d.wires[v].front(), d.wires[v].back()}) {
                if (IsEnd(wire, end))
                    nets.Join(w, v);
                else if (OnMiddle(wire, end) && dots.contains(end))
                    nets.Join(w, v);
                else if (OnMiddle(wire, end))
                    faults.push_back("a wire ends on another's middle without a dot at " + Where(end));
            }
        }
        // A terminal under a passing wire is reported and not joined, since the drawing does not
        // say whether they connect.
        for (int k = 0; k < terminals + nodes; ++k)
            if (OnMiddle(wire, at[k]) && !dots.contains(at[k]))
                faults.push_back("a wire runs over a terminal or a symbol at " + Where(at[k]));
        // A wire passing through a dot leaves it on two sides, so it counts two. At (40,10) in the
        // piece the level wire gives 2 and the end of the upright one 1, the three that a dot
        // needs.
        for (const Point dot : d.junctions)
            if (OnMiddle(wire, dot))
                meeting[dot] += 2;
        // A level or upright stretch along another's is one wire drawn over another.
        for (int v = w + 1; v < wires; ++v)
            for (std::size_t k = 0; k + 1 < wire.size(); ++k)
                for (std::size_t m = 0; m + 1 < d.wires[v].size(); ++m) {
                    // The stretch shared runs from the greater of the two lower bounds to the
                    // lesser of the two upper ones, and must have length. Level stretches 20-60
                    // and 40-80 share 40-60 and are a fault; 20-60 and 60-80 give 60 < 60 and
                    // merely touch. The fourth point is e because d is the drawing.
                    const Point a = wire[k], b = wire[k + 1], c = d.wires[v][m], e = d.wires[v][m + 1];
                    const bool level = a.y == b.y && c.y == e.y && a.y == c.y &&
                                       std::max(std::min(a.x, b.x), std::min(c.x, e.x)) <
                                           std::min(std::max(a.x, b.x), std::max(c.x, e.x));
                    const bool upright = a.x == b.x && c.x == e.x && a.x == c.x &&
                                         std::max(std::min(a.y, b.y), std::min(c.y, e.y)) <
                                             std::min(std::max(a.y, b.y), std::max(c.y, e.y));
                    if (level || upright)
                        faults.push_back("wires drawn over one another at " + Where(a));
                }
    }
    // Symbols with the same name stand for one node wherever they are drawn, so several grounds
    // need no wire between them. This comes before the first Find below, or node 0 would seem
    // split.
    for (int k = 0; k < nodes; ++k)
        for (int m = k + 1; m < nodes; ++m)
            if (d.nodes[k].first == d.nodes[m].first)
                nets.Join(point(terminals + k), point(terminals + m));

    for (const Point dot : d.junctions)
        if (meeting[dot] < 3)
            faults.push_back("a dot joining fewer than three at " + Where(dot));
    // Covers terminals and symbols as well as wire ends: two terminals and a wire end at one point
    // also need a dot.
    for (const auto& [p, count] : meeting)
        if (count >= 3 && !dots.contains(p))
            faults.push_back(Decimal(count) + " meet without a dot at " + Where(p));
    // Dots do not count as something reached: a wire, or a group of wires, that leads just to a
    // dot is still loose.
    for (int w = 0; w < wires; ++w) {
        bool reaches = false;
        for (int k = 0; k < terminals + nodes; ++k)
            reaches = reaches || nets.Find(point(k)) == nets.Find(w);
        if (!reaches)
            faults.push_back("a wire reaching nothing at " + Where(d.wires[w].front()));
    }

    // The nets of each node by its terminals.
    std::map<std::string, int> seen;
    // Node, then net number, then the terminals of that node found on that net. A sound drawing
    // has one net under each node.
    std::map<std::string, std::map<int, std::vector<std::string>>> netsOfNode;
    for (int k = 0; k < terminals; ++k) {
        const std::string& name = d.terminals[k].first;
        // Compared with 2 exactly, so a name drawn three times is still reported once.
        if (++seen[name] == 2)
            faults.push_back(name + " drawn twice");
        const auto found = expected.find(name);
        if (found == expected.end())
            faults.push_back(name + " is no terminal of the circuit");
        else
            netsOfNode[found->second][nets.Find(point(k))].push_back(name);
    }
    for (const auto& [name, node] : expected)
        if (!seen.contains(name))
            faults.push_back(name + " missing");
    // The first node to claim a net keeps it, and a later one on the same net is reported. Nodes
    // come in the map's order, so the lesser name is first in the message: "nodes 0 and mid
    // joined".
    std::map<int, std::string> nodeOfNet;
    for (const auto& [node, split] : netsOfNode) {
        if (split.size() > 1) {
            std::vector<std::string> groups;
            // Names is a copy, to be sorted. Net numbers depend on the order of the joins, so
            // names and groups are both sorted to make the message predictable: "C2.a R1.b |
            // R2.a".
            for (auto [net, names] : split) {
                std::sort(names.begin(), names.end());
                std::string group;
                for (const std::string& name : names)
                    group += (group.empty() ? "" : " ") + name;
                groups.push_back(group);
            }
            std::sort(groups.begin(), groups.end());
            std::string text;
            for (const std::string& group : groups)
                text += (text.empty() ? "" : " | ") + group;
            faults.push_back("node " + node + " split: " + text);
        }
        for (const auto& [net, names] : split) {
            const auto [it, added] = nodeOfNet.emplace(net, node);
            if (!added)
                faults.push_back("nodes " + it->second + " and " + node + " joined");
        }
    }
    // A symbol is compared with the node its net's terminals gave it. A net without terminals has
    // no entry in nodeOfNet, so a symbol standing alone is off its node as well.
    for (int k = 0; k < nodes; ++k) {
        const auto& [node, p] = d.nodes[k];
        const auto found = nodeOfNet.find(nets.Find(point(terminals + k)));
        if (!netsOfNode.contains(node))
            faults.push_back("a symbol for " + node + ", no node with terminals, at " + Where(p));
        else if (found == nodeOfNet.end() || found->second != node)
            faults.push_back("the symbol for " + node + " off its node at " + Where(p));
    }
    return faults;
}

// Unit 0 is plain "U1"; from unit 1 on a letter is added, 'A' + 1 making "U1B". The supply pins
// appear in the pin tables under "U1" too.
std::string UnitName(int unit) {
    return unit == 0 ? "U1" : "U1" + std::string(1, static_cast<char>('A' + unit));
}

// These words are part of the terminal names the drawing must use in data-terminal. What is none
// of the first four functions falls through to "vpos".
std::string FunctionName(analysis::PinFunction f) {
    using enum analysis::PinFunction;
    return f == Output ? "out" : f == Inverting ? "minus" : f == NonInverting ? "plus"
           : f == NegativeSupply ? "vneg" : "vpos";
}

// Takes the terminals from the circuit and not from the drawing, so that the two are independent:
// R1 on nodes in and mid gives R1.a -> in and R1.b -> mid.
Expected ExpectedOf(const analysis::BenchCircuit& c) {
    Expected expected;
    for (const auto& e : c.elements) {
        expected[std::string(e.reference) + ".a"] = e.a;
        expected[std::string(e.reference) + ".b"] = e.b;
    }
    for (const auto& pin : c.opAmp.pins)
        expected[UnitName(pin.unit) + "." + FunctionName(pin.function)] = pin.node;
    return expected;
}

// Converts each 16-bit unit by itself, so the text must hold no surrogate pairs. The ohm sign
// U+03A9 takes the two-byte form: 0xC0 | 0x0E, then 0x80 | 0x29, which is CE A9.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}


// A null part leaves OpAmpPart as it is by default, the case of no op-amp named. The bias parts
// are worked out for a single supply alone; with a dual one the optional stays empty.
analysis::BenchCircuit Built(const Parts& parts, const char* part, bool single) {
    analysis::OpAmpPart u;
    if (part)
        u.part = &analysis_test::CataloguePart(part);
    const Supply supply = single ? Supply{Supply::Kind::Single, 9} : Supply{Supply::Kind::Dual, 12};
    std::optional<analysis::SingleSupplyParts> bias;
    if (single)
        bias = analysis::SingleSupplyPartsOf(parts, analysis::Series::E24, 10e3);
    return analysis::BuildCircuit(parts, u, supply, bias);
}

// In order R1, R2, R3, C1, C2. An infinite R2, as in the next set, means R2 is left open; the two
// sets are otherwise equal.
const Parts worked{15915.494309189535, 837.6575952205018, 318309.8861837907, 1e-8, 1e-8};
const Parts open{15915.494309189535, std::numeric_limits<double>::infinity(), 318309.8861837907,
                 1e-8, 1e-8};
const Parts given{5230, 1200, 47000, 4.7e-9, 22e-9};

// The text beside each pin: TL072 and TL074 by TI's pinout, OP07 by ADI's.
const std::map<std::string, std::string> tl072Pins{
    {"U1.out", "1"}, {"U1.minus", "2"}, {"U1.plus", "3"}, {"U1.vneg", "4"},
    {"U1B.plus", "5"}, {"U1B.minus", "6"}, {"U1B.out", "7"}, {"U1.vpos", "8"}};
// The supply pins are not where the dual has them: positive on 4 and negative on 11, against 8 and
// 4.
const std::map<std::string, std::string> tl074Pins{
    {"U1.out", "1"}, {"U1.minus", "2"}, {"U1.plus", "3"}, {"U1.vpos", "4"},
    {"U1B.plus", "5"}, {"U1B.minus", "6"}, {"U1B.out", "7"}, {"U1C.out", "8"},
    {"U1C.minus", "9"}, {"U1C.plus", "10"}, {"U1.vneg", "11"}, {"U1D.plus", "12"},
    {"U1D.minus", "13"}, {"U1D.out", "14"}};
const std::map<std::string, std::string> op07Pins{
    {"U1.minus", "2"}, {"U1.plus", "3"}, {"U1.vneg", "4"}, {"U1.out", "6"}, {"U1.vpos", "7"}};
// With no part there are no numbers, so signs and supply names stand beside the pins. U1.out is
// left out on purpose: the maps are compared whole, and a text marked for that pin would fail the
// test.
const std::map<std::string, std::string> unnamedPins{
    {"U1.minus", "\u2212"}, {"U1.plus", "+"}, {"U1.vpos", "V+"}, {"U1.vneg", "V\u2212"}};

// Part and package are null together: the package is looked at just when there is a part. Pins
// points to one of the tables above.
struct Case {
    const char* name;
    Parts parts;
    const char* part;  // none suitable when null
    bool single;
    const std::map<std::string, std::string>* pins;
    const char* package;
};
// The order matters in one place: ValuesSuppliesAndLoadAsWritten takes the parts of cases[6], so a
// new case belongs at the end.
const Case cases[] = {
    {"TL072 dual supply", worked, "TL072", false, &tl072Pins, "DIP-8"},
    {"TL074 single supply", worked, "TL074", true, &tl074Pins, "DIP-14"},
    {"OP07 single supply", worked, "OP07", true, &op07Pins, "DIP-8"},
    {"none dual supply", worked, nullptr, false, &unnamedPins, nullptr},
    {"none single supply, R2 open", open, nullptr, true, &unnamedPins, nullptr},
    {"TL072 dual supply, R2 open", open, "TL072", false, &tl072Pins, "DIP-8"},
    {"OP07 given parts", given, "OP07", false, &op07Pins, "DIP-8"},
};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// NaN when no number can be read, which fails the comparisons made with it. What follows the
// number is ignored, so "170mm" gives 170.
double NumberOf(const std::string& text) {
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Fractions are cut off, so an anchor may be up to a unit nearer to zero than written.
Point AnchorOf(const Tag& text) {
    return {static_cast<int>(NumberOf(text["x"])), static_cast<int>(NumberOf(text["y"]))};
}

// The first match in document order, or null. The pointer is into the drawing's own tags, so the
// Drawing must stay alive and unchanged while it is used.
const Tag* TextWith(const Drawing& d, const std::string& attribute, const std::string& value) {
    for (const Tag& tag : d.tags)
        if (tag.name == "text" && tag[attribute] == value)
            return &tag;
    return nullptr;
}

// Looks for a part of the text, so "DIP" is found in "DIP-8". Tests that need the exact text
// compare it themselves.
bool HasText(const Drawing& d, const std::string& text) {
    return std::any_of(d.tags.begin(), d.tags.end(), [&](const Tag& t) {
        return t.name == "text" && t.text.find(text) != std::string::npos;
    });
}

TEST(SheetDrawing, TheNetsReadBackAreTheCircuitsNodes) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::BenchCircuit circuit = Built(c.parts, c.part, c.single);
        const Drawing d = Read(analysis::SheetDrawing(circuit, u','));
        EXPECT_EQ(Faults(d, ExpectedOf(circuit)), std::vector<std::string>{});
        // The input and output terminals by their names, the ground where it is reached.
        const std::string output(c.single ? analysis::node::Load : analysis::node::Output);
        for (const auto& [node, name] : {std::pair{std::string("in"), "ingresso"},
                                          std::pair{output, "uscita"}}) {
            const auto symbol = std::find_if(d.nodes.begin(), d.nodes.end(),
                                             [&](const auto& n) { return n.first == node; });
            // An assertion, not an expectation, since the iterator is dereferenced below.
            ASSERT_NE(symbol, d.nodes.end()) << node;
            const Tag* text = nullptr;
            for (const Tag& tag : d.tags)
                if (tag.name == "text" && tag.text == name)
                    text = &tag;
            ASSERT_NE(text, nullptr) << name;
            // Measured between the text's anchor and the symbol's centre; at 5 units a millimetre,
            // 20 units are 4 mm on paper.
            EXPECT_LE(Distance(AnchorOf(*text), symbol->second), 20) << name;
        }
        EXPECT_GE(std::count_if(d.nodes.begin(), d.nodes.end(),
                                [](const auto& n) { return n.first == "0"; }),
                  3);
    }
}

TEST(SheetDrawing, EachPinHasItsPackagesNumberBesideIt) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::BenchCircuit circuit = Built(c.parts, c.part, c.single);
        const Drawing d = Read(analysis::SheetDrawing(circuit, u','));
        // Keeps the first of two terminals with the same name; a duplicate is for Faults to
        // report.
        std::map<std::string, Point> terminals(d.terminals.begin(), d.terminals.end());
        std::map<std::string, std::string> written;
        for (const Tag& tag : d.tags)
            if (tag.name == "text" && tag.Has("data-pin")) {
                written[tag["data-pin"]] = tag.text;
                // Must come before the lookup on the next line, where operator[] would add a
                // missing terminal at (0,0) and measure from there.
                ASSERT_TRUE(terminals.contains(tag["data-pin"])) << tag["data-pin"];
                EXPECT_LE(Distance(AnchorOf(tag), terminals[tag["data-pin"]]), 32)
                    << tag["data-pin"];
            }
        // The whole map is compared, so a pin without its text and a text for a pin the package
        // lacks both fail.
        EXPECT_EQ(written, *c.pins);
        if (c.part) {
            EXPECT_TRUE(HasText(d, c.part));
            EXPECT_TRUE(HasText(d, c.package));
            EXPECT_FALSE(HasText(d, "per funzione"));
        } else {
            EXPECT_TRUE(HasText(d, "nessun operazionale del catalogo \u00e8 adatto"));
            EXPECT_FALSE(HasText(d, "DIP") || HasText(d, "SOIC"));
        }
        EXPECT_TRUE(std::any_of(d.tags.begin(), d.tags.end(),
                                [](const Tag& t) { return t.name == "text" && t.text == "U1"; }));
    }
}

TEST(SheetDrawing, EachPartLabelledOnceWithItsValue) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const analysis::BenchCircuit circuit = Built(c.parts, c.part, c.single);
        const Drawing d = Read(analysis::SheetDrawing(circuit, u','));
        // A multiset, so a part labelled twice differs from one labelled once.
        std::multiset<std::string> labelled;
        for (const Tag& tag : d.tags)
            if (tag.name == "text" && tag.Has("data-label"))
                labelled.insert(tag["data-label"]);
        std::multiset<std::string> references;
        for (const auto& e : circuit.elements) {
            references.insert(std::string(e.reference));
            const Tag* label = TextWith(d, "data-label", std::string(e.reference));
            ASSERT_NE(label, nullptr) << e.reference;
            const std::u16string unit = e.kind == analysis::ElementKind::Resistor ? u"\u03a9" : u"F";
            const std::string name = std::string(e.reference) +
                                     (e.role == analysis::Role::Load ? " carico " : " ");
            // PartText gives UTF-16 and the tag holds the svg's bytes, hence the conversion. The
            // whole label must match, not just contain the value.
            EXPECT_EQ(label->text, name + Utf8(analysis::PartText(e.value, unit, u',')));
        }
        EXPECT_EQ(labelled, references);
        EXPECT_EQ(HasText(d, "R2 aperta"), std::isinf(c.parts.R2));
    }
}

TEST(SheetDrawing, ValuesSuppliesAndLoadAsWritten) {
    // The parts come from cases[6] because this variable hides the constant of the same name, and
    // does so already inside its own initializer.
    const Drawing given = Read(analysis::SheetDrawing(Built(cases[6].parts, "OP07", false), u','));
    for (const auto& [reference, text] :
         {std::pair{"R1", "R1 5,23 k\u03a9"}, std::pair{"R2", "R2 1,2 k\u03a9"},
          std::pair{"R3", "R3 47 k\u03a9"}, std::pair{"C1", "C1 4,7 nF"},
          std::pair{"C2", "C2 22 nF"}, std::pair{"Cd1", "Cd1 100 nF"},
          std::pair{"Cd2", "Cd2 100 nF"}}) {
        const Tag* label = TextWith(given, "data-label", reference);
        ASSERT_NE(label, nullptr) << reference;
        EXPECT_EQ(label->text, text);
    }
    EXPECT_TRUE(HasText(given, "+12 V"));
    EXPECT_TRUE(HasText(given, "\u221212 V"));

    // The decimal sign changes to a point here: 15915.49 ohm is written "15.92 k", where a comma
    // was used for "5,23 k" above.
    const Drawing single = Read(analysis::SheetDrawing(Built(worked, "TL074", true), u'.'));
    const Tag* load = TextWith(single, "data-label", "RL");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->text, "RL carico 10 k\u03a9");
    EXPECT_TRUE(HasText(single, "+9 V"));
    // A single supply must show no negative rail.
    EXPECT_FALSE(HasText(single, "\u2212"  "9 V"));
    const Tag* r1 = TextWith(single, "data-label", "R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->text, "R1 15.92 k\u03a9");
}

TEST(SheetDrawing, TextsEscapedForXml) {
    // The name holds four characters that XML text or attributes need escaped. The part must
    // outlive u, which keeps a pointer to it.
    const analysis::CatalogueOpAmp odd{"A&B<2>\"", 1, 1, 5, 30, analysis::RailToRail::No, "",
                                       {2, false, true}, ""};
    analysis::OpAmpPart u;
    u.part = &odd;
    const std::string svg =
        analysis::SheetDrawing(analysis::BuildCircuit(worked, u, Supply{}, std::nullopt), u',');
    // Searches the raw svg, before the reader turns entities back. Escaping the ampersand last
    // would give "&amp;lt;" and fail here.
    EXPECT_NE(svg.find("A&amp;B&lt;2&gt;&quot;"), std::string::npos);
    const Drawing d = Read(svg);
    EXPECT_TRUE(HasText(d, "A&B<2>\" SOIC-8"));
    EXPECT_EQ(Faults(d, ExpectedOf(analysis::BuildCircuit(worked, u, Supply{}, std::nullopt))),
              std::vector<std::string>{});
}

TEST(SheetDrawing, PresentationAttributesFiniteNumbersInsideTheViewBox) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string svg = analysis::SheetDrawing(Built(c.parts, c.part, c.single), u',');
        // Searches the raw text, so a style element and a style attribute are both ruled out.
        EXPECT_EQ(svg.find("style"), std::string::npos);
        const Drawing d = Read(svg);
        ASSERT_FALSE(d.tags.empty());
        const Tag& root = d.tags.front();
        ASSERT_EQ(root.name, "svg");
        EXPECT_EQ(root["width"], "170mm");
        EXPECT_TRUE(root["height"].ends_with("mm"));
        double box[4] = {};
        std::string viewBox = root["viewBox"];
        const char* p = viewBox.data();
        for (double& v : box) {
            // from_chars does not skip leading blanks, so they are stepped over by hand.
            while (*p == ' ')
                ++p;
            p = std::from_chars(p, viewBox.data() + viewBox.size(), v).ptr;
        }
        EXPECT_EQ(box[0], 0);
        EXPECT_EQ(box[1], 0);
        // 5 units a millimetre both ways.
        EXPECT_EQ(box[2], 850);
        // NumberOf stops before "mm", so the height in millimetres times 5 must be the viewBox's
        // height, just as 170 * 5 = 850 is its width.
        EXPECT_EQ(NumberOf(root["height"]) * 5, box[3]);

        const std::set<std::string> numeric{"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r",
                                            "dy", "width", "height", "viewBox", "points",
                                            "font-size", "stroke-width"};
        for (const Tag& tag : d.tags)
            for (const auto& [name, value] : tag.attributes) {
                if (!numeric.contains(name))
                    continue;
                std::string list = value;
                if (list.ends_with("mm"))
                    list.resize(list.size() - 2);
                std::replace(list.begin(), list.end(), ',', ' ');
                std::size_t k = 0;
                while ((k = list.find_first_not_of(' ', k)) != std::string::npos) {
                    const std::size_t end = std::min(list.find(' ', k), list.size());
                    double number = 0;
                    const auto [stop, error] =
                        std::from_chars(list.data() + k, list.data() + end, number);
                    // from_chars also accepts "inf" and "nan", so a clean parse is not enough and
                    // isfinite is needed. The parse must also reach the end of the number's text,
                    // or "12px" would pass as 12.
                    EXPECT_TRUE(error == std::errc() && stop == list.data() + end &&
                                std::isfinite(number))
                        << tag.name << " " << name << "=" << value;
                    k = end;
                }
                const bool across = name == "x" || name == "cx" || name == "x1" || name == "x2";
                const bool down = name == "y" || name == "cy" || name == "y1" || name == "y2";
                if (across || down) {
                    EXPECT_GE(NumberOf(value), 0) << name;
                    // box[2] is the width and box[3] the height; with the origin at 0,0 they are
                    // also the greatest x and y.
                    EXPECT_LE(NumberOf(value), box[across ? 2 : 3]) << name;
                }
            }
        // What connects, and the symbols round it, clear of the edges.
        auto inside = [&](Point q) {
            return q.x >= 10 && q.x <= box[2] - 10 && q.y >= 10 && q.y <= box[3] - 10;
        };
        for (const auto& wire : d.wires)
            for (const Point q : wire)
                EXPECT_TRUE(inside(q)) << Where(q);
        for (const auto& t : d.terminals)
            EXPECT_TRUE(inside(t.second)) << t.first;
        for (const auto& n : d.nodes)
            EXPECT_TRUE(inside(n.second)) << n.first;
    }
}

// A hand-drawn piece: R1 into mid, R2 down from the middle of the wire on to C2, C2 on to inv
// and R3, grounds on R2 and R3 without a wire between them.
constexpr std::string_view piece =
    "<svg>"
    "<polyline data-wire=\"\" points=\"20,10 60,10\"/>"
    "<polyline data-wire=\"\" points=\"40,10 40,30\"/>"
    "<circle data-junction=\"\" cx=\"40\" cy=\"10\" r=\"3\"/>"
    "<polyline data-wire=\"\" points=\"80,10 100,10\"/>"
    "<polyline data-wire=\"\" points=\"100,10 100,30\"/>"
    "<polyline data-wire=\"\" points=\"100,10 120,10\"/>"
    "<circle data-junction=\"\" cx=\"100\" cy=\"10\" r=\"3\"/>"
    "<circle data-terminal=\"R1.a\" cx=\"0\" cy=\"10\" r=\"1\"/>"
    "<circle data-terminal=\"R1.b\" cx=\"20\" cy=\"10\" r=\"1\"/>"
    "<circle data-terminal=\"R2.a\" cx=\"40\" cy=\"30\" r=\"1\"/>"
    "<circle data-terminal=\"R2.b\" cx=\"40\" cy=\"60\" r=\"1\"/>"
    "<circle data-node=\"0\" cx=\"40\" cy=\"60\" r=\"1\"/>"
    "<circle data-terminal=\"C2.a\" cx=\"60\" cy=\"10\" r=\"1\"/>"
    "<circle data-terminal=\"C2.b\" cx=\"80\" cy=\"10\" r=\"1\"/>"
    "<circle data-terminal=\"R3.a\" cx=\"100\" cy=\"30\" r=\"1\"/>"
    "<circle data-terminal=\"R3.b\" cx=\"100\" cy=\"60\" r=\"1\"/>"
    "<circle data-node=\"0\" cx=\"100\" cy=\"60\" r=\"1\"/>"
    "<circle data-terminal=\"U1.minus\" cx=\"120\" cy=\"10\" r=\"1\"/>"
    "</svg>";

// The nodes the piece stands for. R2.b and R3.b share node 0 through two separate ground symbols,
// which exercises the joining of symbols by name.
const Expected pieceNodes{{"R1.a", "in"},  {"R1.b", "mid"}, {"R2.a", "mid"}, {"R2.b", "0"},
                          {"C2.a", "mid"}, {"C2.b", "inv"}, {"R3.a", "inv"}, {"R3.b", "0"},
                          {"U1.minus", "inv"}};

// Changes the first occurrence. Text not found fails the test, or a case meant to be broken would
// quietly test the intact piece.
std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
    std::string out(text);
    const std::size_t at = out.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        out.replace(at, what.size(), with);
    return out;
}

TEST(SheetDrawingReader, FindsTheFaultOfABrokenDrawing) {
    // The intact piece must have no faults first, so that those found below come from the change
    // made to it.
    EXPECT_EQ(Faults(Read(piece), pieceNodes), std::vector<std::string>{});
    // These must match the text of the piece character for character, or Replaced finds nothing to
    // change.
    const std::string noT = "<polyline data-wire=\"\" points=\"40,10 40,30\"/>";
    const std::string tDot = "<circle data-junction=\"\" cx=\"40\" cy=\"10\" r=\"3\"/>";
    const std::string endsDot = "<circle data-junction=\"\" cx=\"100\" cy=\"10\" r=\"3\"/>";
    const struct {
        const char* what;
        std::string svg;
        std::string fault;
    } broken[] = {
        {"R2's wire missing", Replaced(piece, noT, ""), "node mid split: C2.a R1.b | R2.a"},
        {"the T without its dot", Replaced(piece, tDot, ""),
         "a wire ends on another's middle without a dot at (40,10)"},
        {"three ends without a dot", Replaced(piece, endsDot, ""), "3 meet without a dot at (100,10)"},
        {"R2 shorted to ground", Replaced(piece, noT, "<polyline data-wire=\"\" points=\"40,10 40,60\"/>"),
         "nodes 0 and mid joined"},
        {"R3 drawn twice",
         Replaced(piece, "</svg>", "<circle data-terminal=\"R3.b\" cx=\"140\" cy=\"60\" r=\"1\"/></svg>"),
         "R3.b drawn twice"},
        {"a ground symbol on the input",
         Replaced(piece, "</svg>", "<circle data-node=\"0\" cx=\"0\" cy=\"10\" r=\"1\"/></svg>"),
         "nodes 0 and in joined"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        const std::vector<std::string> faults = Faults(Read(b.svg), pieceNodes);
        // Looks for the fault among the others, because one change may cause several. Without R2's
        // wire mid is split, and the dot at (40,10) is also left with just the two sides of the
        // passing wire.
        EXPECT_NE(std::find(faults.begin(), faults.end(), b.fault), faults.end())
            << ::testing::PrintToString(faults);
    }
    // Without the T's dot mid is split as well.
    const std::vector<std::string> faults = Faults(Read(Replaced(piece, tDot, "")), pieceNodes);
    // R2.a's wire still ends on the middle of the level one, but without the dot it is not joined
    // to it, so R2.a is cut off from R1.b and C2.a.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [](const std::string& f) { return f.starts_with("node mid split"); }));
}

}  // namespace
