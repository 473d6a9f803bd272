// The worked example as the Windows tests and the screenshot driver type it: A, B, fo, C1 and
// C2 into their entry boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "window/control_table.h"

namespace wine {

// The row of a control named at run time, as the tests' tables name them; a name that is not
// in the table ends the test program.
inline std::size_t RowOf(std::string_view name) {
    for (std::size_t row = 0; row < window::ControlTable.size(); ++row)
        if (window::ControlTable[row].name == name) return row;
    std::abort();
}

// The entry boxes in the order of the design: A, B, fo, C1, C2.
inline constexpr std::array<const char*, 5> Entries = {"Text1", "Text2", "Text3", "Text4", "Text5"};
inline constexpr std::array<const wchar_t*, 5> WorkedExample = {L"20", L"100", L"1000", L"1E-8",
                                                                L"1E-8"};

}  // namespace wine
