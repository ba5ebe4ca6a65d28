// Base64 encoding and strict decoding: whole groups of four, padding only at the end.
#include "foundation/Base64.h"

namespace kestrion {

namespace {
// Converts bytes to Base64 text and back, three bytes to four characters of six bits each. The
// encoder indexes kAlphabet and the decoder uses Sextet as its inverse, so the two must stay in
// agreement. Decoding drops white space first, then returns no value for a bad length, character
// or padding; empty text gives an empty vector instead.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Also the result for '=', which the decoder handles before it calls this.
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

std::string EncodeBase64(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Absent bytes stay zero in the group. The single byte 0x4D gives the sextets 19 and 16,
        // so the text is "TQ==".
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    std::string chars;
    for (char c : text)
        if (!IsSpace(c)) chars += c;
    if (chars.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(chars.size() / 4 * 3);
    for (size_t i = 0; i < chars.size(); i += 4) {
        bool lastGroup = i + 4 == chars.size();
        int padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = chars[i + k];
            if (c == '=') {
                // Only the last one or two characters of the text may pad.
                if (!lastGroup || k < 2) return std::nullopt;
                ++padding;
                // Zero bits keep the earlier sextets where a full group would have them.
                group <<= 6;
                continue;
            }
            int v = Sextet(c);
            // The padding test refuses a character after '=', as in "TQ=A".
            if (v < 0 || padding > 0) return std::nullopt;
            group = (group << 6) | uint32_t(v);
        }
        out.push_back(uint8_t(group >> 16));
        if (padding < 2) out.push_back(uint8_t(group >> 8));
        if (padding < 1) out.push_back(uint8_t(group));
    }
    return out;
}

} // namespace kestrion
