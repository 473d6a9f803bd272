// The schematic picture as a user reads it: one drawing of the circuit and the separate
// letters of its labels, nothing else; each wire unbroken between its ends, white in the gaps
// a reader must see, the junction dots, the zig-zags, the op-amp and ground narrowing to their
// apexes; and the picture drawn at other scales.
#include "resources/pictures/schematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using resources::GreyImage;
using resources::SchematicPicture;

constexpr int width = 419;
constexpr int height = 187;

const GreyImage& Picture() {
    static const GreyImage picture = SchematicPicture();
    return picture;
}

bool Black(int x, int y) {
    if (x < 0 || x >= width || y < 0 || y >= height) return false;
    return Picture().pixels[static_cast<std::size_t>(y * width + x)] == 0;
}

// A set of black pixels that touch, corners included: its size and extent.
struct Ink {
    int pixels = 0;
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
};

std::vector<Ink> InkShapes(const GreyImage& image) {
    const auto black = [&image](int x, int y) {
        return x >= 0 && x < image.width && y >= 0 && y < image.height &&
               image.pixels[static_cast<std::size_t>(y * image.width + x)] == 0;
    };
    std::vector<bool> seen(static_cast<std::size_t>(image.width * image.height));
    std::vector<Ink> shapes;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!black(x, y) || seen[std::size_t(y * image.width + x)]) continue;
            Ink ink{0, x, y, x, y};
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[std::size_t(y * image.width + x)] = true;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                ++ink.pixels;
                ink.x0 = std::min(ink.x0, cx);
                ink.x1 = std::max(ink.x1, cx);
                ink.y0 = std::min(ink.y0, cy);
                ink.y1 = std::max(ink.y1, cy);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (black(cx + dx, cy + dy) &&
                            !seen[std::size_t((cy + dy) * image.width + cx + dx)]) {
                            seen[std::size_t((cy + dy) * image.width + cx + dx)] = true;
                            todo.push_back({cx + dx, cy + dy});
                        }
            }
            shapes.push_back(ink);
        }
    return shapes;
}

// The shapes less the largest, the circuit: the letters.
std::vector<Ink> Letters(std::vector<Ink> shapes) {
    const auto fewer = [](const Ink& a, const Ink& b) { return a.pixels < b.pixels; };
    const auto circuit = std::max_element(shapes.begin(), shapes.end(), fewer);
    if (circuit != shapes.end()) shapes.erase(circuit);
    return shapes;
}

TEST(SchematicPicture, Is419By187WithOneBytePerPixel) {
    const GreyImage& picture = Picture();
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(width * height));
}

TEST(SchematicPicture, IsPureBlackAndWhite) {
    const auto& pixels = Picture().pixels;
    EXPECT_TRUE(
        std::all_of(pixels.begin(), pixels.end(), [](auto v) { return v == 0 || v == 255; }));
    EXPECT_EQ(SchematicPicture().pixels, pixels) << "a second drawing differs";
}

// The circuit is one drawing, from the lead of Vi at the left edge to Vo's wire and from the
// top wire to the ground below; a wire broken anywhere would split it. Apart from it only
// letters: Vi (three pieces: V, the dot and the stem of i), R1, C1, R2, C2, R3 (two each),
// the pin numbers 2, 3, 4, 1 and 11 (six), V- (one: the minus touches the V), V+ and Vo (two
// each), the ground's 0 and the two polarity marks: 27 pieces, each a letter's size.
TEST(SchematicPicture, IsOneDrawingOfTheCircuitAndTheLettersAlone) {
    const std::vector<Ink> shapes = InkShapes(Picture());
    ASSERT_FALSE(shapes.empty());
    const auto circuit = std::max_element(
        shapes.begin(), shapes.end(), [](const Ink& a, const Ink& b) { return a.pixels < b.pixels; });
    EXPECT_EQ(circuit->x0, 36);   // the lead from Vi
    EXPECT_EQ(circuit->x1, 411);  // the end of the output wire
    EXPECT_LE(circuit->y0, 9);    // the top wire
    EXPECT_EQ(circuit->y1, 177);  // the ground's apex
    EXPECT_EQ(shapes.size(), 28u);
    for (const Ink& letter : shapes) {
        if (&letter == &*circuit) continue;
        const std::string where = "ink at (" + std::to_string(letter.x0) + "," +
                                  std::to_string(letter.y0) + ")";
        EXPECT_LE(letter.y1 - letter.y0 + 1, 7) << where;
        EXPECT_LE(letter.x1 - letter.x0 + 1, 7) << where;
        EXPECT_LE(letter.pixels, 20) << where;
    }
}

