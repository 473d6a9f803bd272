// The controls of Form1 in tab order; the picture, which takes no focus, last.
// Label1 to Label4 are wider than drawn (7104, 3624, 5544 and 3288) so that their captions stay
// on one line in the bitmap "MS Sans Serif", bolder under Wine, and in Liberation Sans.
#include "window/control_table.h"

namespace window {

const std::array<Control, 42> ControlTable = {{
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
    {"Label8(11)", Kind::Label, {8625, 3000, 375, 255}, u"[Ω]", Back::Form, {9, true}, Align::Centre, Border::None},
    {"Label8(12)", Kind::Label, {8625, 3450, 375, 255}, u"[Ω]", Back::Form, {9, true}, Align::Centre, Border::None},
    {"Label8(13)", Kind::Label, {8625, 3900, 375, 255}, u"[Ω]", Back::Form, {9, true}, Align::Centre, Border::None},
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

std::size_t IndexOf(std::string_view name) {
    std::size_t index = 0;
    while (index < ControlTable.size() && ControlTable[index].name != name)
        ++index;
    return index;
}

const std::array<AccessibleText, 14> AccessibleTexts = {{
    {"Text1", u"A, guadagno a fo, in dB", u"Guadagno a centro banda A in decibel, per esempio 20", false, "Label7(0)", nullptr},
    {"Text2", u"B, larghezza di banda a -3 dB, in Hz", u"Larghezza di banda B fra i punti a -3 dB, in hertz", false, "Label7(1)", nullptr},
    {"Text3", u"fo, frequenza di centro banda, in Hz", u"Frequenza di centro banda fo in hertz, per esempio 1000", false, "Label7(2)", nullptr},
    {"Text4", u"C1, condensatore C1, in F", u"Capacità di C1 in farad, per esempio 1E-8", false, "Label8(4)", nullptr},
    {"Text5", u"C2, condensatore C2, in F", u"Capacità di C2 in farad, per esempio 1E-8", false, "Label8(6)", nullptr},
    {"Label9", u"R1, resistenza R1, in ohm", u"Risultato di Calcola: resistenza R1 in ohm", true, "Label8(8)", u"R1: %1 ohm"},
    {"Label10", u"R2, resistenza R2, in ohm", u"Risultato di Calcola: resistenza R2 in ohm", true, "Label8(9)", u"R2: %1 ohm"},
    {"Label11", u"R3, resistenza R3, in ohm", u"Risultato di Calcola: resistenza R3 in ohm", true, "Label8(10)", u"R3: %1 ohm"},
    {"Label12", u"C1 suggerito, in F", u"Risultato di Dimensiona C1 e C2: capacità suggerita per C1 in farad", true, "Label13", u"C1 suggerito: %1 farad"},
    {"Label17", u"C2 suggerito, in F", u"Risultato di Dimensiona C1 e C2: capacità suggerita per C2 in farad", true, "Label16", u"C2 suggerito: %1 farad"},
    {"Command1", u"Calcola", u"Calcola R1, R2 e R3 da A, B, fo, C1 e C2", false, nullptr, nullptr},
    {"Command2", u"Azzera", u"Svuota i cinque campi dei dati e i risultati R1, R2 e R3", false, nullptr, nullptr},
    {"Command3", u"Esci", u"Chiude il programma", false, nullptr, nullptr},
    {"Command4", u"Dimensiona C1 e C2", u"Suggerisce C1 e C2 dalla sola frequenza di centro banda fo", false, nullptr, nullptr},
}};

}  // namespace window
