// CapacitorSuggestion on arbitrary UTF-16 texts: a message only for a missing, zero or badly
// written fo; in a band C1 is "100E-xx" and C2 "120E-xx" with the same exponent, a decade of
// 1E-5 … 1E-11 F; out of every band both labels get the same text, without a digit.
#include "tests/fuzz/fuzz_support.h"

#include <algorithm>
#include <regex>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string fo = fuzz::Utf16(data, size);
    const auto answer = design::CapacitorSuggestion(fo);
    const bool valid = design::NumberCheck(fo, true) == design::CheckOutcome::Valid;
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        fuzz::Require(!message->text.empty(), "a message is not empty", fo);
        fuzz::Require(!valid, "a message only for an fo that fails its checks", fo);
        return 0;
    }
    fuzz::Require(valid, "texts only for an fo that passes its checks", fo);
    const auto& c = std::get<design::CapacitorTexts>(answer);
    if (!(design::ReadNumber(fo) > 0.5)) {
        fuzz::Require(c.c1 == c.c2 && !c.c1.empty(), "one text for both labels out of band", fo);
        fuzz::Require(std::none_of(c.c1.begin(), c.c1.end(),
                                   [](char16_t ch) { return ch >= u'0' && ch <= u'9'; }),
                      "no digit in the text out of band", c.c1);
        return 0;
    }
    static const std::regex decade(R"(^100E-(0[7-9]|1[0-3])$)");
    fuzz::Require(fuzz::MatchesPattern(c.c1, design::DisplayPattern::Capacitor, u'.') &&
                      std::regex_match(fuzz::Narrow(c.c1), decade),
                  "C1 is a decade from 1E-5 to 1E-11", c.c1);
    fuzz::Require(fuzz::MatchesPattern(c.c2, design::DisplayPattern::Capacitor, u'.') &&
                      c.c2 == u"120" + c.c1.substr(3),
                  "C2 is 1.2·C1", c.c2);
    return 0;
}
