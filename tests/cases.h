// The hand-written tables of cases (tests/*/*.tsv) as the C++ tests read them: one case a
// line, its fields between tabs; lines that start with '#' and empty lines are notes. CMake
// builds each table into a header as one string (case_tables/<name>.h), so that a test under
// Wine or WASI reads it with no file access.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace cases {

using Fields = std::vector<std::string_view>;

// The table's cases, each with exactly `fields` fields (any number for 0); a line with any
// other count stops the test, since the table is what every expectation comes from.
inline std::vector<Fields> Rows(std::string_view text, std::size_t fields) {
    std::vector<Fields> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        Fields row;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            row.push_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (fields != 0 && row.size() != fields) {
            std::fprintf(stderr, "a case with %zu fields, not %zu: %.*s\n", row.size(), fields,
                         static_cast<int>(line.size()), line.data());
            std::abort();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

inline int Integer(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        std::fprintf(stderr, "not a whole number: %.*s\n", static_cast<int>(field.size()),
                     field.data());
        std::abort();
    }
    return value;
}

// "-" or a decimal number with a point, such as 8.25: 0 for "-".
inline double Number(std::string_view field) {
    if (field == "-")
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        std::fprintf(stderr, "not a number: %.*s\n", static_cast<int>(field.size()), field.data());
        std::abort();
    }
    return value;
}

// The tables are UTF-8; the core and the windows take UTF-16.
inline std::u16string Utf16(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (code < 0x10000) {
            text += static_cast<char16_t>(code);
        } else {
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return text;
}

}  // namespace cases
