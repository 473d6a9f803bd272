// The window's 42 controls as data, with no toolkit: one row per control, in tab order, read
// by each front-end's Form1. Rectangles are in layout units (1/1440 inch, 15 to a pixel at
// 96 dpi). A control is named by Id("Text1"), which the compiler checks against the table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace window {

// The window's caption, which message boxes show too.
inline constexpr const char16_t* Title = u"Passa Banda";

enum class Kind { Label, EntryBox, Button, Picture };

// Entry boxes and buttons take the focus, in the table's order; labels and the picture do not.
constexpr bool TabStop(Kind kind) { return kind == Kind::EntryBox || kind == Kind::Button; }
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

// The face of a control's text: the window's sans serif, or, for the resistance units "[Ω]",
// a face that has the omega, which each front-end picks.
enum class Face { SansSerif, WithOmega };

struct FontStyle {
    double points;
    bool bold;
    Face face = Face::SansSerif;
};

struct Control {
    std::string_view name;
    Kind kind;
    LayoutRect rect;
    const char16_t* caption;
    Back back;
    FontStyle font;
    Align align;
    Border border;
};

// In tab order; the picture, which takes no focus, last. Label1 to Label4 are wider than drawn
// (7104, 3624, 5544 and 3288) so that their captions stay on one line in the bitmap
// "MS Sans Serif", bolder under Wine, and in Liberation Sans.
inline constexpr std::array<Control, 42> ControlTable = {{
    {"Label1", Kind::Label, {108, 108, 7350, 336}, u"Filtro passa banda del secondo ordine a retroazione negativa", Back::Form, {12, true}, Align::Left, Border::None},
    {"Label2", Kind::Label, {108, 528, 3810, 216}, u"Dati: A; B; fo; C1; C2     Calcola: R1; R2; R3", Back::Form, {8.25, true}, Align::Left, Border::None},
    {"Label3", Kind::Label, {120, 840, 5760, 252}, u"A= amplificazione a frequenza di centrobanda fo espressa in dB ( max 40 dB )", Back::Form, {8.25, false}, Align::Left, Border::None},
    {"Label4", Kind::Label, {108, 1200, 3360, 216}, u"B= larghezza di banda a -3dB espressa in Hz", Back::Form, {8.25, false}, Align::Left, Border::None},
    {"Label5", Kind::Label, {108, 1896, 1224, 276}, u"C1, C2 in Farad", Back::Form, {8.25, false}, Align::Left, Border::None},
    {"Label6", Kind::Label, {108, 1572, 2304, 240}, u"fo = frequenza di centro banda", Back::Form, {8.25, false}, Align::Left, Border::None},
    {"Text1", Kind::EntryBox, {7215, 630, 1332, 288}, u"", Back::Default, {8.25, true}, Align::Right, Border::Single},
    {"Label7(0)", Kind::Label, {6855, 735, 315, 240}, u"A", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(0)", Kind::Label, {8655, 720, 375, 255}, u"[dB]", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label7(1)", Kind::Label, {6855, 1080, 315, 255}, u"B", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(2)", Kind::Label, {8655, 1080, 375, 255}, u"[Hz]", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Text3", Kind::EntryBox, {7200, 1575, 1332, 288}, u"", Back::Default, {8.25, true}, Align::Right, Border::Single},
    {"Label7(2)", Kind::Label, {6750, 1575, 375, 255}, u"fo", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(3)", Kind::Label, {8625, 1500, 375, 255}, u"[Hz]", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Text4", Kind::EntryBox, {7200, 2025, 1332, 288}, u"", Back::Default, {8.25, true}, Align::Right, Border::Single},
    {"Label8(4)", Kind::Label, {6750, 2040, 375, 255}, u"C1", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(5)", Kind::Label, {8625, 2025, 375, 255}, u"[F]", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Text5", Kind::EntryBox, {7200, 2520, 1332, 288}, u"", Back::Default, {8.25, true}, Align::Right, Border::Single},
    {"Label8(6)", Kind::Label, {6750, 2550, 405, 210}, u"C2", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(7)", Kind::Label, {8625, 2520, 375, 255}, u"[F]", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label9", Kind::Label, {7200, 3000, 1335, 255}, u"", Back::White, {8.25, true}, Align::Right, Border::Single},
    {"Label8(8)", Kind::Label, {6750, 3000, 405, 210}, u"R1", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label10", Kind::Label, {7200, 3450, 1335, 255}, u"", Back::White, {8.25, true}, Align::Right, Border::Single},
    {"Label8(9)", Kind::Label, {6750, 3480, 375, 255}, u"R2", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label11", Kind::Label, {7200, 3900, 1335, 255}, u"", Back::White, {8.25, true}, Align::Right, Border::Single},
    {"Label8(10)", Kind::Label, {6825, 3900, 255, 255}, u"R3", Back::Form, {8.25, true}, Align::Centre, Border::None},
    {"Label8(11)", Kind::Label, {8625, 3000, 375, 255}, u"[Ω]", Back::Form, {9, true, Face::WithOmega}, Align::Centre, Border::None},
    {"Label8(12)", Kind::Label, {8625, 3450, 375, 255}, u"[Ω]", Back::Form, {9, true, Face::WithOmega}, Align::Centre, Border::None},
    {"Label8(13)", Kind::Label, {8625, 3900, 375, 255}, u"[Ω]", Back::Form, {9, true, Face::WithOmega}, Align::Centre, Border::None},
    {"Command1", Kind::Button, {150, 5250, 1092, 312}, u"Calcola", Back::Default, {8.25, true}, Align::Centre, Border::None},
    {"Command2", Kind::Button, {2775, 5250, 1152, 312}, u"Azzera", Back::Default, {8.25, true}, Align::Centre, Border::None},
    {"Command3", Kind::Button, {5325, 5250, 1152, 312}, u"Esci", Back::LightGrey, {8.25, true}, Align::Centre, Border::None},
    {"Command4", Kind::Button, {120, 5700, 2052, 264}, u"Dimensiona C1 e C2", Back::Blue, {8.25, true}, Align::Centre, Border::None},
    {"Label14", Kind::Label, {3900, 5700, 255, 255}, u"[F]", Back::Form, {8.25, true}, Align::Left, Border::None},
    {"Label13", Kind::Label, {2280, 5700, 255, 255}, u"C1", Back::Form, {8.25, true}, Align::Left, Border::None},
    {"Label12", Kind::Label, {2625, 5700, 1215, 270}, u"", Back::White, {8.25, true}, Align::Right, Border::Single},
    {"Label16", Kind::Label, {4425, 5700, 255, 255}, u"C2", Back::Form, {8.25, true}, Align::Left, Border::None},
    {"Label17", Kind::Label, {4725, 5700, 1215, 270}, u"", Back::White, {8.25, true}, Align::Right, Border::Single},
    {"Label18", Kind::Label, {6000, 5700, 255, 255}, u"[F]", Back::Form, {8.25, true}, Align::Left, Border::None},
    {"Text2", Kind::EntryBox, {7215, 1080, 1332, 288}, u"", Back::Default, {8.25, true}, Align::Right, Border::Single},
    {"Label23", Kind::Label, {7200, 4950, 1890, 330}, u"Guida: file README", Back::Pink, {8.25, true}, Align::Left, Border::Single},
    {"Image1", Kind::Picture, {120, 2280, 6345, 2865}, u"", Back::Default, {0, false}, Align::Left, Border::Sunken},
}};

// A control of the table, by its row; made only by Id, so that every one names a real row.
class ControlId {
public:
    constexpr std::size_t Row() const { return row_; }
    constexpr const Control& operator*() const { return ControlTable[row_]; }
    constexpr const Control* operator->() const { return &ControlTable[row_]; }
    constexpr bool operator==(const ControlId&) const = default;

    // Every control, in the table's order.
    static constexpr ControlId AtRow(std::size_t row) { return ControlId(row); }

private:
    constexpr explicit ControlId(std::size_t row) : row_(row) {}
    friend consteval ControlId Id(std::string_view name);
    std::size_t row_;
};

// The control called `name`. A name that is not in the table does not compile.
consteval ControlId Id(std::string_view name) {
    for (std::size_t row = 0; row < ControlTable.size(); ++row)
        if (ControlTable[row].name == name)
            return ControlId(row);
    throw "no control of that name in the table";
}

// The window's client area and its place on the screen.
inline constexpr LayoutRect FormRect{1935, 1245, 9240, 6060};

// Layout units to device pixels at `dpi` dots per inch, truncated toward zero: at 96 dpi the
// units / 15.
constexpr int Pixels(int layoutUnits, int dpi = 96) {
    return static_cast<int>(static_cast<long long>(layoutUnits) * dpi / 1440);
}

struct PixelRect {
    int left, top, width, height;
    constexpr bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect Pixels(LayoutRect rect, int dpi = 96) {
    return {Pixels(rect.left, dpi), Pixels(rect.top, dpi), Pixels(rect.width, dpi),
            Pixels(rect.height, dpi)};
}

// A window's rectangle where it fits the screen's free area; else moved left and up just
// enough to lie inside, but never past the area's top-left corner.
constexpr PixelRect OnScreen(PixelRect window, PixelRect area) {
    const auto fit = [](int place, int size, int start, int room) {
        return std::max(start, std::min(place, start + room - size));
    };
    window.left = fit(window.left, window.width, area.left, area.width);
    window.top = fit(window.top, window.height, area.top, area.height);
    return window;
}

// What a screen reader announces for the entry boxes, the result labels, the buttons and the
// picture.
struct AccessibleText {
    // How a result names itself while it shows a caption: "R1: 159.15E+02 ohm".
    struct Value {
        const char16_t* symbol = nullptr;  // null for controls that are not results
        const char16_t* unit = nullptr;
    };
    ControlId control;
    const char16_t* name;  // a result's while it is empty
    const char16_t* description;
    std::optional<ControlId> label;  // the caption label beside the control, which labels it
    Value value;

    constexpr bool Result() const { return value.symbol != nullptr; }
};

inline constexpr std::array<AccessibleText, 15> AccessibleTexts = {{
    {Id("Text1"), u"A, guadagno a fo, in dB", u"Guadagno a centro banda A in decibel, massimo 40 dB, per esempio 20", Id("Label7(0)"), {}},
    {Id("Text2"), u"B, larghezza di banda a -3 dB, in Hz", u"Larghezza di banda B fra i punti a -3 dB, in hertz", Id("Label7(1)"), {}},
    {Id("Text3"), u"fo, frequenza di centro banda, in Hz", u"Frequenza di centro banda fo in hertz, per esempio 1000", Id("Label7(2)"), {}},
    {Id("Text4"), u"C1, condensatore C1, in F", u"Capacità di C1 in farad, per esempio 1E-8", Id("Label8(4)"), {}},
    {Id("Text5"), u"C2, condensatore C2, in F", u"Capacità di C2 in farad, per esempio 1E-8", Id("Label8(6)"), {}},
    {Id("Label9"), u"R1, resistenza R1, in ohm", u"Risultato di Calcola: resistenza R1 in ohm", Id("Label8(8)"), {u"R1", u"ohm"}},
    {Id("Label10"), u"R2, resistenza R2, in ohm", u"Risultato di Calcola: resistenza R2 in ohm", Id("Label8(9)"), {u"R2", u"ohm"}},
    {Id("Label11"), u"R3, resistenza R3, in ohm", u"Risultato di Calcola: resistenza R3 in ohm", Id("Label8(10)"), {u"R3", u"ohm"}},
    {Id("Label12"), u"C1 suggerito, in F", u"Risultato di Dimensiona C1 e C2: capacità suggerita per C1 in farad", Id("Label13"), {u"C1 suggerito", u"farad"}},
    {Id("Label17"), u"C2 suggerito, in F", u"Risultato di Dimensiona C1 e C2: capacità suggerita per C2 in farad", Id("Label16"), {u"C2 suggerito", u"farad"}},
    {Id("Command1"), u"Calcola", u"Calcola R1, R2 e R3 da A, B, fo, C1 e C2", std::nullopt, {}},
    {Id("Command2"), u"Azzera", u"Svuota i cinque campi dei dati e i risultati R1, R2 e R3", std::nullopt, {}},
    {Id("Command3"), u"Esci", u"Chiude il programma", std::nullopt, {}},
    {Id("Command4"), u"Dimensiona C1 e C2", u"Suggerisce C1 e C2 dalla sola frequenza di centro banda fo", std::nullopt, {}},
    {Id("Image1"), u"Schema del filtro", u"Schema del circuito: Vi entra in R1 fino al nodo d'ingresso; dal nodo R2 va a massa, C1 all'uscita Vo e C2 all'ingresso invertente dell'operazionale; R3 va dall'ingresso invertente a Vo; l'ingresso non invertente è a massa.", std::nullopt, {}},
}};

// The row of AccessibleTexts for a control, or null when it has none.
constexpr const AccessibleText* AccessibleTextOf(ControlId control) {
    for (const AccessibleText& row : AccessibleTexts)
        if (row.control == control)
            return &row;
    return nullptr;
}

// A control's accessible name: a result that shows `caption` names its symbol, the caption
// and, for a number, its unit ("C1 suggerito: fuori banda"); otherwise the row's name.
std::u16string AccessibleName(const AccessibleText& row, std::u16string_view caption);

}  // namespace window
