// Each control of Form1 at 96 dpi, in client pixels: the table's units / 15, written out by
// hand so that a wrong row in the table or a wrong placement in a front-end both show. Read by
// the window tests of every front-end.
#pragma once

#include <array>
#include <string_view>

namespace expected {

struct ControlPlace {
    std::string_view name;
    int x, y, width, height;
};

inline constexpr std::array<ControlPlace, 42> ControlPlaces = {{
    {"Label1", 7, 7, 490, 22},
    {"Label2", 7, 35, 254, 14},
    {"Label3", 8, 56, 384, 16},
    {"Label4", 7, 80, 224, 14},
    {"Label5", 7, 126, 81, 18},
    {"Label6", 7, 104, 153, 16},
    {"Text1", 481, 42, 88, 19},
    {"Label7(0)", 457, 49, 21, 16},
    {"Label8(0)", 577, 48, 25, 17},
    {"Label7(1)", 457, 72, 21, 17},
    {"Label8(2)", 577, 72, 25, 17},
    {"Text3", 480, 105, 88, 19},
    {"Label7(2)", 450, 105, 25, 17},
    {"Label8(3)", 575, 100, 25, 17},
    {"Text4", 480, 135, 88, 19},
    {"Label8(4)", 450, 136, 25, 17},
    {"Label8(5)", 575, 135, 25, 17},
    {"Text5", 480, 168, 88, 19},
    {"Label8(6)", 450, 170, 27, 14},
    {"Label8(7)", 575, 168, 25, 17},
    {"Label9", 480, 200, 89, 17},
    {"Label8(8)", 450, 200, 27, 14},
    {"Label10", 480, 230, 89, 17},
    {"Label8(9)", 450, 232, 25, 17},
    {"Label11", 480, 260, 89, 17},
    {"Label8(10)", 455, 260, 17, 17},
    {"Label8(11)", 575, 200, 25, 17},
    {"Label8(12)", 575, 230, 25, 17},
    {"Label8(13)", 575, 260, 25, 17},
    {"Command1", 10, 350, 72, 20},
    {"Command2", 185, 350, 76, 20},
    {"Command3", 355, 350, 76, 20},
    {"Command4", 8, 380, 136, 17},
    {"Label14", 260, 380, 17, 17},
    {"Label13", 152, 380, 17, 17},
    {"Label12", 175, 380, 81, 18},
    {"Label16", 295, 380, 17, 17},
    {"Label17", 315, 380, 81, 18},
    {"Label18", 400, 380, 17, 17},
    {"Text2", 481, 72, 88, 19},
    {"Label23", 480, 330, 126, 22},
    {"Image1", 8, 152, 423, 191},
}};

}  // namespace expected
