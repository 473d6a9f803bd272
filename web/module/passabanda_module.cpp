// The page's WebAssembly module: a C interface over the Form1 layer, the control table and the
// pictures. The page reads the table as one JSON document, writes the five entry texts into
// buffers the module hands out, presses a button by its table row and reads back the writes
// or the message; texts leave as Text views. An argument the page can never send (a row, a
// box or a write beyond the table's or the answer's) stops the module.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "resources/pictures/icon.h"
#include "resources/pictures/schematic.h"
#include "web/module/page_interface.h"
#include "window/control_table.h"
#include "window/control_table_json.h"
#include "window/form1_commands.h"

namespace {

using page::Text;
using page::View;

// A picture as the page reads it: grey bytes (the schematic) or RGB triples (the icon).
struct Picture {
    std::int32_t width;
    std::int32_t height;
    const std::uint8_t* pixels;
};

struct Module {
    std::array<std::u16string, window::EntryBoxes.size()> entries;  // by EntryBoxes
    window::Answer answer = window::Writes{};
    std::u16string announcement;
    std::u16string spoken;  // a write's accessible name
    std::vector<std::uint8_t> pixels;
    Picture picture{};
};

Module& State() {
    static Module module;
    return module;
}

// The writes of the last press: none after a message or the end.
const std::vector<window::Write>& LastWrites() {
    static const window::Writes none;
    const auto* writes = std::get_if<window::Writes>(&State().answer);
    return (writes ? *writes : none).writes;
}

const window::Write& LastWrite(std::uint32_t index) {
    const auto& writes = LastWrites();
    return writes[page::Index(index, writes.size())];
}

// An answer's kind as the page reads it.
struct AnswerName {
    const char16_t* operator()(const window::Writes&) const { return u"writes"; }
    const char16_t* operator()(const window::ShowMessage&) const { return u"message"; }
    const char16_t* operator()(const window::EndProgram&) const { return u"end"; }
};

}  // namespace

// --- The window: title, client area and the 42 controls ----------------------------------

// The document that window/control_table_json.h describes.
PB_EXPORT(pb_control_table) const Text* ControlTable() {
    static const std::u16string json = window::ControlTableJson();
    return View(json);
}

// --- A press --------------------------------------------------------------------------------

// Room for `length` code units of the entry box at table row `row`; the page writes the text
// there before the press.
PB_EXPORT(pb_entry) char16_t* Entry(std::uint32_t row, std::uint32_t length) {
    const window::ControlId box =
        window::ControlId::AtRow(page::Index(row, window::ControlTable.size()));
    const auto slot = std::find(window::EntryBoxes.begin(), window::EntryBoxes.end(), box);
    if (slot == window::EntryBoxes.end())
        __builtin_trap();
    return page::Room(State().entries[slot - window::EntryBoxes.begin()], length);
}

// A press of the control at `row` with the entries as written: "writes", "message" or "end".
// Result texts carry `separator`, one UTF-16 code unit.
PB_EXPORT(pb_press) const Text* Press(std::uint32_t row, std::uint32_t separator) {
    Module& m = State();
    const window::ControlId button =
        window::ControlId::AtRow(page::Index(row, window::ControlTable.size()));
    if (separator > 0xFFFF)
        __builtin_trap();
    window::EntryTexts entries;
    for (std::size_t i = 0; i < window::EntryBoxes.size(); ++i)
        entries[window::EntryBoxes[i]] = m.entries[i];
    m.answer = window::Press(button, entries, static_cast<char16_t>(separator));
    m.announcement.clear();
    if (const auto* writes = std::get_if<window::Writes>(&m.answer))
        m.announcement = window::Announcement(*writes);
    return View(std::visit(AnswerName{}, m.answer));
}

PB_EXPORT(pb_write_count) std::uint32_t WriteCount() { return LastWrites().size(); }
PB_EXPORT(pb_write_control) std::uint32_t WriteControl(std::uint32_t index) {
    return LastWrite(index).control.Row();
}
PB_EXPORT(pb_write_text) const Text* WriteText(std::uint32_t index) {
    return View(LastWrite(index).text);
}
// The accessible name of a written control with its new caption, empty when it has none.
PB_EXPORT(pb_write_name) const Text* WriteName(std::uint32_t index) {
    Module& m = State();
    const window::Write& write = LastWrite(index);
    const window::AccessibleText* row = window::AccessibleTextOf(write.control);
    m.spoken = row ? window::AccessibleName(*row, write.text) : std::u16string();
    return View(m.spoken);
}
PB_EXPORT(pb_message) const Text* Message() {
    static const std::u16string none;
    const auto* message = std::get_if<window::ShowMessage>(&State().answer);
    return View(message ? message->text : none);
}
PB_EXPORT(pb_announcement) const Text* AnnouncementText() { return View(State().announcement); }

// --- Pictures -------------------------------------------------------------------------------

// The schematic for `scale` device pixels to a pixel, held to [0.5, 4] (a NaN to 0.5): one
// grey byte a pixel.
PB_EXPORT(pb_schematic) const Picture* Schematic(double scale) {
    Module& m = State();
    const double held = scale > 4 ? 4 : scale >= 0.5 ? scale : 0.5;
    resources::GreyImage image = resources::SchematicPicture(held);
    m.pixels = std::move(image.pixels);
    m.picture = {image.width, image.height, m.pixels.data()};
    return &m.picture;
}

// The icon at size × size: three bytes (red, green, blue) a pixel; none below 1.
PB_EXPORT(pb_icon) const Picture* Icon(std::int32_t size) {
    Module& m = State();
    resources::RgbImage image = resources::ScaledIcon(size);
    m.pixels = std::move(image.rgb);
    m.picture = {image.width, image.height, m.pixels.data()};
    return &m.picture;
}
