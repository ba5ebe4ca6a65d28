// One line of a headless script split into words; double quotes keep spaces inside a word, and
// a # at the start of a word begins a comment.
#pragma once

#include <string>
#include <vector>

namespace headless {

struct ScriptLine {
    int number = 0;
    std::string text;               // as written, without the comment
    std::vector<std::string> words; // quotes removed
    std::vector<bool> quoted;       // which words were quoted

    // Splits `raw`; false with `error` set when a quote is left open.
    static bool Parse(int number, const std::string& raw, ScriptLine& out, std::string& error);
};

} // namespace headless
