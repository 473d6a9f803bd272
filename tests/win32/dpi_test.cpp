// PassaBanda.exe started at another dpi than Wine's 96 (PASSABANDA_TEST_DPI, which CTest sets):
// at 144 dpi every control at its place scaled, the window no smaller than that, the fonts of
// the table's points, the edges, the focus inset and the schematic drawn for that dpi; at 192
// dpi on the fixture's 1280 x 1024 screen the window moved left just enough to lie whole on
// the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/win32/program.h"
#include "tests/window/controls.h"
#include "window/control_table.h"

namespace {

using wine::Program;
using window::Id;

class At144Dpi : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(wine::TestDpi(), 144);
        ASSERT_NE(program_.Main(), nullptr);
    }
    Program program_;
};

TEST_F(At144Dpi, ClientAreaAndEveryControlScaled) {
    RECT client{};
    ASSERT_TRUE(GetClientRect(program_.Main(), &client));
    EXPECT_EQ(client.right, 924);
    EXPECT_EQ(client.bottom, 606);
    POINT origin{0, 0};
    ClientToScreen(program_.Main(), &origin);
    EXPECT_EQ(origin.x, 193);
    EXPECT_EQ(origin.y, 124);
    // Each control at its layout units / 10, truncated.
    ASSERT_EQ(expected::Controls().size(), window::ControlTable.size());
    for (std::size_t row = 0; row < expected::Controls().size(); ++row) {
        const expected::Control& golden = expected::Controls()[row];
        const expected::PixelPlace place = golden.At(144);
        SCOPED_TRACE(golden.name);
        ASSERT_EQ(window::ControlTable[row].name, golden.name);
        RECT rect{};
        ASSERT_TRUE(GetWindowRect(program_.Control(window::ControlId::AtRow(row)), &rect));
        MapWindowPoints(nullptr, program_.Main(), reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, place.x);
        EXPECT_EQ(rect.top, place.y);
        EXPECT_EQ(rect.right - rect.left, place.width);
        EXPECT_EQ(rect.bottom - rect.top, place.height);
    }
}

// Made as small as can be, the window keeps the form's client area at 144 dpi.
TEST_F(At144Dpi, NeverSmallerThanTheForm) {
    ASSERT_TRUE(SetWindowPos(program_.Main(), nullptr, 0, 0, 100, 100,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT client{};
    EXPECT_TRUE(wine::WaitFor([&] {
        return GetClientRect(program_.Main(), &client) && client.right == 924 && client.bottom == 606;
    }, 3000)) << "client area " << client.right << " x " << client.bottom;
}

// The dark rows of a label's caption on the screen: as high as the ink of the same caption in
// a font of the table's points at 144 dpi, in whole pixels rounded down (8.25 pt: 16 pixels),
// not of 96 dpi's (11).
int InkHeight(const wine::Shot& shot) {
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.At(x, y).Dark()) {
                if (top < 0) top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST_F(At144Dpi, CaptionsInTheFontOfTheirPoints) {
    // Brackets reach from the ascent to the descent.
    const struct {
        window::ControlId label;
        int pixels;  // the em height at 144 dpi
    } cases[] = {{Id("Label8(0)"), 16}, {Id("Label8(2)"), 16}, {Id("Label8(11)"), 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->name);
        const int height = InkHeight(wine::ShotOf(program_.Control(c.label)));
        // A font's ink spans most of its em: more than 96 dpi's whole em, no more than 144's.
        EXPECT_GT(height, c.pixels * 2 / 3 + 1) << "ink " << height;
        EXPECT_LE(height, c.pixels) << "ink " << height;
    }
}

// The edge of a coloured button three pixels wide, its face inside; the focus rectangle four
// pixels in; the schematic's frame three pixels, the picture at 1.5 times inside it.
TEST_F(At144Dpi, EdgesFocusAndSchematicScaled) {
    const HWND esci = program_.Control(Id("Command3"));
    const wine::Shot button = wine::ShotOf(esci);
    const wine::Rgb face{224, 224, 224};
    const int middle = button.height / 2;
    for (int x = 0; x < 3; ++x) EXPECT_NE(button.At(x, middle), face) << "edge column " << x;
    EXPECT_EQ(button.At(3, middle), face);
    EXPECT_EQ(button.At(button.width - 4, middle), face);
    EXPECT_NE(button.At(button.width - 3, middle), face);

    wine::PressKeys({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB});
    ASSERT_TRUE(wine::WaitFor([&] { return program_.Focus() == esci; }, 3000));
    // The focus line follows the focus once the keyboard cues are shown: waited for.
    wine::Shot focused;
    int dotted = 0;
    wine::WaitFor([&] {
        focused = wine::ShotOf(esci);
        dotted = 0;
        for (int y = 4; y < focused.height - 4; ++y)
            if (focused.At(4, y) != face) ++dotted;
        return dotted > (focused.height - 8) / 3;
    }, 3000);
    EXPECT_GT(dotted, (focused.height - 8) / 3) << "no focus line 4 pixels in";
    for (int y = 4; y < focused.height - 4; ++y) EXPECT_EQ(focused.At(3, y), face) << y;

    const wine::Shot picture = wine::ShotOf(program_.Control(Id("Image1")));
    ASSERT_EQ(picture.width, 634);
    const wine::Rgb white{255, 255, 255};
    EXPECT_NE(picture.At(2, 100), white);
    EXPECT_EQ(picture.At(3, 3), white);
    EXPECT_EQ(picture.At(3 + 627, 3 + 279), white);  // the picture fills the frame: 628 x 280
    // The top wire, 97 to 361 on row 9 at 96 dpi: a black run of about 396 pixels near row 13.
    int longest = 0;
    for (int y = 3 + 12; y <= 3 + 15; ++y) {
        int run = 0;
        for (int x = 3; x < 3 + 628; ++x) {
            run = picture.At(x, y).Dark() ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, 390);
    EXPECT_LE(longest, 400);
}

// At 192 dpi the client area is 1232 x 808 at (258, 166): on a 1280-pixel screen the window
// moves left until its right edge is the screen's, and keeps its height's place.
TEST(At192Dpi, TheWholeWindowOnTheScreen) {
    ASSERT_EQ(wine::TestDpi(), 192);
    Program program;
    ASSERT_NE(program.Main(), nullptr);
    RECT client{};
    ASSERT_TRUE(GetClientRect(program.Main(), &client));
    EXPECT_EQ(client.right, 1232);
    EXPECT_EQ(client.bottom, 808);
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(program.Main(), &outer));
    EXPECT_EQ(outer.right, 1280);
    EXPECT_GE(outer.left, 0);
    EXPECT_LE(outer.bottom, 1024);
    POINT origin{0, 0};
    ClientToScreen(program.Main(), &origin);
    EXPECT_EQ(origin.y, 166);
    EXPECT_LT(origin.x, 258);
}

}  // namespace
