// The control table as the page reads it: each enumerator's name in the document, JSON's
// escapes, and whole rows of the document as written by hand.
#include "window/control_table_json.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

using window::Name;

// Turns UTF-16 into a plain string that gtest can print. Each code unit from 0x80 up becomes '?',
// so the result is lossy: "[Ω]" gives "[?]".
std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (const char16_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

// Every enumerator by its name, so that a new one or a reordering cannot pass unseen.
TEST(ControlTableJson, EachEnumeratorHasItsOwnName) {
    const std::pair<std::u16string_view, std::u16string_view> names[] = {
        {Name(window::Kind::Label), u"label"},      {Name(window::Kind::EntryBox), u"entry"},
        {Name(window::Kind::Button), u"button"},    {Name(window::Kind::Picture), u"picture"},
        {Name(window::Align::Left), u"left"},       {Name(window::Align::Centre), u"centre"},
        {Name(window::Align::Right), u"right"},     {Name(window::Border::None), u"none"},
        {Name(window::Border::Single), u"single"},  {Name(window::Border::Sunken), u"sunken"},
        {Name(window::Face::SansSerif), u"sansSerif"}, {Name(window::Face::WithOmega), u"withOmega"},
    };
    // Comparing the narrowed forms is enough here: the expected names are ASCII without a '?', so
    // a non-ASCII unit in an actual name still makes the pair differ.
    for (const auto& [name, expected] : names)
        EXPECT_EQ(Narrow(name), Narrow(expected));
}

TEST(ControlTableJson, StringsEscapeQuotesBackslashesAndControlCharacters) {
    // Input on the left, the whole JSON literal with its quotes on the right. The empty text gives
    // just two quotes, omega and the apostrophe pass through as they are, and a control character
    // without a short escape takes four hex digits. The space after U+001F is the first character
    // that needs no escape.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u"\"\""},
        {u"[\u03a9] d'ingresso", u"\"[\u03a9] d'ingresso\""},
        {u"a\"b\\c", u"\"a\\\"b\\\\c\""},
        {u"\n\r\t\u0001\u001f ", u"\"\\n\\r\\t\\u0001\\u001f \""},
    };
    // The comparison is on the UTF-16 text, since narrowing would make omega equal to '?'; Narrow
    // only serves the failure message.
    for (const auto& [text, json] : cases)
        EXPECT_TRUE(window::JsonString(text) == json) << Narrow(json);
}

TEST(ControlTableJson, TheDocumentOpensWithTheWindowAndTheEntryBoxes) {
    const std::u16string json = window::ControlTableJson();
    // The entry boxes are listed by row number in the order A, B, fo, C1, C2, not ascending: Text2
    // is row 39, yet comes second.
    EXPECT_TRUE(json.starts_with(
        u"{\"title\":\"Passa Banda\",\"formRect\":{\"left\":1935,\"top\":1245,\"width\":9240,"
        u"\"height\":6060},\"formColour\":12632319,\"entryBoxes\":[6,39,11,14,17],"
        u"\"controls\":[{\"row\":0,\"name\":\"Label1\","));
    EXPECT_TRUE(json.ends_with(u"}]}"));
}

