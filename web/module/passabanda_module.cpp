// The page's WebAssembly module: a C interface over the Form1 layer, the control table and the
// pictures. The page writes the five entry texts into buffers the module hands out, presses a
// button by its table row and reads back the writes or the message; texts leave as Text views.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "resources/pictures/icon.h"
#include "resources/pictures/schematic.h"
#include "web/module/page_interface.h"
#include "window/control_table.h"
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
    std::u16string entries[5];  // Text1 … Text5
    window::Answer answer = window::Writes{};
    std::u16string announcement;
    std::u16string spoken;  // a write's accessible name
    std::u16string name;    // a control's name, widened
    std::vector<std::uint8_t> pixels;
    Picture picture{};
};

Module& State() {
    static Module module;
    return module;
}

const window::Control& Row(std::uint32_t row) {
    return *window::ControlId::AtRow(row < window::ControlTable.size() ? row : 0);
}

const window::AccessibleText& Accessible(std::uint32_t index) {
    return window::AccessibleTexts[index < window::AccessibleTexts.size() ? index : 0];
}

std::uint32_t Packed(window::Rgb colour) {
    return static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

const window::Writes* LastWrites() { return std::get_if<window::Writes>(&State().answer); }

}  // namespace

// --- The window ---------------------------------------------------------------------------

PB_EXPORT(pb_title) const Text* Title() { return View(window::Title); }
PB_EXPORT(pb_form_rect) const window::LayoutRect* FormRect() { return &window::FormRect; }
PB_EXPORT(pb_form_colour) std::uint32_t FormColour() { return Packed(window::FormColour); }

// --- The control table, row by row in tab order ------------------------------------------

PB_EXPORT(pb_control_count) std::uint32_t ControlCount() { return window::ControlTable.size(); }

PB_EXPORT(pb_control_name) const Text* ControlName(std::uint32_t row) {
    Module& m = State();
    const std::string_view name = Row(row).name;
    m.name.assign(name.begin(), name.end());
    return View(m.name);
}

PB_EXPORT(pb_control_kind) std::uint32_t ControlKind(std::uint32_t row) {
    return static_cast<std::uint32_t>(Row(row).kind);
}
PB_EXPORT(pb_control_rect) const window::LayoutRect* ControlRect(std::uint32_t row) {
    return &Row(row).rect;
}
PB_EXPORT(pb_control_caption) const Text* ControlCaption(std::uint32_t row) {
    return View(Row(row).caption);
}

// 0xRRGGBB, or -1 for the platform's own colour (entry boxes, plain buttons, the picture).
PB_EXPORT(pb_control_back) std::int32_t ControlBack(std::uint32_t row) {
    const window::Back back = Row(row).back;
    if (back == window::Back::Default) return -1;
    return static_cast<std::int32_t>(Packed(window::Colour(back)));
}

PB_EXPORT(pb_control_font_points) double ControlFontPoints(std::uint32_t row) {
    return Row(row).font.points;
}
PB_EXPORT(pb_control_font_bold) std::uint32_t ControlFontBold(std::uint32_t row) {
    return Row(row).font.bold;
}
PB_EXPORT(pb_control_font_face) std::uint32_t ControlFontFace(std::uint32_t row) {
    return static_cast<std::uint32_t>(Row(row).font.face);
}
PB_EXPORT(pb_control_align) std::uint32_t ControlAlign(std::uint32_t row) {
    return static_cast<std::uint32_t>(Row(row).align);
}
PB_EXPORT(pb_control_border) std::uint32_t ControlBorder(std::uint32_t row) {
    return static_cast<std::uint32_t>(Row(row).border);
}

// --- What a screen reader is told ---------------------------------------------------------

PB_EXPORT(pb_accessible_count) std::uint32_t AccessibleCount() {
    return window::AccessibleTexts.size();
}
PB_EXPORT(pb_accessible_control) std::uint32_t AccessibleControl(std::uint32_t index) {
    return Accessible(index).control.Row();
}
PB_EXPORT(pb_accessible_name) const Text* AccessibleName(std::uint32_t index) {
    return View(Accessible(index).name);
}
PB_EXPORT(pb_accessible_description) const Text* AccessibleDescription(std::uint32_t index) {
    return View(Accessible(index).description);
}
// The row of the caption label beside the control, or -1.
PB_EXPORT(pb_accessible_label) std::int32_t AccessibleLabel(std::uint32_t index) {
    const auto& label = Accessible(index).label;
    return label ? static_cast<std::int32_t>(label->Row()) : -1;
}
PB_EXPORT(pb_accessible_result) std::uint32_t AccessibleResult(std::uint32_t index) {
    return Accessible(index).Result();
}

// --- A press --------------------------------------------------------------------------------

// Room for `length` code units of entry box `box` (0 for Text1 … 4 for Text5); the page
// writes the text there before the press.
PB_EXPORT(pb_entry) char16_t* Entry(std::uint32_t box, std::uint32_t length) {
    return page::Room(State().entries[box < 5 ? box : 0], length);
}

// A press of the control at `row` with the entries as written: 0 writes, 1 a message, 2 the
// end of the program. Result texts carry `separator`.
PB_EXPORT(pb_press) std::uint32_t Press(std::uint32_t row, std::uint32_t separator) {
    Module& m = State();
    const window::EntryTexts entries{m.entries[0], m.entries[1], m.entries[2], m.entries[3],
                                     m.entries[4]};
    m.answer = window::Press(window::ControlId::AtRow(row < window::ControlTable.size() ? row : 0),
                             entries, static_cast<char16_t>(separator));
    m.announcement.clear();
    if (const window::Writes* writes = LastWrites())
        m.announcement = window::Announcement(*writes);
    return static_cast<std::uint32_t>(m.answer.index());
}

PB_EXPORT(pb_write_count) std::uint32_t WriteCount() {
    const window::Writes* writes = LastWrites();
    return writes ? writes->writes.size() : 0;
}
PB_EXPORT(pb_write_control) std::uint32_t WriteControl(std::uint32_t index) {
    return LastWrites()->writes.at(index).control.Row();
}
PB_EXPORT(pb_write_text) const Text* WriteText(std::uint32_t index) {
    return View(LastWrites()->writes.at(index).text);
}
// The accessible name of a written control with its new caption, empty when it has none.
PB_EXPORT(pb_write_name) const Text* WriteName(std::uint32_t index) {
    Module& m = State();
    const window::Write& write = LastWrites()->writes.at(index);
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

// The schematic for `scale` device pixels to a pixel: one grey byte a pixel.
PB_EXPORT(pb_schematic) const Picture* Schematic(double scale) {
    Module& m = State();
    resources::GreyImage image = resources::SchematicPicture(scale);
    m.pixels = std::move(image.pixels);
    m.picture = {image.width, image.height, m.pixels.data()};
    return &m.picture;
}

// The icon at size × size: three bytes (red, green, blue) a pixel.
PB_EXPORT(pb_icon) const Picture* Icon(std::int32_t size) {
    Module& m = State();
    resources::RgbImage image = resources::ScaledIcon(size);
    m.pixels = std::move(image.rgb);
    m.picture = {image.width, image.height, m.pixels.data()};
    return &m.picture;
}
