// Escaping for the mail link.
#include "menu/ContactLinks.h"

#include <cctype>

namespace kestrion {

std::string EscapeUriData(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A lower bound only: an escaped byte takes three characters.
    out.reserve(text.size());
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // High half first: a space, 0x20, becomes %20.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string MailLink(std::string_view toEmail, std::string_view subject, std::string_view body) {
    // The address itself goes in unescaped.
    return "mailto:" + std::string(toEmail) + "?subject=" + EscapeUriData(subject) +
           "&body=" + EscapeUriData(body);
}

} // namespace kestrion
