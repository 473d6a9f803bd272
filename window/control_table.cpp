// A result's accessible name, composed from its caption.
#include "window/control_table.h"

namespace window {

std::u16string AccessibleName(const AccessibleText& row, std::u16string_view caption) {
    if (!row.Result() || caption.empty())
        return row.name;
    std::u16string name = row.value.symbol;
    name.append(u": ").append(caption);
    // A number has its unit; a word ("fuori banda") has none.
    if (caption.front() >= u'0' && caption.front() <= u'9')
        name.append(u" ").append(row.value.unit);
    return name;
}

}  // namespace window
