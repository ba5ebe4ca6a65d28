// Reading a script line's arguments: counts, numbers, values for a field, and how targets
// are named in messages. Shared by the commands and the expectations. Every number is checked:
// a word that is not one, or does not fit where it goes, is a script error naming the word.
#pragma once

#include "platform/headless/ScriptLine.h"
#include "platform/headless/TargetResolver.h"

#include <string>
#include <string_view>

namespace headless {

// Throws ScriptError when the line has fewer words.
void Need(const ScriptLine& line, size_t words);
// A finite number.
double Number(const ScriptLine& line, size_t i);
// A whole number that fits a 32-bit signed integer, or lies in [lo, hi].
int Integer(const ScriptLine& line, size_t i);
long long IntegerIn(const ScriptLine& line, size_t i, long long lo, long long hi);
// A finite number that fits a float.
float Float(const ScriptLine& line, size_t i);
// A local date and time written YYYY-MM-DDTHH:MM:SS, a real one from the year 1970 to 9999.
engine::LocalDateTime DateTime(const ScriptLine& line, size_t i);
// What an expectation compares with: an int for a whole number written without a point or
// exponent (compared exactly), a double for any other number (compared with the tolerance).
engine::Value NumberValue(const ScriptLine& line, size_t i);
// The words from `first` on, without a trailing "~ TOLERANCE".
std::string JoinValue(const ScriptLine& line, size_t first);
// `text` as a value of `kind`, numbers checked as above; `what` names the field or handler.
engine::Value ParseFor(engine::ValueKind kind, const std::string& text, const std::string& what);
engine::Value ParseFor(const engine::PropertyInfo& p, const std::string& text);
// A field that holds a widget reference reads as the widget, not as the reference's name.
bool IsValueField(const Target& t);
std::string Where(const Target& t);

} // namespace headless
