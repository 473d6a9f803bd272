// A text as a JSON string, in UTF-16: quotes and backslashes escaped, line ends and tabs as
// \n, \r, \t, other control characters as \u00XX. The one escaping of every JSON the page reads.
#pragma once

#include <string>
#include <string_view>

namespace window {

inline std::u16string JsonString(std::u16string_view text) {
    std::u16string json = u"\"";
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            json += u'\\';
            json += c;
        } else if (c == u'\n') {
            json += u"\\n";
        } else if (c == u'\r') {
            json += u"\\r";
        } else if (c == u'\t') {
            json += u"\\t";
        } else if (c < 0x20) {
            constexpr char16_t hex[] = u"0123456789abcdef";
            json += u"\\u00";
            json += hex[c >> 4];
            json += hex[c & 15];
        } else {
            json += c;
        }
    }
    return json + u"\"";
}

}  // namespace window
