// Message texts that both design commands use, and the one way a bad-character message is
// worded: "Errore di inserimento dati per <field>." and the same hint on how to write numbers.
#pragma once

#include <string>
#include <string_view>

namespace design {

inline constexpr std::u16string_view ZeroFoMessage =
    u"La frequenza di centro banda non può essere 0!";

inline std::u16string BadCharacterMessage(std::u16string_view field) {
    std::u16string text = u"Errore di inserimento dati per ";
    text += field;
    text += u". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
            u"anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
    return text;
}

}  // namespace design
