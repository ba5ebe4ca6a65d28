// Script argument parsing.
#include "platform/headless/ScriptArgs.h"

#include "platform/headless/ScriptRunner.h"

#include <cmath>

namespace headless {

using namespace engine;

void Need(const ScriptLine& line, size_t words) {
    if (line.words.size() < words) throw ScriptError{"missing arguments"};
}

double Number(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    double d;
    Value v;
    if (!ParseValue(ValueKind::Double, line.words[i], v) || !AsNumber(v, d))
        throw ScriptError{"'" + line.words[i] + "' is not a number"};
    return d;
}

int Integer(const ScriptLine& line, size_t i) {
    double d = Number(line, i);
    if (d != std::floor(d)) throw ScriptError{"'" + line.words[i] + "' is not a whole number"};
    return static_cast<int>(d);
}

std::string JoinValue(const ScriptLine& line, size_t first) {
    size_t end = line.words.size();
    if (end >= 2 && line.words[end - 2] == "~") end -= 2;
    std::string s;
    for (size_t i = first; i < end; ++i)
        s += (i > first ? " " : "") + line.words[i];
    return s;
}

Value ParseFor(const PropertyInfo& p, const std::string& text) {
    Value v;
    if (!ParseValue(p.kind, text, v))
        throw ScriptError{"'" + text + "' is not a " + std::string(KindName(p.kind)) + " for " +
                          p.name};
    return v;
}

bool IsValueField(const Target& t) {
    return t.isProperty() && t.property->kind != ValueKind::Object;
}

std::string Where(const Target& t) {
    if (auto go = t.gameObject()) return go->Path();
    return t.object ? t.object->Describe() : "?";
}

} // namespace headless