// Length of the black run through (x, y) along a row or a column.
int BlackRun(int x, int y, int dx, int dy) {
    if (!Black(x, y)) return 0;
    int length = 1;
    for (int i = 1; Black(x + i * dx, y + i * dy); ++i) ++length;
    for (int i = 1; Black(x - i * dx, y - i * dy); ++i) ++length;
    return length;
}

// Each wire and plate read off the drawing, by a point on it: unbroken from one end to the
// other, along a row or down a column (a wire's ends where it meets a part or turns a corner,
// through the dots).
TEST(SchematicPicture, EveryWireRunsUnbrokenBetweenItsEnds) {
    const struct {
        int x, y;
        bool alongRow;
        int from, to;  // columns along a row, rows down a column
        const char* what;
    } wires[] = {
        {40, 70, true, 36, 47, "the lead from Vi to R1"},
        {120, 70, true, 67, 151, "R1 through the input junction to C2"},
        {200, 70, true, 155, 270, "C2 through R3's junction to the inverting input"},
        {300, 9, true, 97, 361, "the top wire"},
        {170, 152, true, 97, 250, "the bottom wire"},
        {380, 91, true, 329, 411, "the output wire from the apex"},
        {260, 111, true, 249, 270, "the non-inverting input"},
        {97, 30, false, 9, 43, "the top wire down to C1"},
        {97, 100, false, 47, 120, "C1 through the input junction to R2"},
        {209, 55, false, 39, 71, "R3 down to the inverting input"},
        {361, 50, false, 9, 92, "the top wire down to the output"},
        {249, 140, false, 111, 172, "the non-inverting input down to ground"},
        {270, 90, false, 60, 121, "the op-amp's left side"},
        {97, 43, true, 92, 101, "C1's upper plate"},
        {97, 47, true, 92, 101, "C1's lower plate"},
        {151, 70, false, 65, 75, "C2's left plate"},
        {155, 70, false, 65, 75, "C2's right plate"},
    };
    for (const auto& w : wires) {
        int first = w.alongRow ? w.x : w.y, last = first;
        const auto at = [&](int k) { return w.alongRow ? Black(k, w.y) : Black(w.x, k); };
        ASSERT_TRUE(at(first)) << w.what;
        while (at(first - 1)) --first;
        while (at(last + 1)) ++last;
        EXPECT_EQ(first, w.from) << w.what;
        EXPECT_EQ(last, w.to) << w.what;
    }
}

// Where a reader must see white: between the plates, inside the op-amp and the loops, the
// corners.
TEST(SchematicPicture, WhiteInTheGaps) {
    const struct {
        int x, y;
        const char* what;
    } points[] = {
        {97, 45, "between the plates of C1"},
        {153, 70, "between the plates of C2"},
        {315, 91, "inside the op-amp"},
        {150, 110, "inside the circuit's loop"},
        {150, 30, "between C1 and R3"},
        {10, 10, "the top left corner"},
        {400, 170, "the bottom right corner"},
    };
    for (const auto& p : points)
        EXPECT_FALSE(Black(p.x, p.y)) << p.what << " (" << p.x << "," << p.y << ")";
}

struct Junction {
    int x, y;
};

// Where three wires meet: the input junction, R3 on the inverting input and on the top wire,
// the output, the bottom wire on the ground lead.
const Junction junctions[] = {{97, 70}, {209, 70}, {209, 9}, {361, 91}, {249, 152}};

// Wires are one pixel wide, so beside the junction along every wire only the dot is black.
TEST(SchematicPicture, JunctionDotsAreThreeOrFourPixelsAcross) {
    for (const Junction& j : junctions) {
        const std::string where =
            "junction (" + std::to_string(j.x) + "," + std::to_string(j.y) + ")";
        EXPECT_TRUE(Black(j.x, j.y)) << where;
        for (int offset : {-1, 1}) {
            const int across = BlackRun(j.x, j.y + offset, 1, 0);
            const int down = BlackRun(j.x + offset, j.y, 0, 1);
            EXPECT_TRUE(across >= 3 && across <= 4)
                << where << ", row " << j.y + offset << ": " << across;
            EXPECT_TRUE(down >= 3 && down <= 4)
                << where << ", column " << j.x + offset << ": " << down;
        }
    }
}

