// Shaping and reordering with FriBidi, one paragraph a line.
#include "platform/text/RtlShaper.h"

#include <fribidi.h>

#include <vector>

namespace text {

namespace {

// Turns logical-order UTF-8 into display order, a line at a time, by decoding to code points,
// letting FriBidi shape and reorder them, and encoding back. ShapeForDisplay splits the text at
// newlines and rejoins it, so each line gets its own base direction.
std::string ShapeLine(std::string_view line) {
    if (line.empty()) return {};
    // A code point takes at least one byte in UTF-8, so the byte count is always room enough.
    std::vector<FriBidiChar> logical(line.size() + 1);
    FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(),
                                   static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> visual(length + 1);
    FriBidiParType base = FRIBIDI_PAR_ON; // the text's own first strong letter decides
    if (!fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, nullptr, nullptr))
        return std::string(line);
    // Allows four bytes a character plus a terminator, so 3 characters reserve 13 bytes; the
    // resize below trims the rest.
    std::string out(static_cast<size_t>(length) * 4 + 1, '\0');
    FriBidiStrIndex bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), length, out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

} // namespace

std::string ShapeForDisplay(std::string_view logicalUtf8) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t end = logicalUtf8.find('\n', start);
        // On the last line `end` is npos, and substr cuts the oversized length to what is left.
        // Text ending in a newline yields one more, empty line, so the newline survives.
        out += ShapeLine(logicalUtf8.substr(start, end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace text
