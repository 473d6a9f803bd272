// PassaBanda.exe as a user presses its keys: real key presses (SendInput, from this process
// into the window that has the focus) walk the tab ring both ways, type the worked example and
// press the focused button with Space; Ctrl+A selects a box's text; Enter and Escape press
// nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>

#include "tests/win32/program.h"
#include "tests/win32/worked_example.h"
#include "window/control_table.h"

namespace {

using wine::PressKeys;
using wine::Program;
using window::Id;

constexpr std::array<window::ControlId, 9> Ring = {Id("Text1"),    Id("Text3"),    Id("Text4"),
                                                   Id("Text5"),    Id("Command1"), Id("Command2"),
                                                   Id("Command3"), Id("Command4"), Id("Text2")};

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(program_.Main(), nullptr);
        ASSERT_TRUE(wine::WaitFor([&] { return program_.Focus() == program_.Control(Id("Text1")); }));
    }

    // Waits until the focus is on `control`, which also shows that every key before has been
    // handled.
    bool FocusReaches(window::ControlId control) const {
        return wine::WaitFor([&] { return program_.Focus() == program_.Control(control); }, 3000);
    }

    Program program_;
};

TEST_F(Keyboard, TabWalksTheRingAndShiftTabBack) {
    for (std::size_t i = 1; i <= Ring.size(); ++i) {
        PressKeys({VK_TAB});
        EXPECT_TRUE(FocusReaches(Ring[i % Ring.size()])) << "Tab from " << Ring[i - 1]->name;
    }
    for (std::size_t i = Ring.size(); i > 0; --i) {
        PressKeys({VK_TAB}, true);
        EXPECT_TRUE(FocusReaches(Ring[i - 1])) << "Shift+Tab from " << Ring[i % Ring.size()]->name;
    }
}

// Typed as a user would, box by box along the ring, then Calcola pressed with Space.
TEST_F(Keyboard, TypesTheWorkedExampleAndSpacePressesCalcola) {
    const auto type = [](const wchar_t* text) { wine::TypeText(text); };
    type(L"20");
    PressKeys({VK_TAB});
    type(L"1000");
    PressKeys({VK_TAB});
    type(L"1E-8");
    PressKeys({VK_TAB});
    type(L"1E-8");
    PressKeys({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB});
    ASSERT_TRUE(FocusReaches(Id("Text2")));
    type(L"100");
    PressKeys({VK_TAB, VK_TAB, VK_TAB, VK_TAB}, true);
    ASSERT_TRUE(FocusReaches(Id("Command1")));
    for (std::size_t i = 0; i < wine::Entries.size(); ++i)
        EXPECT_EQ(program_.Text(wine::Entries[i]), wine::WorkedExample[i]) << wine::Entries[i]->name;

    PressKeys({VK_SPACE});
    EXPECT_TRUE(wine::WaitFor([&] { return program_.Text(Id("Label9")) == L"159.15E+02"; }, 3000));
    EXPECT_EQ(program_.Text(Id("Label10")), L"837.66E+00");
    EXPECT_EQ(program_.Text(Id("Label11")), L"318.31E+03");
}

// Space on each button of the ring does what its click does: the coloured, owner-drawn ones too.
TEST_F(Keyboard, SpacePressesTheFocusedButton) {
    program_.SetEntries(wine::WorkedExample);
    PressKeys({VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB});
    ASSERT_TRUE(FocusReaches(Id("Command4")));
    PressKeys({VK_SPACE});
    EXPECT_TRUE(wine::WaitFor([&] { return program_.Text(Id("Label12")) == L"100E-10"; }, 3000));

    PressKeys({VK_TAB}, true);
    PressKeys({VK_TAB}, true);
    ASSERT_TRUE(FocusReaches(Id("Command2")));
    PressKeys({VK_SPACE});
    EXPECT_TRUE(wine::WaitFor([&] { return program_.Text(Id("Text1")).empty(); }, 3000));
    EXPECT_EQ(program_.Text(Id("Label12")), L"100E-10");

    PressKeys({VK_TAB});
    ASSERT_TRUE(FocusReaches(Id("Command3")));
    PressKeys({VK_SPACE});
    EXPECT_EQ(WaitForSingleObject(program_.Process(), 3000), WAIT_OBJECT_0) << "Esci did not end";
}

// Ctrl+A in each entry box selects all of its text, wherever the caret is: typing then
// replaces it. Each box is reached by Tab, which selects its text too, so End and Left first
// drop that selection.
TEST_F(Keyboard, CtrlASelectsTheWholeEntry) {
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const window::ControlId control = Ring[i];
        if (control->kind == window::Kind::EntryBox) {
            SCOPED_TRACE(control->name);
            program_.SetText(control, L"20");
            PressKeys({VK_END, VK_LEFT});
            wine::PressKeysWith(VK_CONTROL, {'A'});
            wine::TypeText(L"30");
            EXPECT_TRUE(wine::WaitFor([&] { return program_.Text(control) == L"30"; }, 3000))
                << "the box holds " << testing::PrintToString(program_.Text(control));
        }
        PressKeys({VK_TAB});
        ASSERT_TRUE(FocusReaches(Ring[(i + 1) % Ring.size()]));
    }
}

// Without Ctrl, A is a letter like any other: it lands at the caret.
TEST_F(Keyboard, AAloneIsTyped) {
    program_.SetText(Id("Text1"), L"20");
    PressKeys({VK_END, 'A'});
    EXPECT_TRUE(wine::WaitFor([&] { return program_.Text(Id("Text1")) == L"20a"; }, 3000))
        << "the box holds " << testing::PrintToString(program_.Text(Id("Text1")));
}

// Enter and Escape in each entry box start no command: no message, no result, the focus kept.
TEST_F(Keyboard, EnterAndEscapePressNothing) {
    program_.SetEntries(wine::WorkedExample);
    for (std::size_t i = 0; i < 4; ++i) {  // Text1, Text3, Text4, Text5
        SCOPED_TRACE(Ring[i]->name);
        ASSERT_TRUE(FocusReaches(Ring[i]));
        PressKeys({VK_RETURN, VK_ESCAPE});
        // The Tab after them shows that both were handled.
        PressKeys({VK_TAB});
        ASSERT_TRUE(FocusReaches(Ring[i + 1]));
        EXPECT_TRUE(IsWindowEnabled(program_.Main())) << "a message box opened";
        for (const window::ControlId result : wine::Results)
            EXPECT_EQ(program_.Text(result), L"") << result->name;
    }
    EXPECT_EQ(WaitForSingleObject(program_.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

}  // namespace