// Rows as the page reads them: a caption label, an entry box, a result, an omega label, a
// coloured button and the picture.
TEST(ControlTableJson, RowsCarryEveryFactOfTheirControl) {
    const std::u16string json = window::ControlTableJson();
    // Each string must match byte for byte, so key order and the absence of spaces count too.
    // Rects are in the table's units: 6855 / 15 = 457 is the pixel x of Label7(0), and Text1's
    // width 1332 / 15 = 88.8 is 88 pixels. The number in "label" is a row: 7 for Text1 is
    // Label7(0), whose caption is "A". The picture's string stops after its accessible name, so
    // what follows is not checked.
    const std::u16string_view rows[] = {
        u"{\"row\":7,\"name\":\"Label7(0)\",\"kind\":\"label\",\"tabStop\":false,\"rect\":{"
        u"\"left\":6855,\"top\":735,\"width\":315,\"height\":240},\"caption\":\"A\",\"back\":"
        u"12632319,\"font\":{\"points\":8.25,\"bold\":true,\"face\":\"sansSerif\"},\"align\":"
        u"\"centre\",\"border\":\"none\",\"accessible\":null}",
        u"{\"row\":6,\"name\":\"Text1\",\"kind\":\"entry\",\"tabStop\":true,\"rect\":{\"left\":"
        u"7215,\"top\":630,\"width\":1332,\"height\":288},\"caption\":\"\",\"back\":null,"
        u"\"font\":{\"points\":8.25,\"bold\":true,\"face\":\"sansSerif\"},\"align\":\"right\","
        u"\"border\":\"single\",\"accessible\":{\"name\":\"A, guadagno a fo, in dB\","
        u"\"description\":\"Guadagno a centro banda A in decibel, massimo 40 dB, per esempio 20\",\"label\":7,"
        u"\"result\":null}}",
        u"{\"row\":20,\"name\":\"Label9\",\"kind\":\"label\",\"tabStop\":false,\"rect\":{"
        u"\"left\":7200,\"top\":3000,\"width\":1335,\"height\":255},\"caption\":\"\",\"back\":"
        u"16777215,\"font\":{\"points\":8.25,\"bold\":true,\"face\":\"sansSerif\"},\"align\":"
        u"\"right\",\"border\":\"single\",\"accessible\":{\"name\":\"R1, resistenza R1, in ohm\","
        u"\"description\":\"Risultato di Calcola: resistenza R1 in ohm\",\"label\":21,"
        u"\"result\":{\"symbol\":\"R1\",\"unit\":\"ohm\"}}}",
        u"{\"row\":26,\"name\":\"Label8(11)\",\"kind\":\"label\",\"tabStop\":false,\"rect\":{"
        u"\"left\":8625,\"top\":3000,\"width\":375,\"height\":255},\"caption\":\"[\u03a9]\","
        u"\"back\":12632319,\"font\":{\"points\":9,\"bold\":true,\"face\":\"withOmega\"},"
        u"\"align\":\"centre\",\"border\":\"none\",\"accessible\":null}",
        u"{\"row\":32,\"name\":\"Command4\",\"kind\":\"button\",\"tabStop\":true,\"rect\":{"
        u"\"left\":120,\"top\":5700,\"width\":2052,\"height\":264},\"caption\":\"Dimensiona C1 "
        u"e C2\",\"back\":255,\"font\":{\"points\":8.25,\"bold\":true,\"face\":\"sansSerif\"},"
        u"\"align\":\"centre\",\"border\":\"none\",\"accessible\":{\"name\":\"Dimensiona C1 e "
        u"C2\",\"description\":\"Suggerisce C1 e C2 dalla sola frequenza di centro banda fo\","
        u"\"label\":null,\"result\":null}}",
        u"{\"row\":41,\"name\":\"Image1\",\"kind\":\"picture\",\"tabStop\":false,\"rect\":{"
        u"\"left\":120,\"top\":2280,\"width\":6345,\"height\":2865},\"caption\":\"\",\"back\":"
        u"null,\"font\":{\"points\":0,\"bold\":false,\"face\":\"sansSerif\"},\"align\":\"left\","
        u"\"border\":\"sunken\",\"accessible\":{\"name\":\"Schema del filtro\",",
    };
    // The row may stand anywhere in the document; its first 40 characters are enough to name it in
    // a failure.
    for (const std::u16string_view row : rows)
        EXPECT_NE(json.find(row), std::u16string::npos) << Narrow(row.substr(0, 40));
}

// One object per row, 0 … 41 in order, each name once.
TEST(ControlTableJson, EveryRowOnceInTabOrder) {
    const std::u16string json = window::ControlTableJson();
    std::size_t at = 0;
    std::set<std::u16string> names;
    for (int row = 0; row < 42; ++row) {
        const std::string digits = std::to_string(row);
        // The digits are ASCII, so widening them one by one is exact. The comma after them keeps
        // row 1 from matching row 10.
        const std::u16string wanted =
            u"{\"row\":" + std::u16string(digits.begin(), digits.end()) + u",\"name\":\"";
        // Searching on from the previous match makes a row that comes too early fail.
        at = json.find(wanted, at);
        // Must stop the test: going on would compute the name's start from npos.
        ASSERT_NE(at, std::u16string::npos) << "row " << row;
        const std::size_t start = at + wanted.size();
        names.insert(json.substr(start, json.find(u'"', start) - start));
    }
    // The set drops duplicates, so a repeated name would leave fewer than 42.
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(json.find(u"{\"row\":42,"), std::u16string::npos);
}

}  // namespace
