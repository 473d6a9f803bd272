// The domain's checks on what Calcola computed, and the texts of the note and the advice.
#include "analysis/limits.h"

#include "analysis/readable.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace analysis {
namespace {

// Indexed by the digit. The superscripts 1, 2 and 3 have code points away from the others, so a
// digit can't simply be added to a base character.
constexpr std::u16string_view Superscripts[] = {u"\u2070", u"\u00b9", u"\u00b2", u"\u00b3",
                                                u"\u2074", u"\u2075", u"\u2076", u"\u2077",
                                                u"\u2078", u"\u2079"};

std::u16string Superscript(int n) {
    // The sign is written first and the digits come from the absolute value, so −12 gives "⁻¹²".
    std::u16string text = n < 0 ? u"\u207b" : u"";
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n < 0 ? -n : n).ptr;
    for (const char* d = digits; d != end; ++d)
        text += Superscripts[*d - '0'];
    return text;
}

// NaN fails both comparisons and infinity the upper one, so neither counts as within the limits.
bool Within(double value) { return value >= MinPart && value <= MaxPart; }

// "R1", "R1 e R3", "R1, R2 e R3".
std::u16string Names(const std::vector<std::u16string_view>& names) {
    std::u16string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? u" e " : u", ";
        text += names[i];
    }
    return text;
}

std::u16string FrequencyOf(double hertz, char16_t separator) {
    // Zero, negative, non-finite and extreme frequencies fall through to ShortNumber, as the note
    // must also be able to quote an fo that is far out of range.
    if (hertz >= 1e-15 && hertz < 1e15)
        return FrequencyText(hertz, separator);
    return ShortNumber(hertz, separator) + u" Hz";
}

}  // namespace

std::u16string ShortNumber(double value, char16_t separator) {
    // Must come first: further down, the logarithm is converted to int, which has no defined
    // result for infinity or NaN.
    if (!std::isfinite(value))
        return u"n.d.";
    const double magnitude = std::abs(value);
    // Zero has to leave here as well, since its logarithm is minus infinity.
    if (magnitude == 0 || (magnitude >= 0.01 && magnitude < 9999.5))
        return SignificantText(value, 3, separator);
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    double mantissa = std::round(magnitude / std::pow(10.0, exponent) * 100) / 100;
    // Rounding to two decimals can carry the mantissa up to 10. For 99999 the exponent is 4 and
    // 9,9999 rounds to 10,00, which becomes 1 with exponent 5, written "10⁵".
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    std::u16string text = value < 0 ? u"\u2212" : u"";
    // The exact comparison works because the mantissa has just been rounded: 1,004 has become
    // exactly 1 and is left out.
    if (mantissa != 1)
        text += SignificantText(mantissa, 3, separator) + u" \u00d7 ";
    return text + u"10" + Superscript(exponent);
}

bool R2Negligible(const Parts& p) {
    // With R1 = 1 kΩ, R2 is negligible above 1 GΩ. An infinite, zero or negative R2 gives false,
    // so OutsideNote treats it like the other parts and names it if it is the first one out.
    return std::isfinite(p.R2) && p.R2 > 0 && p.R1 > 0 && 1 / p.R2 < 1e-6 / p.R1;
}

std::optional<std::u16string> OutsideNote(double fo, double Q, const Parts& p,
                                          char16_t separator) {
    // The capacitors first, as typed; then the resistors. Only the first part out is named.
    const bool open = R2Negligible(p);
    const double values[] = {p.C1, p.C2, p.R1, p.R2, p.R3};
    constexpr std::u16string_view names[] = {u"C1", u"C2", u"R1", u"R2", u"R3"};
    constexpr std::u16string_view units[] = {u"F", u"F", u"\u03a9", u"\u03a9", u"\u03a9"};
    std::u16string part;
    // Stops at the first part out of range. Index 3 is R2 in this order, while in Advice it is
    // index 1.
    for (int i = 0; i < 5 && part.empty(); ++i) {
        if (!Within(values[i]) && !(i == 3 && open))
            part = u", " + std::u16string(names[i]) + u' ' + ShortNumber(values[i], separator) +
                   u' ' + std::u16string(units[i]);
    }
    // Written as conditions to be met, so that a NaN in fo or Q fails them and leads to the note.
    if (fo >= MinFo && fo <= MaxFo && Q > 0 && Q <= MaxQ && part.empty())
        return std::nullopt;
    return u"Analisi non disponibile: i valori escono dai limiti pratici (fo " +
           FrequencyOf(fo, separator) + u", Q " + ShortNumber(Q, separator) + part + u")";
}

std::vector<std::u16string> Advice(const Parts& p, double Q) {
    std::vector<std::u16string> advice;
    const bool open = R2Negligible(p);
    if (open)
        advice.push_back(u"R2 non necessaria (aperta): condurrebbe meno di un milionesimo di R1, "
                         u"il circuito \u00e8 analizzato senza.");
    std::vector<std::u16string_view> low, high;
    const double resistors[] = {p.R1, p.R2, p.R3};
    constexpr std::u16string_view names[] = {u"R1", u"R2", u"R3"};
    for (int i = 0; i < 3; ++i) {
        // An open R2 already has its own line; its very large value would otherwise list it again
        // among the high resistors.
        if (i == 1 && open)
            continue;
        // Both limits are strict: exactly 1 kΩ or 1 MΩ draws no advice. A resistor can be in only
        // one of the two lists, and each list becomes a single line naming all its members.
        if (resistors[i] < 1e3)
            low.push_back(names[i]);
        else if (resistors[i] > 1e6)
            high.push_back(names[i]);
    }
    if (!low.empty())
        advice.push_back(Names(low) + u" sotto 1 k\u03a9: l\u2019operazionale deve fornire "
                                      u"correnti alte e l\u2019ingresso del filtro carica la "
                                      u"sorgente.");
    if (!high.empty())
        advice.push_back(Names(high) + u" sopra 1 M\u03a9: correnti di polarizzazione, rumore "
                                       u"e disturbi captati pesano sul risultato.");
    if (Q > 20)
        advice.push_back(u"Q sopra 20: fo e B diventano molto sensibili alle tolleranze dei "
                         u"componenti.");
    std::vector<std::u16string_view> small;
    // Strict again, so a capacitor of exactly 100 pF isn't mentioned.
    if (p.C1 < 100e-12)
        small.push_back(u"C1");
    if (p.C2 < 100e-12)
        small.push_back(u"C2");
    if (!small.empty())
        advice.push_back(Names(small) + u" sotto 100 pF: le capacit\u00e0 parassite del "
                                        u"montaggio spostano fo e B.");
    return advice;
}

}  // namespace analysis
