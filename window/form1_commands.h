// What a press of each of Form1's four buttons does to the window, with no toolkit: the
// front-end hands in the five entry texts and its decimal separator, and applies the answer:
// new texts for some controls, or the one message to show, or the end of the program.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "window/control_table.h"

namespace window {

// The five entry boxes: A, B, fo, C1, C2.
inline constexpr std::array<ControlId, 5> EntryBoxes = {
    Id("Text1"), Id("Text2"), Id("Text3"), Id("Text4"), Id("Text5")};

// The entry boxes' texts as they stand, UTF-16 code units, untouched; a front-end sets each
// by its box.
struct EntryTexts {
    std::u16string_view Text1, Text2, Text3, Text4, Text5;

    // The text of `box`, one of EntryBoxes; any other control ends the program.
    std::u16string_view& operator[](ControlId box);
};

// A control's new text: an entry box's or a label's caption.
struct Write {
    ControlId control;
    std::u16string text;
};

// The texts to set, one after the other, in this order.
struct Writes {
    std::vector<Write> writes;
};

// The one message of a design command; nothing is written.
struct ShowMessage {
    std::u16string text;
};

// Esci: the program ends at once, as by the close box.
struct EndProgram {};

using Answer = std::variant<Writes, ShowMessage, EndProgram>;

// A press of Command1 … Command4; any other control's press does nothing (no writes).
Answer Press(ControlId button, const EntryTexts& entries, char16_t decimalSeparator);

// What a screen reader should say once after a press that wrote results: each result that
// now shows a caption, by its accessible name ("R1: 159.15E+02 ohm, R2: …"), or that the
// fields are empty after Azzera ("Campi svuotati: …"); empty when the press wrote nothing.
std::u16string Announcement(const Writes& writes);

}  // namespace window
