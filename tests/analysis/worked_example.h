// The panel's tables for the worked example as tests/analysis/worked_example.tsv writes them by
// hand: read by the core's test here, and by the module's and the page's tests.
#pragma once

#include "case_tables/worked_example.h"
#include "tests/cases.h"

#include <string>
#include <string_view>
#include <vector>

namespace expected {

using TextRows = std::vector<std::vector<std::u16string>>;

// The rows of the table `name` ("parts", "parts.caption", "idealSummary", …), in UTF-16,
// each without the table's name.
inline TextRows WorkedPanel(std::string_view name) {
    TextRows rows;
    for (const cases::Fields& f : cases::Rows(cases::text::worked_example, 0)) {
        if (f[0] != name)
            continue;
        std::vector<std::u16string> row;
        for (std::size_t i = 1; i < f.size(); ++i)
            row.push_back(cases::Utf16(f[i]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A caption, a head or a summary: the one line of that name.
inline std::vector<std::u16string> WorkedPanelLine(std::string_view name) {
    const TextRows rows = WorkedPanel(name);
    return rows.size() == 1 ? rows[0] : std::vector<std::u16string>{};
}

}  // namespace expected
