// NumberCheck on arbitrary UTF-16 texts against the rule written out plainly: empty, exactly
// "0" with the zero test, a character outside the allowed set, or valid.
#include "tests/fuzz/fuzz_support.h"

namespace {

design::CheckOutcome Expected(std::u16string_view text, bool zeroTest) {
    if (text.empty())
        return design::CheckOutcome::Missing;
    if (zeroTest && text.size() == 1 && text[0] == u'0')
        return design::CheckOutcome::Zero;
    for (const char16_t c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && c != u'.' && c != u'e' && c != u'E' && c != u'-')
            return design::CheckOutcome::BadCharacter;
    }
    return design::CheckOutcome::Valid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::Utf16(data, size);
    fuzz::Require(design::NumberCheck(text, false) == Expected(text, false),
                  "NumberCheck without the zero test", text);
    fuzz::Require(design::NumberCheck(text, true) == Expected(text, true),
                  "NumberCheck with the zero test", text);
    return 0;
}
