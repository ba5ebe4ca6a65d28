// Reading a script line's arguments: counts, numbers, values for a field, and how targets
// are named in messages. Shared by the commands and the expectations.
#pragma once

#include "platform/headless/ScriptLine.h"
#include "platform/headless/TargetResolver.h"

#include <string>

namespace headless {

// Throws ScriptError when the line has fewer words.
void Need(const ScriptLine& line, size_t words);
double Number(const ScriptLine& line, size_t i);
int Integer(const ScriptLine& line, size_t i);
// The words from `first` on, without a trailing "~ TOLERANCE".
std::string JoinValue(const ScriptLine& line, size_t first);
engine::Value ParseFor(const engine::PropertyInfo& p, const std::string& text);
// A field that holds a widget reference reads as the widget, not as the reference's name.
bool IsValueField(const Target& t);
std::string Where(const Target& t);

} // namespace headless
