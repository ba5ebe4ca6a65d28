// Script line splitting: words, quoted strings with \", \\ and \n escapes, and comments that
// start with a # at the start of a word (so `Button#7` stays one word).
#include "platform/headless/ScriptLine.h"

namespace headless {

// Splits one raw line in a single pass, with flags for being inside a word and inside quotes, and
// stores each finished word next to its quoted mark so both vectors stay the same length.
bool ScriptLine::Parse(int number, const std::string& raw, ScriptLine& out, std::string& error) {
    out = ScriptLine{};
    out.number = number;
    std::string word;
    bool inWord = false, inQuotes = false, wordQuoted = false;
    size_t end = raw.size();
    // Tests inWord, not whether the text is empty, so that "" still yields an empty word.
    auto flush = [&] {
        if (!inWord) return;
        out.words.push_back(word);
        out.quoted.push_back(wordQuoted);
        word.clear();
        inWord = wordQuoted = false;
    };
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (inQuotes) {
            char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            // Other escapes keep their backslash: \t inside quotes stays two characters.
            if (c == '\\' && (next == '"' || next == '\\')) {
                word += raw[++i];
            } else if (c == '\\' && next == 'n') {
                word += '\n';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                word += c;
            }
            continue;
        }
        if (c == '#' && !inWord) {
            end = i;
            break;
        }
        if (c == '"') {
            // A quote does not end the word before it: ab"c d"e becomes the one word abc de,
            // marked as quoted.
            inQuotes = inWord = wordQuoted = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            flush();
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        error = "unterminated string";
        return false;
    }
    flush();
    // The comment is cut off here, at the # that stopped the loop; a # inside quotes or a word
    // stays.
    out.text = raw.substr(0, end);
    while (!out.text.empty() &&
           (out.text.back() == ' ' || out.text.back() == '\t' || out.text.back() == '\r'))
        out.text.pop_back();
    return true;
}

} // namespace headless