// Each resistor, by the middle of its stretch of wire: within eight pixels either way along
// the wire the ink never breaks, leaves the wire for most of the way and swings at least two
// pixels to both sides of it.
TEST(SchematicPicture, ResistorsZigZagToBothSidesOfTheirWire) {
    const struct {
        int x, y;
        bool alongRow;
        const char* what;
    } resistors[] = {{57, 70, true, "R1"}, {97, 130, false, "R2"}, {209, 29, false, "R3"}};
    for (const auto& r : resistors) {
        int offWire = 0;
        bool before = false, after = false;  // above or left of the wire, below or right
        for (int t = -8; t <= 8; ++t) {
            bool any = false;
            for (int s = -4; s <= 4; ++s) {
                const int x = r.alongRow ? r.x + t : r.x + s;
                const int y = r.alongRow ? r.y + s : r.y + t;
                if (!Black(x, y)) continue;
                any = true;
                before = before || s <= -2;
                after = after || s >= 2;
            }
            offWire += (r.alongRow ? Black(r.x + t, r.y) : Black(r.x, r.y + t)) ? 0 : 1;
            EXPECT_TRUE(any) << r.what << " broken at step " << t;
        }
        EXPECT_TRUE(before && after) << r.what << " does not swing to both sides";
        EXPECT_GE(offWire, 9) << r.what << " mostly runs straight along its wire";
    }
}

// First black pixel from (x, y) on, stepping by (dx, dy).
int FirstBlack(int x, int y, int dx, int dy) {
    while (x >= 0 && x < width && y >= 0 && y < height && !Black(x, y)) {
        x += dx;
        y += dy;
    }
    return dx != 0 ? x : y;
}

// The op-amp points right: in every column, clear of the marks and the supply letters inside
// it, its sides are the first ink above and below the output's row, each one line, and they
// close in on that row column by column to meet at the apex.
TEST(SchematicPicture, OpAmpNarrowsToItsApexOnTheOutputRow) {
    const int row = 91;
    int previous = height;
    for (int x = 279; x <= 329; ++x) {
        if (x >= 289 && x <= 302) continue;  // V- and V+
        const int upper = FirstBlack(x, row, 0, -1);
        const int lower = FirstBlack(x, row, 0, 1);
        ASSERT_GT(upper, 0) << "no upper side at x " << x;
        ASSERT_LT(lower, height) << "no lower side at x " << x;
        // The left side is an even number of rows high: the sides meet a row below its middle.
        EXPECT_LE(std::abs(upper + lower - 2 * row), 1) << "off the output's row at x " << x;
        EXPECT_LE(BlackRun(x, upper, 0, 1), 2) << "upper side at x " << x;
        EXPECT_LE(lower - upper, previous) << "widens at x " << x;
        previous = lower - upper;
    }
    EXPECT_LE(previous, 2) << "the sides do not meet";
    EXPECT_TRUE(Black(330, row)) << "the apex";
}

TEST(SchematicPicture, GroundTriangleNarrowsDownToItsApex) {
    const int centre = 249;  // the ground lead's column
    int top = 152 + 1;       // below the bottom wire's dot, the first row as wide as 7
    while (BlackRun(centre, top, 1, 0) < 7) ++top;
    int edgeLeft = centre, edgeRight = centre;
    while (Black(edgeLeft - 1, top)) --edgeLeft;
    while (Black(edgeRight + 1, top)) ++edgeRight;
    EXPECT_EQ(edgeLeft + edgeRight, 2 * centre) << "top edge off centre";
    int previous = width;
    int y = top + 1;
    // Below the top edge the flanks are the first ink either side of the centre column, down
    // to the apex, where both are the centre.
    for (; y < height && !Black(centre, y); ++y) {
        const int left = FirstBlack(centre, y, -1, 0);
        const int right = FirstBlack(centre, y, 1, 0);
        ASSERT_GE(left, edgeLeft) << "ground triangle open on row " << y;
        EXPECT_EQ(left + right, 2 * centre) << "ground triangle off centre on row " << y;
        EXPECT_LT(right - left, previous) << "ground triangle does not narrow on row " << y;
        previous = right - left;
    }
    EXPECT_GE(y - top, 3) << "the ground triangle is no triangle";
    EXPECT_EQ(BlackRun(centre, y, 1, 0), 1) << "the ground triangle has no apex";
    EXPECT_FALSE(Black(centre, y + 1)) << "ink below the ground's apex";
}

// Drawn for a screen of more device pixels: whole scales are the picture in blocks; at any
// scale the picture stays black on white and every wire keeps one width.
TEST(SchematicPictureAtScale, WholeScalesAreBlocksOfThePicture) {
    const GreyImage picture = SchematicPicture();
    for (const int k : {1, 2, 3}) {
        SCOPED_TRACE(k);
        const GreyImage scaled = SchematicPicture(double(k));
        ASSERT_EQ(scaled.width, 419 * k);
        ASSERT_EQ(scaled.height, 187 * k);
        int differ = 0;
        for (int y = 0; y < scaled.height; ++y)
            for (int x = 0; x < scaled.width; ++x)
                differ += scaled.pixels[std::size_t(y * scaled.width + x)] !=
                          picture.pixels[std::size_t(y / k * 419 + x / k)];
        EXPECT_EQ(differ, 0);
    }
}

