// A table as texts, what a front-end places cell by cell.
#pragma once

#include <string>
#include <vector>

namespace analysis {

// Its caption, its column heads, and rows whose first cell heads the row.
struct TextTable {
    std::u16string caption;
    std::vector<std::u16string> head;
    std::vector<std::vector<std::u16string>> rows;
};

}  // namespace analysis
