// Value conversions and member lookup for the run-time type descriptions.
#include "platform/engine/Reflection.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace engine {

// Turns reflected values to and from text and looks up members by name. ParseValue builds a Value
// of the requested kind with the help of the two number parsers, ToString prints one, and AsNumber
// lets numeric fields accept another numeric kind. The TypeInfo lookups follow the base_ links
// from a type towards its root, where the null base given here ends the walk.
const TypeInfo& Object::StaticType() {
    static const TypeInfo info("Object", nullptr);
    return info;
}

std::string Object::Describe() const {
    return Type().name();
}

namespace {
// Nine significant digits are enough to restore a finite float exactly, so 0.1f prints as
// 0.100000001.
std::string FormatFloat(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

bool ParseNumber(std::string_view text, double& out) {
    // strtod needs a terminating zero, which a string_view need not have.
    std::string s(text);
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // Text such as "1.5x" leaves end short of the last character and fails. Empty text would pass
    // the end comparison, hence its own test.
    return !s.empty() && end == s.c_str() + s.size();
}

bool ParseFloats(std::string_view text, float* out, int n) {
    std::istringstream in{std::string(text)};
    for (int i = 0; i < n; ++i)
        if (!(in >> out[i])) return false;
    // Anything left after n numbers is an error: "1 2 3 4" does not parse as a Vector3.
    std::string rest;
    return !(in >> rest);
}
} // namespace

std::string ToString(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return FormatFloat(f); }
        std::string operator()(double d) const { return FormatFloat(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Color c) const {
            return FormatFloat(c.r) + " " + FormatFloat(c.g) + " " + FormatFloat(c.b) + " " +
                   FormatFloat(c.a);
        }
        std::string operator()(Vector3 v) const {
            return FormatFloat(v.x) + " " + FormatFloat(v.y) + " " + FormatFloat(v.z);
        }
        std::string operator()(Object* o) const { return o ? o->Describe() : "null"; }
    };
    return std::visit(Visitor{}, value);
}

const char* KindName(ValueKind kind) {
    switch (kind) {
    case ValueKind::None:
        return "none";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Float:
        return "float";
    case ValueKind::Double:
        return "double";
    case ValueKind::String:
        return "string";
    case ValueKind::Color:
        return "color";
    case ValueKind::Vector3:
        return "vector3";
    case ValueKind::Object:
        return "object";
    }
    return "?";
}

// out is assigned only on success, so a failed parse leaves the caller's value as it was.
bool ParseValue(ValueKind kind, std::string_view text, Value& out) {
    double d = 0;
    switch (kind) {
    case ValueKind::None:
        out = std::monostate{};
        return true;
    case ValueKind::Bool:
        if (text == "true" || text == "1") return out = true, true;
        if (text == "false" || text == "0") return out = false, true;
        return false;
    case ValueKind::Int: {
        int i = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
        // Both tests are needed: ec catches empty or overflowing text, and p catches a tail, as in
        // "12px", where 12 parses but p stops before the end.
        if (ec != std::errc{} || p != text.data() + text.size()) return false;
        return out = i, true;
    }
    case ValueKind::Float:
        if (!ParseNumber(text, d)) return false;
        return out = static_cast<float>(d), true;
    case ValueKind::Double:
        if (!ParseNumber(text, d)) return false;
        return out = d, true;
    case ValueKind::String:
        out = std::string(text);
        return true;
    case ValueKind::Color: {
        float c[4];
        if (!ParseFloats(text, c, 4)) return false;
        return out = Color{c[0], c[1], c[2], c[3]}, true;
    }
    case ValueKind::Vector3: {
        float v[3];
        if (!ParseFloats(text, v, 3)) return false;
        return out = Vector3{v[0], v[1], v[2]}, true;
    }
    case ValueKind::Object:
        // Text can only name the null object; the cast makes the Value hold its Object*
        // alternative.
        if (text == "null" || text == "none") return out = static_cast<Object*>(nullptr), true;
        return false;
    }
    return false;
}

// FieldCodec::Set relies on this to fill numeric fields, so a bool true sets a float field to 1.
// out is untouched on false.
bool AsNumber(const Value& value, double& out) {
    if (auto b = std::get_if<bool>(&value)) return out = *b ? 1 : 0, true;
    if (auto i = std::get_if<int>(&value)) return out = *i, true;
    if (auto f = std::get_if<float>(&value)) return out = *f, true;
    if (auto d = std::get_if<double>(&value)) return out = *d, true;
    return false;
}

bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == typeName) return true;
    return false;
}

// Own members are searched before the base's, so a derived property hides a base one of the same
// name. The pointer refers into the properties vector and holds only until that vector changes.
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& p : t->properties)
            if (p.name == name) return &p;
    return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& h : t->handlers)
            if (h.name == name) return &h;
    return nullptr;
}

std::vector<const PropertyInfo*> TypeInfo::AllProperties() const {
    std::vector<const PropertyInfo*> out;
    // The recursion puts the root type's properties first. Properties with the same name are all
    // kept, though FindProperty returns just the most derived one.
    if (base_) out = base_->AllProperties();
    for (const auto& p : properties)
        out.push_back(&p);
    return out;
}

std::vector<const HandlerInfo*> TypeInfo::AllHandlers() const {
    std::vector<const HandlerInfo*> out;
    if (base_) out = base_->AllHandlers();
    for (const auto& h : handlers)
        out.push_back(&h);
    return out;
}

} // namespace engine
