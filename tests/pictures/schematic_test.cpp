// The schematic picture against the circuit drawing it must show: wires, plates, zig-zags,
// dots, op-amp, ground and lettering at their pixel positions, and nothing anywhere else.
#include "resources/pictures/schematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using resources::GreyImage;
using resources::SchematicPicture;

constexpr int width = 419;
constexpr int height = 187;

// Inclusive pixel rectangle.
struct Box {
    int x0, y0, x1, y1;
    const char* what;
};

std::string Where(const Box& box) {
    return std::string(box.what) + " (" + std::to_string(box.x0) + "," + std::to_string(box.y0) +
           ")-(" + std::to_string(box.x1) + "," + std::to_string(box.y1) + ")";
}

const GreyImage& Picture() {
    static const GreyImage picture = SchematicPicture();
    return picture;
}

bool Black(int x, int y) {
    if (x < 0 || x >= width || y < 0 || y >= height) return false;
    return Picture().pixels[static_cast<std::size_t>(y * width + x)] == 0;
}

int InkIn(const Box& box) {
    int count = 0;
    for (int y = box.y0; y <= box.y1; ++y)
        for (int x = box.x0; x <= box.x1; ++x) count += Black(x, y) ? 1 : 0;
    return count;
}

// One-pixel wires along a row or a column, ends included.
const Box wires[] = {
    {36, 70, 47, 70, "lead from Vi"},
    {67, 70, 97, 70, "R1 to the input junction"},
    {97, 70, 151, 70, "input junction to C2"},
    {155, 70, 270, 70, "C2 to the inverting input"},
    {97, 47, 97, 70, "input junction up to C1"},
    {97, 9, 97, 43, "C1 up to the top wire"},
    {97, 9, 361, 9, "top wire"},
    {97, 70, 97, 120, "input junction down to R2"},
    {97, 141, 97, 152, "R2 down to the bottom wire"},
    {97, 152, 250, 152, "bottom wire"},
    {209, 9, 209, 19, "top wire down to R3"},
    {209, 39, 209, 70, "R3 down to the inverting input"},
    {361, 9, 361, 91, "output up to the top wire"},
    {330, 91, 411, 91, "output wire"},
    {249, 111, 270, 111, "non-inverting input"},
    {249, 111, 249, 172, "down to ground"},
    {270, 60, 270, 121, "op-amp left side"},
    {300, 60, 300, 75, "supply lead, pin 11"},
    {300, 106, 300, 121, "supply lead, pin 4"},
};

const Box plates[] = {
    {92, 43, 101, 43, "C1 upper plate"},
    {92, 47, 101, 47, "C1 lower plate"},
    {151, 65, 151, 75, "C2 left plate"},
    {155, 65, 155, 75, "C2 right plate"},
};

const Box plateGaps[] = {
    {92, 44, 101, 46, "between the plates of C1"},
    {152, 65, 154, 75, "between the plates of C2"},
};

// Lettering, each box the ink's extent as drawn, seven rows high.
const Box letters[] = {
    {19, 60, 27, 66, "Vi"},   {52, 53, 61, 59, "R1"},    {72, 38, 81, 44, "C1"},
    {72, 130, 82, 136, "R2"}, {154, 53, 164, 59, "C2"},  {184, 28, 194, 34, "R3"},
    {259, 72, 263, 78, "2"},  {259, 113, 263, 119, "3"}, {290, 58, 298, 64, "11"},
    {292, 77, 298, 83, "V-"}, {290, 99, 301, 105, "V+"}, {302, 118, 307, 124, "4"},
    {337, 93, 339, 99, "1"},  {395, 76, 406, 82, "Vo"},  {253, 175, 257, 181, "0"},
};

// Polarity marks inside the triangle, on the input rows.
const Box marks[] = {
    {273, 69, 277, 71, "- of the inverting input"},
    {273, 109, 277, 113, "+ of the non-inverting input"},
};

