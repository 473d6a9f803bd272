// The schematic as one table of primitives (wires, zig-zags, plates, dots, the op-amp, the
// ground and the lettering), read by one loop that rasterises each onto a white picture with
// integer steps only, so every pixel is the same on every machine.
#include "resources/pictures/schematic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace resources {
namespace {

constexpr int pictureWidth = 419;
constexpr int pictureHeight = 187;
constexpr std::uint8_t ink = 0;
constexpr std::uint8_t paper = 255;

struct Point {
    int x = 0;
    int y = 0;
};

enum class Kind {
    Wire,          // from a to b along one row or one column
    Resistor,      // zig-zag from a to b along one row or one column
    RowPlates,     // capacitor plates on the rows a.y and b.y, from column a.x to b.x
    ColumnPlates,  // capacitor plates on the columns a.x and b.x, from row a.y to b.y
    Dot,           // junction dot on a
    OpAmp,         // left side from a down to b, output apex c
    Ground,        // triangle pointing down, top centre a, apex b
    Plus,          // op-amp input polarity marks, centred on a
    Minus,
    Text,          // lettering, top-left of the first glyph cell at a
};

struct Primitive {
    Kind kind;
    Point a;
    Point b;
    Point c;
    std::string_view text;
};

constexpr Primitive Wire(int x0, int y0, int x1, int y1) {
    return {Kind::Wire, {x0, y0}, {x1, y1}, {}, {}};
}
constexpr Primitive Resistor(int x0, int y0, int x1, int y1) {
    return {Kind::Resistor, {x0, y0}, {x1, y1}, {}, {}};
}
constexpr Primitive RowPlates(int x0, int x1, int row0, int row1) {
    return {Kind::RowPlates, {x0, row0}, {x1, row1}, {}, {}};
}
constexpr Primitive ColumnPlates(int column0, int column1, int y0, int y1) {
    return {Kind::ColumnPlates, {column0, y0}, {column1, y1}, {}, {}};
}
constexpr Primitive Dot(int x, int y) { return {Kind::Dot, {x, y}, {}, {}, {}}; }
constexpr Primitive OpAmp(Point top, Point bottom, Point apex) {
    return {Kind::OpAmp, top, bottom, apex, {}};
}
constexpr Primitive Ground(int x, int top, int apex) {
    return {Kind::Ground, {x, top}, {x, apex}, {}, {}};
}
constexpr Primitive Plus(int x, int y) { return {Kind::Plus, {x, y}, {}, {}, {}}; }
constexpr Primitive Minus(int x, int y) { return {Kind::Minus, {x, y}, {}, {}, {}}; }
constexpr Primitive Text(int x, int y, std::string_view text) {
    return {Kind::Text, {x, y}, {}, {}, text};
}

// Coordinates in pixels from the top-left corner, x to the right, y down.
constexpr std::array schematic = {
    // Vi through R1 to the input junction.
    Text(20, 60, "Vi"),
    Wire(36, 70, 47, 70),
    Resistor(47, 70, 67, 70),
    Text(52, 53, "R1"),
    Wire(67, 70, 97, 70),
    Dot(97, 70),

    // C1 from the input junction up to the top wire, which returns to the output.
    Wire(97, 47, 97, 70),
    RowPlates(92, 101, 43, 47),
    Text(72, 38, "C1"),
    Wire(97, 9, 97, 43),
    Wire(97, 9, 361, 9),

    // R2 from the input junction down to the bottom wire, which ends at ground.
    Wire(97, 70, 97, 120),
    Resistor(97, 120, 97, 141),
    Text(72, 130, "R2"),
    Wire(97, 141, 97, 152),
    Wire(97, 152, 250, 152),

    // C2 from the input junction to the inverting input.
    Wire(97, 70, 151, 70),
    ColumnPlates(151, 155, 65, 75),
    Text(154, 53, "C2"),
    Wire(155, 70, 270, 70),
    Dot(209, 70),

    // R3 from the inverting input up to the top wire.
    Wire(209, 39, 209, 70),
    Resistor(209, 19, 209, 39),
    Text(184, 28, "R3"),
    Wire(209, 9, 209, 19),
    Dot(209, 9),

    // The op-amp: inverting input pin 2, non-inverting pin 3, output pin 1, supplies 11 and 4.
    OpAmp({270, 60}, {270, 121}, {330, 91}),
    Minus(275, 70),
    Text(259, 72, "2"),
    Plus(275, 111),
    Text(259, 113, "3"),
    Wire(300, 60, 300, 75),
    Text(289, 58, "11"),
    Text(292, 77, "V"),
    Text(297, 77, "-"),  // tucked against the V, inside the triangle
    Wire(300, 106, 300, 121),
    Text(290, 99, "V+"),
    Text(302, 118, "4"),
    Text(336, 93, "1"),

    // The output, and the wire up to the top wire's right end.
    Wire(330, 91, 411, 91),
    Text(396, 76, "Vo"),
    Wire(361, 9, 361, 91),
    Dot(361, 91),

    // The non-inverting input and the bottom wire to ground.
    Wire(249, 111, 270, 111),
    Wire(249, 111, 249, 172),
    Dot(249, 152),
    Ground(249, 172, 177),
    Text(253, 175, "0"),
};

constexpr int glyphHeight = 7;

struct Glyph {
    char character;
    std::array<std::string_view, glyphHeight> rows;  // '#' ink, '.' paper
};

// A small sans-serif, capitals seven rows high. Digits keep a five-column cell; the "1"
// stands in its middle three columns.
constexpr std::array font = {
    Glyph{'V', {"#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."}},
    Glyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    Glyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{'i', {"#", ".", "#", "#", "#", "#", "#"}},
    Glyph{'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##."}},
    Glyph{'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    Glyph{'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    Glyph{'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    Glyph{'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    Glyph{'-', {"..", "..", "..", "##", "..", "..", ".."}},
};

constexpr int letterSpacing = 1;

// Zig-zag: this many peaks, alternately to either side of the wire.
constexpr int zigZagPeaks = 5;
constexpr int zigZagAmplitude = 4;
constexpr int markHalfWidth = 2;  // the "+" and "-" marks are five pixels across
constexpr int dotHalfWidth = 1;   // junction dots are three pixels across

constexpr bool Rectangular(const Glyph& glyph) {
    return std::all_of(glyph.rows.begin(), glyph.rows.end(),
                       [&glyph](std::string_view row) { return row.size() == glyph.rows[0].size(); });
}

static_assert(std::all_of(font.begin(), font.end(), Rectangular),
              "every row of a glyph is as wide as its first");

constexpr const Glyph* FindGlyph(char character) {
    const auto found = std::find_if(
        font.begin(), font.end(), [character](const Glyph& g) { return g.character == character; });
    return found == font.end() ? nullptr : &*found;
}

constexpr bool Inside(Point p) {
    return 0 <= p.x && p.x < pictureWidth && 0 <= p.y && p.y < pictureHeight;
}

// Along one row or one column, left to right or top to bottom.
constexpr bool AxisRun(Point a, Point b) {
    return Inside(a) && Inside(b) && ((a.x == b.x && a.y < b.y) || (a.y == b.y && a.x < b.x));
}

constexpr bool TextFits(Point at, std::string_view text) {
    int x = at.x;
    for (char character : text) {
        const Glyph* glyph = FindGlyph(character);
        if (glyph == nullptr) return false;
        x += static_cast<int>(glyph->rows[0].size()) + letterSpacing;
    }
    return !text.empty() && Inside(at) && Inside({x - letterSpacing - 1, at.y + glyphHeight - 1});
}

constexpr bool Drawable(const Primitive& p) {
    switch (p.kind) {
    case Kind::Wire:
    case Kind::Resistor: return AxisRun(p.a, p.b);
    case Kind::RowPlates:
    case Kind::ColumnPlates: return Inside(p.a) && Inside(p.b) && p.a.x < p.b.x && p.a.y < p.b.y;
    case Kind::Dot:
        return Inside({p.a.x - dotHalfWidth, p.a.y - dotHalfWidth}) &&
               Inside({p.a.x + dotHalfWidth, p.a.y + dotHalfWidth});
    case Kind::OpAmp: return AxisRun(p.a, p.b) && Inside(p.c) && p.c.x > p.a.x;
    case Kind::Ground: {
        const int half = p.b.y - p.a.y;
        return AxisRun(p.a, p.b) && Inside({p.a.x - half, p.a.y}) && Inside({p.a.x + half, p.a.y});
    }
    case Kind::Plus:
    case Kind::Minus:
        return Inside({p.a.x - markHalfWidth, p.a.y - markHalfWidth}) &&
               Inside({p.a.x + markHalfWidth, p.a.y + markHalfWidth});
    case Kind::Text: return TextFits(p.a, p.text);
    }
    return false;
}

static_assert(std::all_of(schematic.begin(), schematic.end(), Drawable),
              "every primitive lies inside the picture, wires run along a row or a column and "
              "every letter has a glyph");

// The picture as drawn for a screen of `scale` device pixels to a pixel: each pixel of a line
// becomes a square of `stroke` device pixels at its scaled place, so every line keeps one
// whole width; each pixel of the lettering covers the device pixels from its scaled corner to
// the next pixel's, both rounded, so the letters grow with the picture. Rounded, not floored:
// a letter keeps white between it and a slanted side a pixel away (the 0 beside the ground at
// 150 %). At a whole scale k both are k × k: the 1× picture in blocks.
struct Canvas {
    GreyImage image;
    double scale = 1;
    int stroke = 1;

    int Device(int pixel) const { return static_cast<int>(std::floor(pixel * scale)); }
    void Fill(int left, int top, int right, int bottom) {  // right and bottom excluded
        for (int row = std::max(top, 0); row < std::min(bottom, image.height); ++row)
            for (int column = std::max(left, 0); column < std::min(right, image.width); ++column)
                image.pixels[static_cast<std::size_t>(row * image.width + column)] = ink;
    }
    void Block(int x, int y, int size) { Fill(x, y, x + size, y + size); }
    int Rounded(int pixel) const { return static_cast<int>(std::lround(pixel * scale)); }
    void Cell(Point p) { Fill(Rounded(p.x), Rounded(p.y), Rounded(p.x + 1), Rounded(p.y + 1)); }
};

void Set(Canvas& canvas, Point p) {
    if (Inside(p)) canvas.Block(canvas.Device(p.x), canvas.Device(p.y), canvas.stroke);
}

// Bresenham: one point per step of the longer axis.
template <typename Plot>
void Bresenham(Point from, Point to, Plot plot) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (Point p = from;;) {
        plot(p);
        if (p.x == to.x && p.y == to.y) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
}

// At a whole scale the line's pixels as blocks; at a fractional one the line between the
// scaled ends, drawn at device pixels so that it has no gaps.
void Line(Canvas& canvas, Point from, Point to) {
    if (canvas.scale == std::floor(canvas.scale)) {
        Bresenham(from, to, [&](Point p) { Set(canvas, p); });
        return;
    }
    const Point first = {canvas.Device(from.x), canvas.Device(from.y)};
    const Point last = {canvas.Device(to.x), canvas.Device(to.y)};
    Bresenham(first, last, [&](Point p) { canvas.Block(p.x, p.y, canvas.stroke); });
}

// Peaks evenly spaced along a to b, rounded to whole pixels, the first above a row or to the
// right of a column.
void ZigZag(Canvas& canvas, Point a, Point b) {
    const Point along = {b.x > a.x ? 1 : 0, b.y > a.y ? 1 : 0};
    const Point across = {along.y, -along.x};
    const int length = (b.x - a.x) + (b.y - a.y);
    Point from = a;
    for (int peak = 0; peak < zigZagPeaks; ++peak) {
        const int step = ((2 * peak + 1) * length + zigZagPeaks) / (2 * zigZagPeaks);
        const int side = peak % 2 == 0 ? zigZagAmplitude : -zigZagAmplitude;
        const Point to = {a.x + along.x * step + across.x * side,
                          a.y + along.y * step + across.y * side};
        Line(canvas, from, to);
        from = to;
    }
    Line(canvas, from, b);
}

void Lettering(Canvas& canvas, Point at, std::string_view text) {
    int x = at.x;
    for (char character : text) {
        const Glyph& glyph = *FindGlyph(character);
        for (int row = 0; row < glyphHeight; ++row) {
            const std::string_view bits = glyph.rows[static_cast<std::size_t>(row)];
            for (std::size_t column = 0; column < bits.size(); ++column)
                if (bits[column] == '#') canvas.Cell({x + static_cast<int>(column), at.y + row});
        }
        x += static_cast<int>(glyph.rows[0].size()) + letterSpacing;
    }
}

void Draw(Canvas& canvas, const Primitive& p) {
    switch (p.kind) {
    case Kind::Wire: Line(canvas, p.a, p.b); break;
    case Kind::Resistor: ZigZag(canvas, p.a, p.b); break;
    case Kind::RowPlates:
        Line(canvas, {p.a.x, p.a.y}, {p.b.x, p.a.y});
        Line(canvas, {p.a.x, p.b.y}, {p.b.x, p.b.y});
        break;
    case Kind::ColumnPlates:
        Line(canvas, {p.a.x, p.a.y}, {p.a.x, p.b.y});
        Line(canvas, {p.b.x, p.a.y}, {p.b.x, p.b.y});
        break;
    case Kind::Dot: {
        // A filled square, its device pixels from the scaled corner to the next pixel's.
        const int left = canvas.Device(p.a.x - dotHalfWidth);
        const int top = canvas.Device(p.a.y - dotHalfWidth);
        const int size = std::max(canvas.Device(p.a.x + dotHalfWidth + 1) - left,
                                  canvas.Device(p.a.y + dotHalfWidth + 1) - top);
        canvas.Block(left, top, size);
        break;
    }
    case Kind::OpAmp:
        Line(canvas, p.a, p.b);
        Line(canvas, p.a, p.c);
        Line(canvas, p.b, p.c);
        break;
    case Kind::Ground: {
        const int half = p.b.y - p.a.y;  // sides at 45 degrees
        const Point left = {p.a.x - half, p.a.y};
        const Point right = {p.a.x + half, p.a.y};
        Line(canvas, left, right);
        Line(canvas, left, p.b);
        Line(canvas, right, p.b);
        break;
    }
    case Kind::Plus:
        Line(canvas, {p.a.x, p.a.y - markHalfWidth}, {p.a.x, p.a.y + markHalfWidth});
        [[fallthrough]];
    case Kind::Minus:
        Line(canvas, {p.a.x - markHalfWidth, p.a.y}, {p.a.x + markHalfWidth, p.a.y});
        break;
    case Kind::Text: Lettering(canvas, p.a, p.text); break;
    }
}

}  // namespace

GreyImage SchematicPicture() { return SchematicPicture(1); }

GreyImage SchematicPicture(double scale) {
    Canvas canvas;
    canvas.scale = scale;
    canvas.stroke = std::max(1, static_cast<int>(std::lround(scale)));
    const int width = static_cast<int>(pictureWidth * scale);
    const int height = static_cast<int>(pictureHeight * scale);
    canvas.image = GreyImage{width, height,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), paper)};
    for (const Primitive& primitive : schematic) Draw(canvas, primitive);
    return std::move(canvas.image);
}

}  // namespace resources
