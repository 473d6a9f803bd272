// Calcola: the five entry texts are checked in field order, read, and turned into R1, R2, R3
// of the multiple-feedback band-pass, H(s) = −(s/(R1·C1)) / (s² + s·(C1+C2)/(R3·C1·C2)
// + (1/R1 + 1/R2)/(R3·C1·C2)), for centre gain Av, centre frequency fo and bandwidth B.
#include "design/design.h"
#include "design/messages.h"

#include <cmath>
#include <utility>

namespace design {
namespace {

// Calcola's π, to ten digits, not the double nearest π (analysis::Pi): every resistor, and so
// every result text, is computed with this value and keeps the digits it has always given.
constexpr double CalcolaPi = 3.141592654;

struct Field {
    std::u16string_view text;
    bool zeroTest;
    std::u16string_view missing;
    std::u16string_view zero;
    std::u16string_view badCharacterField;  // how the bad-character message names it
};

constexpr std::u16string_view ZeroB = u"La larghezza di banda B non può essere 0!";
constexpr std::u16string_view ZeroC1 = u"C1 non può essere 0!";
constexpr std::u16string_view ZeroC2 = u"C2 non può essere 0!";
constexpr std::u16string_view NegativeR2 =
    u"Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe";
constexpr std::u16string_view NegativeB = u"La larghezza di banda B non può essere negativa!";
constexpr std::u16string_view NegativeFo = u"La frequenza di centro banda non può essere negativa!";
constexpr std::u16string_view NegativeC1 = u"C1 non può essere negativo!";
constexpr std::u16string_view NegativeC2 = u"C2 non può essere negativo!";
constexpr std::u16string_view InfiniteR2 =
    u"Con questi valori di C1 e C2, R2 risulta infinita. Devi cambiare C1 o C2 o entrambe";
constexpr std::u16string_view OutOfRange =
    u"Con questi valori i calcoli escono dai limiti dei numeri rappresentabili. "
    u"Devi cambiare A, B, fo, C1 o C2";

// Double operations that remember whether any of them left the double range: an infinite
// or NaN result, or a zero that only an underflow or a division by zero produced.
class Arithmetic {
public:
    double Product(double x, double y) {
        const double p = x * y;
        Check(p, x != 0 && y != 0);
        return p;
    }
    double Quotient(double x, double y) {
        if (y == 0) {
            failed_ = true;
            return 0;
        }
        const double q = x / y;
        Check(q, x != 0);
        return q;
    }
    double Sum(double x, double y) {
        const double s = x + y;
        Check(s, false);
        return s;
    }
    bool Failed() const { return failed_; }

private:
    void Check(double v, bool mustBeNonZero) {
        if (!std::isfinite(v) || (mustBeNonZero && v == 0))
            failed_ = true;
    }
    bool failed_ = false;
};

Message Say(std::u16string_view text) { return Message{std::u16string(text)}; }

// The arithmetic of Calcola, answering with the values it worked from.
std::variant<DesignValues, Message> Dimension(double A, double B, double Fo, double C1,
                                              double C2) {
    // A frequency or a capacitance below zero gives no circuit, only resistors of the wrong
    // sign: the first of B, fo, C1, C2 that is negative is refused, unless one before it is
    // zero, which gets its own answer below. −0 is not below zero; −∞ is.
    const std::pair<double, std::u16string_view> signs[] = {
        {B, NegativeB}, {Fo, NegativeFo}, {C1, NegativeC1}, {C2, NegativeC2}};
    for (const auto& [value, negative] : signs) {
        if (value < 0)
            return Say(negative);
        if (value == 0)
            break;
    }
    if (!std::isfinite(A) || !std::isfinite(B) || !std::isfinite(Fo) || !std::isfinite(C1) ||
        !std::isfinite(C2))
        return Say(OutOfRange);
    // A text such as "0.0" passes the checks and still reads zero: B is divided by in Q,
    // fo and C1 in R1, C2 only in R3, after the sign of R2 has been judged.
    if (B == 0)
        return Say(ZeroB);
    if (Fo == 0)
        return Say(ZeroFoMessage);
    if (C1 == 0)
        return Say(ZeroC1);

    Arithmetic op;
    const double Av = std::pow(10.0, A / 20);
    if (!std::isfinite(Av) || Av == 0)
        return Say(OutOfRange);
    const double Q = op.Quotient(Fo, B);
    const double R1 =
        op.Quotient(Q, op.Product(op.Product(op.Product(2 * CalcolaPi, Fo), Av), C1));
    const double bracket =
        op.Sum(op.Product(op.Product(op.Product(op.Product(Q, op.Sum(C1, C2)), 2), CalcolaPi),
                          Fo),
               -op.Quotient(1, R1));
    if (op.Failed())
        return Say(OutOfRange);
    if (bracket == 0)
        return Say(InfiniteR2);
    const double R2 = op.Quotient(1, bracket);
    if (op.Failed())
        return Say(OutOfRange);
    if (R2 < 0)
        return Say(NegativeR2);
    if (C2 == 0)
        return Say(ZeroC2);
    const double R3 = op.Product(op.Quotient(Q, op.Product(2 * CalcolaPi, Fo)),
                                 op.Sum(op.Quotient(1, C1), op.Quotient(1, C2)));
    if (op.Failed())
        return Say(OutOfRange);
    return DesignValues{A, B, Fo, C1, C2, Q, Av, {R1, R2, R3}};
}

}  // namespace

std::variant<Resistors, Message> DimensionResistors(double A, double B, double Fo, double C1,
                                                    double C2) {
    auto values = Dimension(A, B, Fo, C1, C2);
    if (auto* message = std::get_if<Message>(&values))
        return std::move(*message);
    return std::get<DesignValues>(values).resistors;
}

std::variant<DesignValues, Message> ResistorValues(std::u16string_view a, std::u16string_view b,
                                                std::u16string_view fo, std::u16string_view c1,
                                                std::u16string_view c2) {
    const Field fields[] = {
        {a, false, u"Hai dimenticato di scrivere il guadagno di centro banda A in dB", {},
         u"il guadagno di centro banda A"},
        {b, true, u"Hai dimenticato di scrivere la larghezza di banda B!!", ZeroB,
         u"la larghezza di banda B"},
        {fo, true, u"Hai dimenticato di scrivere la frequenza di centro banda!!", ZeroFoMessage,
         u"frequenza di centro banda fo"},
        {c1, true, u"Hai dimenticato di scrivere il valore di C1!!", ZeroC1, u"C1"},
        {c2, true, u"Hai dimenticato di scrivere il valore di C2!!", ZeroC2, u"C2"},
    };
    for (const Field& field : fields) {
        switch (NumberCheck(field.text, field.zeroTest)) {
        case CheckOutcome::Missing: return Say(field.missing);
        case CheckOutcome::Zero: return Say(field.zero);
        case CheckOutcome::BadCharacter: return Message{BadCharacterMessage(field.badCharacterField)};
        case CheckOutcome::Valid: break;
        }
    }

    const double A = ReadNumber(a), B = ReadNumber(b), Fo = ReadNumber(fo), C1 = ReadNumber(c1),
                 C2 = ReadNumber(c2);
    // The first of B, fo, C1, C2 that reads zero or below: a zero the user wrote and a negative
    // value get their field's message below, a nonzero number that the double range cannot
    // hold gets this one.
    const std::pair<std::u16string_view, double> divisors[] = {
        {b, B}, {fo, Fo}, {c1, C1}, {c2, C2}};
    for (const auto& [text, value] : divisors) {
        if (value < 0)
            break;
        if (value == 0) {
            if (!WrittenAsZero(text))
                return Say(OutOfRange);
            break;
        }
    }
    return Dimension(A, B, Fo, C1, C2);
}

std::variant<ResistorTexts, Message> ResistorDesign(std::u16string_view a, std::u16string_view b,
                                                    std::u16string_view fo, std::u16string_view c1,
                                                    std::u16string_view c2,
                                                    char16_t decimalSeparator) {
    const auto values = ResistorValues(a, b, fo, c1, c2);
    if (const auto* message = std::get_if<Message>(&values))
        return *message;
    const Resistors& r = std::get<DesignValues>(values).resistors;
    return ResistorTexts{FormatScientific(r.r1, DisplayPattern::Resistor, decimalSeparator),
                         FormatScientific(r.r2, DisplayPattern::Resistor, decimalSeparator),
                         FormatScientific(r.r3, DisplayPattern::Resistor, decimalSeparator)};
}

}  // namespace design
