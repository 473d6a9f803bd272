// A table as texts, what a front-end places cell by cell.
#pragma once

#include <string>
#include <vector>

namespace analysis {

// Its caption, its column heads, rows whose first cell heads the row, and a note under it on
// how its figures are found (empty when it needs none).
struct TextTable {
    std::u16string caption;
    std::vector<std::u16string> head;
    std::vector<std::vector<std::u16string>> rows;
    std::u16string note;
};

}  // namespace analysis
