// Dimensiona C1 e C2: fo picks C1 out of a table of bands, a decade of capacitance for each
// decade of frequency from 0.5 Hz to 50 kHz, then one band up to 100 kHz and one above it;
// C2 is 1.2·C1.
#include "design/design.h"
#include "design/messages.h"

#include <limits>
#include <optional>

namespace design {

const std::array<CapacitorBand, 7> CapacitorBands = {{
    {0.5, 5, 1e-5},
    {5, 50, 1e-6},
    {50, 500, 1e-7},
    {500, 5000, 1e-8},
    {5000, 50000, 1e-9},
    {50000, 100000, 1e-10},
    {100000, std::numeric_limits<double>::infinity(), 1e-11},
}};

namespace {

// What both labels show when fo lies in no band: no value, and why; no digit in it.
constexpr std::u16string_view NoBand = u"fuori banda";

}  // namespace

std::variant<CapacitorTexts, Message> CapacitorSuggestion(std::u16string_view fo) {
    switch (NumberCheck(fo, true)) {
    case CheckOutcome::Missing:
        return Message{u"Hai dimenticato di scrivere la frequenza di centro banda fo"};
    case CheckOutcome::Zero: return Message{std::u16string(ZeroFoMessage)};
    case CheckOutcome::BadCharacter:
        return Message{BadCharacterMessage(u"la frequenza di centro banda fo")};
    case CheckOutcome::Valid: break;
    }
    const double frequency = ReadNumber(fo);

    std::optional<double> C1;
    for (const CapacitorBand& band : CapacitorBands) {
        if (band.lower < frequency && frequency <= band.upper)
            C1 = band.c1;
    }
    if (!C1)
        return CapacitorTexts{std::u16string(NoBand), std::u16string(NoBand)};
    const double C2 = *C1 * 1.2;
    return CapacitorTexts{FormatScientific(*C1, DisplayPattern::Capacitor, u'.'),
                          FormatScientific(C2, DisplayPattern::Capacitor, u'.')};
}

}  // namespace design
