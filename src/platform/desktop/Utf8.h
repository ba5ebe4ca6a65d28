// UTF-8 to code points: texts are drawn glyph by glyph exactly as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// Malformed bytes decode as U+FFFD, one per byte, so a broken text still shows where it breaks.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
// `text` without its last code point (backspace in a text field).
std::string DropLastCodePoint(std::string_view text);

} // namespace desktop
