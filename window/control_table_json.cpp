// Writes the control table and its accessible texts as JSON, row after row; whole numbers by
// std::to_chars, point sizes as whole hundredths of a point.
#include "window/control_table_json.h"

#include <charconv>
#include <cmath>

#include "window/form1_commands.h"

namespace window {
namespace {

// Sixteen chars hold any 32-bit int, at most 11 with the sign, so the error code of to_chars goes
// unchecked. The digits are ASCII, so each char widens to one UTF-16 unit.
std::u16string Number(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(digits, end);
}

// A size of the table such as 8.25 written through whole numbers, not std::to_chars of a
// double, whose libc++ tables would be most of the page's module.
std::u16string Points(double points) {
    // Rounded, not truncated, so a product a hair under a whole hundredth isn't lost: 8.25 gives
    // 825, then "8" and "25". A whole size such as 12 gets no point.
    const int hundredths = static_cast<int>(std::lround(points * 100));
    std::u16string text = Number(hundredths / 100);
    if (const int fraction = hundredths % 100; fraction != 0) {
        // A fraction under 10 needs its leading zero (805 gives "8.05"); a trailing zero is
        // dropped (850 gives "8.5").
        text += fraction < 10 ? u".0" : u".";
        text += Number(fraction % 10 == 0 ? fraction / 10 : fraction);
    }
    return text;
}

// For table rows, all below 42, so the cast loses nothing.
std::u16string Number(std::size_t value) { return Number(static_cast<int>(value)); }

std::u16string Bool(bool value) { return value ? u"true" : u"false"; }

// Each part must lie in 0 to 255, or it spills into its neighbour. JSON has no hex, so {192, 192,
// 255}, 0xC0C0FF, is written as 12632319.
std::u16string Packed(Rgb rgb) { return Number(rgb.red << 16 | rgb.green << 8 | rgb.blue); }

std::u16string Rect(const LayoutRect& r) {
    return u"{\"left\":" + Number(r.left) + u",\"top\":" + Number(r.top) + u",\"width\":" +
           Number(r.width) + u",\"height\":" + Number(r.height) + u"}";
}

std::u16string Accessible(const AccessibleText* row) {
    if (!row)
        return u"null";
    std::u16string json = u"{\"name\":" + JsonString(row->name) + u",\"description\":" +
                          JsonString(row->description) + u",\"label\":" +
                          (row->label ? Number(row->label->Row()) : u"null") + u",\"result\":";
    // Tested first because symbol and unit are null pointers in the other rows, and JsonString
    // can't take null.
    if (row->Result())
        json += u"{\"symbol\":" + JsonString(row->value.symbol) + u",\"unit\":" +
                JsonString(row->value.unit) + u"}";
    else
        json += u"null";
    return json + u"}";
}

std::u16string ControlJson(ControlId id) {
    const Control& c = *id;
    const std::u16string name(c.name.begin(), c.name.end());
    // Default is tested before Colour, which would return the form colour for it and hide the
    // difference from Back::Form.
    return u"{\"row\":" + Number(id.Row()) + u",\"name\":" + JsonString(name) + u",\"kind\":" +
           JsonString(Name(c.kind)) + u",\"tabStop\":" + Bool(TabStop(c.kind)) + u",\"rect\":" +
           Rect(c.rect) + u",\"caption\":" + JsonString(c.caption) + u",\"back\":" +
           (c.back == Back::Default ? u"null" : Packed(Colour(c.back))) +
           u",\"font\":{\"points\":" + Points(c.font.points) + u",\"bold\":" +
           Bool(c.font.bold) + u",\"face\":" + JsonString(Name(c.font.face)) + u"},\"align\":" +
           JsonString(Name(c.align)) + u",\"border\":" + JsonString(Name(c.border)) +
           u",\"accessible\":" + Accessible(AccessibleTextOf(id)) + u"}";
}

}  // namespace

std::u16string ControlTableJson() {
    std::u16string json = u"{\"title\":" + JsonString(Title) + u",\"formRect\":" +
                          Rect(FormRect) + u",\"formColour\":" + Packed(FormColour) +
                          u",\"entryBoxes\":[";
    for (const ControlId box : EntryBoxes) {
        if (box != EntryBoxes.front())
            json += u',';
        // Rows in the order Text1 to Text5, not ascending: 6, 39, 11, 14, 17.
        json += Number(box.Row());
    }
    json += u"],\"controls\":[";
    // No row is skipped, so a control's array index equals the row that "entryBoxes" and "label"
    // refer to.
    for (std::size_t row = 0; row < ControlTable.size(); ++row) {
        if (row > 0)
            json += u',';
        json += ControlJson(ControlId::AtRow(row));
    }
    return json + u"]}";
}

}  // namespace window
