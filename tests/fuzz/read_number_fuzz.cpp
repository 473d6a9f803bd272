// ReadNumber on arbitrary UTF-16 texts, bit for bit against a slow reader: the leading number
// taken out by hand and handed to strtod under the "C" locale.
#include "tests/fuzz/fuzz_support.h"

#include <bit>
#include <clocale>

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// An optional "-", digits with at most one ".", then "e" or "E", an optional "-" and at least
// one digit, or no exponent at all; no digit before the exponent reads +0.
double SlowRead(std::u16string_view text) {
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-')
        number.push_back(text[i++]);
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digit = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(static_cast<char>(text[i]));
    }
    if (!digit)
        return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == u'-')
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            for (; i < j; ++i)
                number.push_back(static_cast<char>(text[i]));
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_NUMERIC, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::Utf16(data, size);
    fuzz::Require(std::bit_cast<std::uint64_t>(design::ReadNumber(text)) ==
                      std::bit_cast<std::uint64_t>(SlowRead(text)),
                  "ReadNumber against strtod", text);
    return 0;
}
