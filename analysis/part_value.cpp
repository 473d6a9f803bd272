// ReadPartValue: one pass over the text, mantissa digits, the point or a letter that stands for
// it, an exponent, a prefix, a unit; the digits and the power of ten are handed to
// std::from_chars as one decimal number, so that "4k7" and "4.7E3" give the same double.
#include "analysis/part_value.h"

#include <charconv>
#include <cmath>
#include <string>

namespace analysis {
namespace {

bool Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The power of ten of a prefix letter, or nothing. "R" is the resistor's point without a
// prefix; a capacitor has none.
std::optional<int> PrefixPower(char16_t c, PartKind kind) {
    switch (c) {
    case u'p': return -12;
    case u'n': return -9;
    case u'u':
    case u'\u00B5':  // micro sign
    case u'\u03BC':  // Greek mu
        return -6;
    case u'm': return -3;
    case u'k': return 3;
    case u'M': return 6;
    case u'G': return 9;
    case u'R':
        if (kind == PartKind::Resistor)
            return 0;
        return std::nullopt;
    default: return std::nullopt;
    }
}

class Reader {
  public:
    explicit Reader(std::u16string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    char16_t Peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : u'\0';
    }
    void Skip(std::size_t count = 1) { at_ += count; }
    void SkipBlanks() {
        while (Peek() == u' ' || Peek() == u'\u00A0')
            Skip();
    }
    std::string Digits() {
        std::string digits;
        while (Digit(Peek())) {
            digits += static_cast<char>(Peek());
            Skip();
        }
        return digits;
    }
    bool Word(std::u16string_view word) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        Skip(word.size());
        return true;
    }

  private:
    std::u16string_view text_;
    std::size_t at_ = 0;
};

bool Unit(Reader& in, PartKind kind) {
    if (kind == PartKind::Capacitor)
        return in.Word(u"F");
    return in.Word(u"\u03A9") || in.Word(u"\u2126") || in.Word(u"ohm") || in.Word(u"Ohm");
}

}  // namespace

std::optional<double> ReadPartValue(std::u16string_view text, PartKind kind,
                                    char16_t decimalSeparator) {
    Reader in(text);
    in.SkipBlanks();
    const std::string whole = in.Digits();
    std::string fraction;
    std::optional<int> prefix;
    if (in.Peek() == u'.' || in.Peek() == decimalSeparator) {
        in.Skip();
        fraction = in.Digits();
    } else if (const auto letter = PrefixPower(in.Peek(), kind); letter && Digit(in.Peek(1))) {
        in.Skip();
        prefix = letter;
        fraction = in.Digits();
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    // An exponent only in the decimal form; its digits are capped, the value decides.
    long exponent = 0;
    if (!prefix && (in.Peek() == u'e' || in.Peek() == u'E') &&
        (Digit(in.Peek(1)) || ((in.Peek(1) == u'-' || in.Peek(1) == u'+') && Digit(in.Peek(2))))) {
        in.Skip();
        const bool negative = in.Peek() == u'-';
        if (in.Peek() == u'-' || in.Peek() == u'+')
            in.Skip();
        for (const char d : in.Digits())
            exponent = std::min(exponent * 10 + (d - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    in.SkipBlanks();
    if (!prefix) {
        if (const auto letter = PrefixPower(in.Peek(), kind)) {
            // "m" before nothing, a blank or the unit is milli; "M" mega.
            in.Skip();
            prefix = letter;
        }
    }
    in.SkipBlanks();
    Unit(in, kind);
    in.SkipBlanks();
    if (!in.AtEnd())
        return std::nullopt;

    const std::string number = (whole.empty() ? "0" : whole) + "." + fraction + "e" +
                               std::to_string(exponent + prefix.value_or(0));
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    if (!(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::u16string PartValueHint(std::u16string_view part, PartKind kind, char16_t decimalSeparator) {
    const std::u16string point(1, decimalSeparator);
    std::u16string hint(part);
    if (kind == PartKind::Resistor)
        hint += u": scrivi un valore sopra zero, come 4k7, 4" + point + u"7 kΩ o 4.7E3";
    else
        hint += u": scrivi un valore sopra zero, come 4n7, 4" + point + u"7 nF o 4.7E-9";
    return hint;
}

}  // namespace analysis
