// What each press of Form1's buttons does to the window: the texts it writes, in order, or the
// one message it shows (the table of messages), or the end; and what a screen reader hears
// after it.
#include "window/form1_commands.h"

#include "tests/window/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using window::Id;

// One caption the press must write: the control's name and the exact text. Its index in
// PressCase::writes matters, since the test compares the two lists position by position.
struct Expected {
    std::string_view control;
    std::u16string text;
};

// The arguments of one window::Press call with the answer it must give. An empty `writes` with
// `ends` false still expects a Writes answer, one that holds nothing, as for the label.
struct PressCase {
    const char* name;
    window::ControlId button;
    window::EntryTexts entries;
    char16_t separator;
    std::vector<Expected> writes;  // empty for Esci
    // When true the test checks only for EndProgram and returns, so `writes` is not looked at.
    bool ends = false;
};

// In the order A, B, fo, C1, C2. The entries use the full stop even in the cases whose results are
// written with a comma: the separator changes the output, not these texts.
constexpr window::EntryTexts WorkedExample{u"20", u"100", u"1000", u"1E-8", u"1E-8"};

// The entries are chosen to show what each button reads. Raising C2 from 1E-8 to 1.2E-8 leaves R1
// at 159.15E+02 but moves R2 from 837.66E+00 to 757.88E+00 and R3 from 318.31E+03 to 291.78E+03.
// Dimensiona gets "x" in every box but fo, so reading another one as a number could not give its
// two capacitors.
const PressCase PressCases[] = {
    {"CalcolaWorkedExample", Id("Command1"), WorkedExample, u'.',
     {{"Label9", u"159.15E+02"}, {"Label10", u"837.66E+00"}, {"Label11", u"318.31E+03"}}},
    {"CalcolaWithTheComma", Id("Command1"), WorkedExample, u',',
     {{"Label9", u"159,15E+02"}, {"Label10", u"837,66E+00"}, {"Label11", u"318,31E+03"}}},
    {"CalcolaReadsC2", Id("Command1"), {u"20", u"100", u"1000", u"1E-8", u"1.2E-8"}, u'.',
     {{"Label9", u"159.15E+02"}, {"Label10", u"757.88E+00"}, {"Label11", u"291.78E+03"}}},
    {"AzzeraClearsEntriesThenResistors", Id("Command2"), WorkedExample, u'.',
     {{"Text1", u""}, {"Text2", u""}, {"Text3", u""}, {"Text4", u""}, {"Text5", u""},
      {"Label9", u""}, {"Label10", u""}, {"Label11", u""}}},
    {"EsciEnds", Id("Command3"), WorkedExample, u'.', {}, true},
    {"DimensionaReadsFoAlone", Id("Command4"), {u"x", u"x", u"1000", u"x", u"x"}, u',',
     {{"Label12", u"100E-10"}, {"Label17", u"120E-10"}}},
    {"ALabelPressesNothing", Id("Label9"), WorkedExample, u'.', {}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class Press : public testing::TestWithParam<PressCase> {};

TEST_P(Press, WritesExactlyItsCaptionsOrEnds) {
    const PressCase& c = GetParam();
    const window::Answer answer = window::Press(c.button, c.entries, c.separator);
    if (c.ends) {
        EXPECT_TRUE(std::holds_alternative<window::EndProgram>(answer));
        return;
    }
    // An ASSERT, because std::get below would throw on any other alternative.
    ASSERT_TRUE(std::holds_alternative<window::Writes>(answer));
    const auto& writes = std::get<window::Writes>(answer).writes;
    // Equal sizes must hold before the loop indexes both lists with one counter.
    ASSERT_EQ(writes.size(), c.writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].control->name, c.writes[i].control) << "write " << i;
        EXPECT_TRUE(writes[i].text == c.writes[i].text) << "write " << i;
    }
}

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Form1, Press, testing::ValuesIn(PressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case of the table of messages: the one message, with either decimal separator.
TEST(Form1Commands, ShowsEveryMessageOfTheTable) {
    for (const expected::MessageCase& c : expected::Messages()) {
        SCOPED_TRACE(c.name);
        std::array<std::u16string, 5> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = cases::Utf16(c.entries[i]);
        const window::EntryTexts entries{texts[0], texts[1], texts[2], texts[3], texts[4]};
        // The messages table names its button as text, so the row is looked up by name and its
        // position becomes the ControlId.
        const auto button =
            std::find_if(window::ControlTable.begin(), window::ControlTable.end(),
                         [&](const window::Control& row) { return row.name == c.button; });
        // Stops here on a name the control table lacks; the end iterator would give an index one
        // past the last row.
        ASSERT_NE(button, window::ControlTable.end());
        const auto id = window::ControlId::AtRow(std::size_t(button - window::ControlTable.begin()));
        // The same text is expected both times: a message does not follow the decimal separator.
        for (const char16_t separator : {u'.', u','}) {
            const window::Answer answer = window::Press(id, entries, separator);
            ASSERT_TRUE(std::holds_alternative<window::ShowMessage>(answer));
            EXPECT_EQ(std::get<window::ShowMessage>(answer).text, cases::Utf16(c.text));
        }
    }
}

// A front-end sets the texts box by box, in any order; only an entry box has a text.
TEST(Form1Commands, EntryTextsAreSetByTheirBoxes) {
    window::EntryTexts entries;
    const std::pair<window::ControlId, std::u16string_view> typed[] = {
        {Id("Text5"), u"1.2E-8"}, {Id("Text3"), u"1000"}, {Id("Text1"), u"20"},
        {Id("Text4"), u"1E-8"}, {Id("Text2"), u"100"}};
    for (const auto& [box, text] : typed)
        entries[box] = text;
    const window::Answer answer = window::Press(Id("Command1"), entries, u'.');
    ASSERT_TRUE(std::holds_alternative<window::Writes>(answer));
    const auto& writes = std::get<window::Writes>(answer).writes;
    ASSERT_EQ(writes.size(), 3u);
    // With C2 left at 1E-8 this would be 837.66E+00.
    EXPECT_TRUE(writes[1].text == u"757.88E+00");  // R2 reads C2 from Text5
    // Where death tests are supported the statement runs in a child process, so its end does not
    // take the other tests with it.
    EXPECT_DEATH_IF_SUPPORTED(entries[Id("Label9")], "");
}

// Azzera leaves the suggested capacitors: no press but Dimensiona writes Label12 or Label17.
TEST(Form1Commands, OnlyDimensionaWritesTheSuggestedCapacitors) {
    for (const window::ControlId button :
         {Id("Command1"), Id("Command2"), Id("Command3"), Id("Command4")}) {
        const window::Answer answer = window::Press(button, WorkedExample, u'.');
        const auto* writes = std::get_if<window::Writes>(&answer);
        // Esci answers EndProgram, which has no writes to look at.
        if (!writes) continue;
        for (const window::Write& write : writes->writes) {
            const bool suggested = write.control == Id("Label12") || write.control == Id("Label17");
            // The equality checks both directions: Dimensiona may write nothing but these two
            // labels, and the other buttons neither of them.
            EXPECT_EQ(suggested, button == Id("Command4")) << write.control->name;
        }
    }
}

TEST(Form1Commands, AnnouncesTheResultsThatNowShow) {
    // Only for buttons that answer with Writes; std::get throws for a message or the end.
    const auto spoken = [](window::ControlId button) {
        const window::Answer answer = window::Press(button, WorkedExample, u',');
        return window::Announcement(std::get<window::Writes>(answer));
    };
    EXPECT_TRUE(spoken(Id("Command1")) ==
                u"R1: 159,15E+02 ohm, R2: 837,66E+00 ohm, R3: 318,31E+03 ohm");
    EXPECT_TRUE(spoken(Id("Command4")) ==
                u"C1 suggerito: 100E-10 farad, C2 suggerito: 120E-10 farad");
    // Cleared boxes are announced together in one sentence, not as eight empty values.
    EXPECT_TRUE(spoken(Id("Command2")) == u"Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3");
    // Below 0,5 Hz no capacitor: "fuori banda" has no unit.
    const window::Answer below =
        window::Press(Id("Command4"), {u"", u"", u"0.1", u"", u""}, u',');
    EXPECT_TRUE(window::Announcement(std::get<window::Writes>(below)) ==
                u"C1 suggerito: fuori banda, C2 suggerito: fuori banda");
    // No writes, nothing to say.
    EXPECT_TRUE(window::Announcement({}).empty());
}

TEST(ControlTable, AccessibleNamesCarryTheCaptionOfAResultOnly) {
    const window::AccessibleText* r1 = window::AccessibleTextOf(Id("Label9"));
    ASSERT_NE(r1, nullptr);
    EXPECT_TRUE(window::AccessibleName(*r1, u"159.15E+02") == u"R1: 159.15E+02 ohm");
    // Without a result the name falls back to the description and the unit.
    EXPECT_TRUE(window::AccessibleName(*r1, u"") == u"R1, resistenza R1, in ohm");
    const window::AccessibleText* a = window::AccessibleTextOf(Id("Text1"));
    ASSERT_NE(a, nullptr);
    // An entry box keeps its description whatever is typed: the 20 does not enter the name.
    EXPECT_TRUE(window::AccessibleName(*a, u"20") == u"A, guadagno a fo, in dB");
    EXPECT_EQ(window::AccessibleTextOf(Id("Label1")), nullptr);
}

// Rectangles are left, top, width, height. The size is never changed, only the position: a window
// from 258 that is 1232 wide ends at 1490, past 1280, so it moves to 1280 - 1232 = 48. In an area
// 1024 wide that sum would be -208, and the area's left edge wins.
struct FitCase {
    const char* name;
    window::PixelRect window, area, expected;
};

// The client area of 616 × 404 at (129, 83), and twice that at 200 %.
const FitCase FitCases[] = {
    {"FitsWhereItIs", {129, 83, 616, 404}, {0, 0, 1280, 1024}, {129, 83, 616, 404}},
    {"MovesLeftAndUpJustEnough", {258, 166, 1232, 808}, {0, 0, 1280, 1024}, {48, 166, 1232, 808}},
    {"NeverPastTheTopLeftCorner", {258, 166, 1232, 808}, {0, 30, 1024, 768}, {0, 30, 1232, 808}},
    {"IntoAnAreaAwayFromTheOrigin", {10, 10, 616, 404}, {1280, 100, 1920, 1080}, {1280, 100, 616, 404}},
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class OnScreen : public testing::TestWithParam<FitCase> {};

TEST_P(OnScreen, PlacesTheWindow) {
    const FitCase& c = GetParam();
    EXPECT_EQ(window::OnScreen(c.window, c.area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Form1, OnScreen, testing::ValuesIn(FitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlTable, LayoutUnitsToPixelsAtADpi) {
    EXPECT_EQ(window::Pixels(9240), 616);
    EXPECT_EQ(window::Pixels(6060), 404);
    EXPECT_EQ(window::Pixels(1332), 88);  // 88.8, truncated
    EXPECT_EQ(window::Pixels(9240, 144), 924);
    // Scaled straight from layout units: doubling the truncated 88 would give 176.
    EXPECT_EQ(window::Pixels(1332, 192), 177);  // 177.6
    EXPECT_EQ(window::Pixels(window::FormRect, 192), (window::PixelRect{258, 166, 1232, 808}));
}

}  // namespace
