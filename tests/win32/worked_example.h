// The worked example as the Windows tests and the screenshot driver type it: A, B, fo, C1 and
// C2 into their entry boxes.
#pragma once

#include <array>

#include "window/control_table.h"

namespace wine {

// The entry boxes in the order of the design: A, B, fo, C1, C2.
inline constexpr std::array<window::ControlId, 5> Entries = {
    window::Id("Text1"), window::Id("Text2"), window::Id("Text3"), window::Id("Text4"),
    window::Id("Text5")};
inline constexpr std::array<const wchar_t*, 5> WorkedExample = {L"20", L"100", L"1000", L"1E-8",
                                                                L"1E-8"};

}  // namespace wine