constexpr int zigZagReach = 4;  // how far a zig-zag may stray from its wire

// Each zig-zag's stretch of its wire, from end to end.
const Box zigZags[] = {
    {47, 70, 67, 70, "R1"},
    {97, 120, 97, 141, "R2"},
    {209, 19, 209, 39, "R3"},
};

bool Horizontal(const Box& wire) { return wire.y0 == wire.y1; }

Box Around(const Box& wire) {
    const int across = Horizontal(wire) ? 0 : zigZagReach;
    const int down = Horizontal(wire) ? zigZagReach : 0;
    return {wire.x0 - across, wire.y0 - down, wire.x1 + across, wire.y1 + down, wire.what};
}

struct Junction {
    int x, y;
};

const Junction junctions[] = {{97, 70}, {209, 70}, {209, 9}, {361, 91}, {249, 152}};

// The slanted sides of the op-amp, from the ends of the left side to the apex.
struct Side {
    int x0, y0, x1, y1;
    const char* what;
};

const Side opAmpSides[] = {
    {270, 60, 330, 91, "upper side"},
    {270, 121, 330, 91, "lower side"},
};

// Whether (x, y) lies within tolerance pixels, up or down, of the ideal side; kept in
// integers by scaling with the side's width.
bool NearSide(const Side& side, int x, int y, int tolerance) {
    if (x < side.x0 || x > side.x1) return false;
    const int scale = side.x1 - side.x0;
    const int scaledY = side.y0 * scale + (side.y1 - side.y0) * (x - side.x0);
    return std::abs(y * scale - scaledY) <= tolerance * scale;
}

const Box groundTriangle = {243, 172, 255, 177, "ground triangle"};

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

TEST(SchematicPicture, WiresAreUnbrokenBlackLines) {
    for (const Box& wire : wires)
        EXPECT_EQ(InkIn(wire), (wire.x1 - wire.x0 + 1) * (wire.y1 - wire.y0 + 1)) << Where(wire);
}

TEST(SchematicPicture, CapacitorPlatesAreBlackWithWhiteBetween) {
    for (const Box& plate : plates)
        EXPECT_EQ(InkIn(plate), (plate.x1 - plate.x0 + 1) * (plate.y1 - plate.y0 + 1))
            << Where(plate);
    for (const Box& gap : plateGaps) EXPECT_EQ(InkIn(gap), 0) << Where(gap);
}

// Length of the black run through (x, y) along a row or a column.
int BlackRun(int x, int y, int dx, int dy) {
    if (!Black(x, y)) return 0;
    int length = 1;
    for (int i = 1; Black(x + i * dx, y + i * dy); ++i) ++length;
    for (int i = 1; Black(x - i * dx, y - i * dy); ++i) ++length;
    return length;
}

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

