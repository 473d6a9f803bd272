// The window's 42 controls as data, with no toolkit: one row per control, in tab order, read
// by each front-end's Form1. Rectangles are in layout units (1/1440 inch, 15 to a pixel at
// 96 dpi).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace window {

// The window's caption, which message boxes show too.
inline constexpr const char16_t* Title = u"Passa Banda";

enum class Kind { Label, EntryBox, Button, Picture };
enum class Back { Default, Form, White, LightGrey, Blue, Pink };

struct Rgb {
    int red, green, blue;
};

// The window's own colour, which most labels share.
inline constexpr Rgb FormColour{192, 192, 255};

// A back colour as RGB; Default, the platform's own, has none and gives the form colour, which
// is what a label without a colour of its own shows.
constexpr Rgb Colour(Back back) {
    switch (back) {
    case Back::White: return {255, 255, 255};
    case Back::LightGrey: return {224, 224, 224};
    case Back::Blue: return {0, 0, 255};
    case Back::Pink: return {255, 128, 255};
    case Back::Form:
    case Back::Default: break;
    }
    return FormColour;
}
enum class Align { Left, Centre, Right };
enum class Border { None, Single, Sunken };

struct LayoutRect {
    int left, top, width, height;
};

struct FontSpec {
    double points;
    bool bold;
};

struct Control {
    const char* name;
    Kind kind;
    LayoutRect rect;
    const char16_t* caption;
    Back back;
    FontSpec font;
    Align align;
    Border border;
};

extern const std::array<Control, 42> ControlTable;

// The row of the control called `name`; every name stands in the table once.
std::size_t IndexOf(std::string_view name);

// What a screen reader announces for the entry boxes, the result labels and the buttons.
struct AccessibleText {
    const char* name;  // the control's
    const char16_t* accessibleName;  // a result's while it is empty
    const char16_t* description;
    bool result;  // a result label, whose caption is announced as its value
    const char* label;  // the caption label beside the control, which labels it; null for buttons
    const char16_t* valueName;  // a result's name while it shows a caption, which %1 stands for
};

extern const std::array<AccessibleText, 14> AccessibleTexts;

// The window's client area and its place on the screen.
constexpr LayoutRect FormRect{1935, 1245, 9240, 6060};

// Layout units to pixels at 96 dpi, by integer division as the layout was drawn.
constexpr int Pixels(int layoutUnits) { return layoutUnits / 15; }

}  // namespace window
