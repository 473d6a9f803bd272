// Form1's 42 controls as tests/window/controls.tsv writes them by hand: the one golden of the
// places, captions, colours and fonts that the window tests of every front-end read, each
// scaling the places by its own rule.
#pragma once

#include "case_tables/controls.h"
#include "tests/cases.h"

#include <string_view>
#include <vector>

namespace expected {

struct PixelPlace {
    int x, y, width, height;
    bool operator==(const PixelPlace&) const = default;
};

struct Control {
    std::string_view name;
    std::string_view kind;  // label, entry, button or picture
    int left, top, width, height;  // layout units, 1/1440 inch
    std::string_view caption;  // UTF-8
    std::string_view back;  // "#RRGGBB", or "-" for the platform's own
    double points;  // 0: no caption's font
    bool bold;
    std::string_view align;  // left, centre or right
    std::string_view border;  // none, single or sunken

    // In whole device pixels at `dpi`, truncated, as the form was laid out: at 96 dpi the
    // units / 15.
    PixelPlace At(int dpi = 96) const {
        const auto pixels = [dpi](int units) { return units * dpi / 1440; };
        return {pixels(left), pixels(top), pixels(width), pixels(height)};
    }
};

// In tab order, the picture last: the order of the control table.
inline const std::vector<Control>& Controls() {
    static const std::vector<Control> controls = [] {
        std::vector<Control> rows;
        for (const cases::Fields& f : cases::Rows(cases::text::controls, 12))
            rows.push_back({f[0], f[1], cases::Integer(f[2]), cases::Integer(f[3]),
                            cases::Integer(f[4]), cases::Integer(f[5]), f[6], f[7],
                            cases::Number(f[8]), f[9] == "bold", f[10], f[11]});
        return rows;
    }();
    return controls;
}

}  // namespace expected
