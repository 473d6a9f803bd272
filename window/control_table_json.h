// The control table as one JSON document, the page's whole description of the window: its
// title and client area, the entry boxes, and each of the 42 controls in tab order with its
// place, colours, font, alignment, border, caption and what a screen reader is told. The
// table's enumerations cross by the names below, never by their numbers.
#pragma once

#include <string>
#include <string_view>

#include "window/control_table.h"
#include "window/json_string.h"

namespace window {

constexpr std::u16string_view Name(Kind kind) {
    switch (kind) {
    case Kind::Label: return u"label";
    case Kind::EntryBox: return u"entry";
    case Kind::Button: return u"button";
    case Kind::Picture: return u"picture";
    }
    return {};
}

constexpr std::u16string_view Name(Align align) {
    switch (align) {
    case Align::Left: return u"left";
    case Align::Centre: return u"centre";
    case Align::Right: return u"right";
    }
    return {};
}

constexpr std::u16string_view Name(Border border) {
    switch (border) {
    case Border::None: return u"none";
    case Border::Single: return u"single";
    case Border::Sunken: return u"sunken";
    }
    return {};
}

constexpr std::u16string_view Name(Face face) {
    switch (face) {
    case Face::SansSerif: return u"sansSerif";
    case Face::WithOmega: return u"withOmega";
    }
    return {};
}

// The document, UTF-16, on one line:
//   {"title": text, "formRect": rect, "formColour": 0xRRGGBB, "entryBoxes": [row of Text1 …
//    Text5], "controls": [control, …]}
// rect:    {"left", "top", "width", "height"}, layout units (1/1440 inch)
// control: {"row": its place in tab order, "name": "Text1", "kind", "tabStop": bool, "rect",
//           "caption", "back": 0xRRGGBB or null for the platform's own colour,
//           "font": {"points", "bold", "face"}, "align", "border", "accessible": null or
//           {"name", "description", "label": row of its caption label or null,
//            "result": null or {"symbol", "unit"}}}
std::u16string ControlTableJson();

}  // namespace window