TEST(SchematicPicture, LettersFillTheirBoxesTopToBottom) {
    for (const Box& box : letters) {
        int left = width, right = -1, top = height, bottom = -1;
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                if (Black(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) {
            ADD_FAILURE() << Where(box) << " holds no ink";
            continue;
        }
        EXPECT_EQ(top, box.y0) << Where(box);
        EXPECT_EQ(bottom, box.y1) << Where(box);
        EXPECT_GE(right - left, box.x1 - box.x0 - 2) << Where(box) << " is too narrow";
    }
    for (const Box& mark : marks) EXPECT_GE(InkIn(mark), 5) << Where(mark);
}

TEST(SchematicPicture, OpAmpSidesRunUnbrokenToTheApex) {
    for (const Side& side : opAmpSides)
        for (int x = side.x0; x <= side.x1; ++x) {
            bool found = false;
            for (int y = 0; y < height && !found; ++y)
                found = Black(x, y) && NearSide(side, x, y, 1);
            EXPECT_TRUE(found) << side.what << " missing at x " << x;
        }
}

TEST(SchematicPicture, ResistorsZigZagToBothSidesOfTheirWire) {
    for (const Box& wire : zigZags) {
        const Box around = Around(wire);
        const bool horizontal = Horizontal(wire);
        const int length = horizontal ? wire.x1 - wire.x0 : wire.y1 - wire.y0;
        int offWire = 0;
        bool before = false, after = false;  // above or left of the wire, below or right
        for (int t = 0; t <= length; ++t) {
            bool any = false;
            for (int s = -zigZagReach; s <= zigZagReach; ++s) {
                const int x = horizontal ? wire.x0 + t : wire.x0 + s;
                const int y = horizontal ? wire.y0 + s : wire.y0 + t;
                if (!Black(x, y)) continue;
                any = true;
                before = before || s <= -2;
                after = after || s >= 2;
            }
            const bool onWire =
                horizontal ? Black(wire.x0 + t, wire.y0) : Black(wire.x0, wire.y0 + t);
            offWire += onWire ? 0 : 1;
            EXPECT_TRUE(any) << Where(around) << " broken at step " << t;
        }
        EXPECT_TRUE(before && after) << Where(around) << " does not swing to both sides";
        EXPECT_GE(offWire, length / 2) << Where(around) << " mostly runs straight along its wire";
    }
}

// First black pixel from (x, y) on, stepping by dx along the row.
int FirstBlack(int x, int y, int dx) {
    while (x >= 0 && x < width && !Black(x, y)) x += dx;
    return x;
}

TEST(SchematicPicture, GroundTriangleNarrowsDownToItsApex) {
    const int centre = 249;
    const int top = groundTriangle.y0;
    int edgeLeft = centre, edgeRight = centre;
    while (Black(edgeLeft - 1, top)) --edgeLeft;
    while (Black(edgeRight + 1, top)) ++edgeRight;
    EXPECT_GE(edgeRight - edgeLeft + 1, 7) << "top edge of the ground triangle";
    EXPECT_EQ(edgeLeft + edgeRight, 2 * centre) << "top edge off centre";
    int previous = width;
    // Below the top edge the flanks are the first ink either side of the centre column.
    for (int y = top + 1; y <= groundTriangle.y1; ++y) {
        const int left = FirstBlack(centre, y, -1);
        const int right = FirstBlack(centre, y, 1);
        EXPECT_EQ(left + right, 2 * centre) << "ground triangle off centre on row " << y;
        EXPECT_LT(right - left, previous) << "ground triangle does not narrow on row " << y;
        previous = right - left;
    }
    EXPECT_EQ(previous, 0) << "ground triangle has no apex";
}

bool Inside(const Box& box, int x, int y) {
    return box.x0 <= x && x <= box.x1 && box.y0 <= y && y <= box.y1;
}

// Every black pixel belongs to one of the drawn elements.
TEST(SchematicPicture, IsWhiteOutsideTheDrawnElements) {
    std::vector<Box> elements;
    elements.insert(elements.end(), std::begin(wires), std::end(wires));
    elements.insert(elements.end(), std::begin(plates), std::end(plates));
    elements.insert(elements.end(), std::begin(letters), std::end(letters));
    elements.insert(elements.end(), std::begin(marks), std::end(marks));
    elements.push_back(groundTriangle);
    for (const Box& wire : zigZags) elements.push_back(Around(wire));
    for (const Junction& j : junctions)
        elements.push_back({j.x - 2, j.y - 2, j.x + 2, j.y + 2, "dot"});

    int stray = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!Black(x, y)) continue;
            const bool known = std::any_of(elements.begin(), elements.end(),
                                           [&](const Box& b) { return Inside(b, x, y); }) ||
                               std::any_of(std::begin(opAmpSides), std::end(opAmpSides),
                                           [&](const Side& s) { return NearSide(s, x, y, 1); });
            if (!known && ++stray <= 10)
                ADD_FAILURE() << "stray black pixel at (" << x << "," << y << ")";
        }
    EXPECT_EQ(stray, 0);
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

}  // namespace
