// The four presses: Calcola and Dimensiona C1 e C2 hand the entry texts to the design
// commands and write their results; Azzera clears the entries and the resistors; Esci ends.
#include "window/form1_commands.h"

#include <algorithm>
#include <cstdlib>

#include "design/design.h"

namespace window {
namespace {

Answer Calcola(const EntryTexts& e, char16_t decimalSeparator) {
    auto answer = design::ResistorDesign(e.Text1, e.Text2, e.Text3, e.Text4, e.Text5,
                                         decimalSeparator);
    if (auto* message = std::get_if<design::Message>(&answer))
        return ShowMessage{std::move(message->text)};
    auto& r = std::get<design::ResistorTexts>(answer);
    return Writes{{{Id("Label9"), std::move(r.r1)},
                   {Id("Label10"), std::move(r.r2)},
                   {Id("Label11"), std::move(r.r3)}}};
}

// The entries, then the resistors; the suggested capacitors stay.
Answer Azzera() {
    Writes cleared;
    for (ControlId box : EntryBoxes)
        cleared.writes.push_back({box, {}});
    for (ControlId result : {Id("Label9"), Id("Label10"), Id("Label11")})
        cleared.writes.push_back({result, {}});
    return cleared;
}

// C1 and C2 from fo alone.
Answer Dimensiona(const EntryTexts& e) {
    auto answer = design::CapacitorSuggestion(e.Text3);
    if (auto* message = std::get_if<design::Message>(&answer))
        return ShowMessage{std::move(message->text)};
    auto& c = std::get<design::CapacitorTexts>(answer);
    return Writes{{{Id("Label12"), std::move(c.c1)}, {Id("Label17"), std::move(c.c2)}}};
}

}  // namespace

std::u16string_view& EntryTexts::operator[](ControlId box) {
    if (box == Id("Text1")) return Text1;
    if (box == Id("Text2")) return Text2;
    if (box == Id("Text3")) return Text3;
    if (box == Id("Text4")) return Text4;
    if (box == Id("Text5")) return Text5;
    std::abort();
}

Answer Press(ControlId button, const EntryTexts& entries, char16_t decimalSeparator) {
    if (button == Id("Command1")) return Calcola(entries, decimalSeparator);
    if (button == Id("Command2")) return Azzera();
    if (button == Id("Command3")) return EndProgram{};
    if (button == Id("Command4")) return Dimensiona(entries);
    return Writes{};
}

std::u16string Announcement(const Writes& writes) {
    // Every text cleared: Azzera's entries and resistors.
    const bool cleared =
        !writes.writes.empty() &&
        std::all_of(writes.writes.begin(), writes.writes.end(),
                    [](const Write& write) { return write.text.empty(); });
    if (cleared)
        return u"Campi svuotati: A, B, fo, C1, C2, R1, R2 e R3";
    std::u16string spoken;
    for (const Write& write : writes.writes) {
        const AccessibleText* row = AccessibleTextOf(write.control);
        if (!row || !row->Result() || write.text.empty())
            continue;
        if (!spoken.empty())
            spoken += u", ";
        spoken += AccessibleName(*row, write.text);
    }
    return spoken;
}

}  // namespace window
