// ResistorDesign on five arbitrary UTF-16 texts, split at line feeds (no single-line entry box
// holds one; the fifth text takes the rest). An odd last byte picks the decimal separator.
#include "tests/fuzz/fuzz_support.h"

#include <array>

// Turns one input into five fields and a separator, then holds the answer to one of two contracts.
// A message only has to carry text, and ends the run. Resistor texts demand that all five fields
// pass NumberCheck and that each text fits the pattern and is neither negative nor zero.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Size 0 fails the parity test first, so data[size - 1] is not evaluated; three bytes ending
    // in 0x01 give a comma, ending in 0x02 a point.
    const char16_t separator = size % 2 == 1 && (data[size - 1] & 1) ? u',' : u'.';
    const std::u16string input = fuzz::Utf16(data, size);
    const auto fields = fuzz::Fields<5>(input);

    const auto answer =
        design::ResistorDesign(fields[0], fields[1], fields[2], fields[3], fields[4], separator);
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        fuzz::Require(!message->text.empty(), "a message is not empty", input);
        return 0;
    }
    const bool zeroTest[] = {false, true, true, true, true};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        fuzz::Require(design::NumberCheck(fields[k], zeroTest[k]) == design::CheckOutcome::Valid,
                      "results only when every field passes its checks", fields[k]);
    }
    const auto& r = std::get<design::ResistorTexts>(answer);
    for (const std::u16string* text : {&r.r1, &r.r2, &r.r3}) {
        fuzz::Require(fuzz::MatchesPattern(*text, design::DisplayPattern::Resistor, separator),
                      "a resistor text has the display pattern", *text);
    }
    // Compared as text, so a tiny positive value that formats as zero fails too.
    const std::u16string zero = design::FormatScientific(0, design::DisplayPattern::Resistor, separator);
    for (const std::u16string* text : {&r.r1, &r.r2, &r.r3}) {
        fuzz::Require((*text)[0] != u'-', "no resistor is negative", *text);
        fuzz::Require(*text != zero, "no resistor is zero", *text);
    }
    return 0;
}
