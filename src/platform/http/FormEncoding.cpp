// Percent-escaping form fields.
#include "platform/http/FormEncoding.h"

namespace http {

namespace {

// Builds a form body by joining name=value pairs with &, escaping every byte outside letters,
// digits and - . _ ~ as % and two hex digits.
void AppendEscaped(std::string& out, const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (char c : text) {
        // A plain char may be negative, which would break the table index below. As unsigned, 0xC3
        // gives C and 3.
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                          byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
}

} // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty name leaves an = behind, so only the first field finds the body empty.
        if (!body.empty()) body += '&';
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

} // namespace http