TEST(SchematicPictureAtScale, FractionalScalesKeepOneLineWidth) {
    const struct {
        double scale;
        int width, height, stroke;
    } cases[] = {{1.25, 523, 233, 1}, {1.5, 628, 280, 2}, {1.75, 733, 327, 2}, {2.5, 1047, 467, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const GreyImage scaled = SchematicPicture(c.scale);
        ASSERT_EQ(scaled.width, c.width);
        ASSERT_EQ(scaled.height, c.height);
        EXPECT_TRUE(std::all_of(scaled.pixels.begin(), scaled.pixels.end(),
                                [](std::uint8_t v) { return v == 0 || v == 255; }));
        const auto ink = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < scaled.width && y < scaled.height &&
                   scaled.pixels[std::size_t(y * scaled.width + x)] == 0;
        };
        // The top wire on row 9, crossed at many columns between R3 and the output.
        for (int x = 220; x < 355; x += 7) {
            const int column = int((x + 0.5) * c.scale);
            int row = int(9 * c.scale), first = row, last = row;
            ASSERT_TRUE(ink(column, row)) << x;
            while (ink(column, first - 1)) --first;
            while (ink(column, last + 1)) ++last;
            EXPECT_EQ(last - first + 1, c.stroke) << "column " << x;
        }
        // The wire at x 97 between the input junction and R2, crossed at many rows.
        for (int y = 80; y < 115; y += 3) {
            const int row = int((y + 0.5) * c.scale);
            int first = int(97 * c.scale), last = first;
            ASSERT_TRUE(ink(first, row)) << y;
            while (ink(first - 1, row)) --first;
            while (ink(last + 1, row)) ++last;
            EXPECT_EQ(last - first + 1, c.stroke) << "row " << y;
        }
    }
}

// At 125, 150 and 175 % the lettering grows with the lines: the 27 letters of the 1× picture
// stay apart from the circuit and from each other, each where the scale puts it and that many
// times larger, within a device pixel at every edge, none cut at the picture's edge.
TEST(SchematicPictureAtScale, LetteringGrowsWithThePicture) {
    const std::vector<Ink> drawn = Letters(InkShapes(Picture()));
    ASSERT_EQ(drawn.size(), 27u);
    for (const double scale : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(scale);
        const GreyImage scaled = SchematicPicture(scale);
        const std::vector<Ink> letters = Letters(InkShapes(scaled));
        ASSERT_EQ(letters.size(), drawn.size());
        for (const Ink& letter : drawn) {
            // How far a piece's edges lie from this letter's, scaled, in device pixels.
            const auto off = [&](const Ink& ink) {
                return std::max({std::abs(ink.x0 - letter.x0 * scale),
                                 std::abs(ink.x1 + 1 - (letter.x1 + 1) * scale),
                                 std::abs(ink.y0 - letter.y0 * scale),
                                 std::abs(ink.y1 + 1 - (letter.y1 + 1) * scale)});
            };
            const Ink& nearest = *std::min_element(
                letters.begin(), letters.end(),
                [&](const Ink& a, const Ink& b) { return off(a) < off(b); });
            EXPECT_LE(off(nearest), 1.0) << "the letter at (" << letter.x0 << "," << letter.y0
                                         << "): ink from (" << nearest.x0 << "," << nearest.y0
                                         << ") to (" << nearest.x1 << "," << nearest.y1 << ")";
        }

        // The label R1, its ink from (52, 53) to (61, 59) at 1×: two pieces, about 7·scale
        // high and 10·scale wide.
        const double left = 50 * scale, top = 51 * scale, right = 64 * scale, bottom = 62 * scale;
        Ink label{0, scaled.width, scaled.height, -1, -1};
        int pieces = 0;
        for (const Ink& ink : letters)
            if (ink.x0 >= left && ink.x1 < right && ink.y0 >= top && ink.y1 < bottom) {
                ++pieces;
                label = {label.pixels + ink.pixels, std::min(label.x0, ink.x0),
                         std::min(label.y0, ink.y0), std::max(label.x1, ink.x1),
                         std::max(label.y1, ink.y1)};
            }
        EXPECT_EQ(pieces, 2);
        EXPECT_NEAR(label.y1 - label.y0 + 1, 7 * scale, 1.0);
        EXPECT_NEAR(label.x1 - label.x0 + 1, 10 * scale, 1.0);
    }
}

}  // namespace
