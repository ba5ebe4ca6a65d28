// Splitting a form body into fields and undoing its percent escapes.
#include "FormBody.h"

namespace server {

namespace {

// Cuts the body at each "&", then each pair at its first "=", and decodes both halves only
// afterwards, so an escaped "&" or "=" stays part of the text. One bad escape or repeated name
// discards the whole form.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%4" has size 2 and fails, "%41" has size 3
            // and yields 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::optional<std::map<std::string, std::string, std::less<>>>
ParseFormBody(std::string_view body) {
    std::map<std::string, std::string, std::less<>> fields;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        auto name = Decode(pair.substr(0, equals));
        // A field without "=" gets an empty value.
        auto value =
            Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        // emplace refuses a name already present; names are compared decoded, so "a=1&%61=2" is a
        // duplicate.
        if (!name || !value || !fields.emplace(std::move(*name), std::move(*value)).second)
            return std::nullopt;
    }
    return fields;
}

} // namespace server
