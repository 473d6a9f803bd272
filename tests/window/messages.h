// Form1's messages as tests/window/messages.tsv writes them by hand: each with the entries and
// the button that bring it up. The core's tests and every front-end's read this one table.
#pragma once

#include "case_tables/messages.h"
#include "tests/cases.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace expected {

struct MessageCase {
    std::string_view name;
    std::string_view button;  // Command1 or Command4
    std::array<std::string_view, 5> entries;  // A, B, fo, C1, C2: Text1 to Text5, UTF-8
    std::string_view text;  // UTF-8
};

inline const std::vector<MessageCase>& Messages() {
    static const std::vector<MessageCase> messages = [] {
        std::vector<MessageCase> rows;
        for (const cases::Fields& f : cases::Rows(cases::text::messages, 8))
            rows.push_back({f[0], f[1], {f[2], f[3], f[4], f[5], f[6]}, f[7]});
        return rows;
    }();
    return messages;
}

// The text of the case called `name`, for a test that brings the same message up otherwise.
inline std::string_view MessageOf(std::string_view name) {
    for (const MessageCase& c : Messages())
        if (c.name == name)
            return c.text;
    std::fprintf(stderr, "no message case \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

}  // namespace expected
