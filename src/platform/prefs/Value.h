// The values the preference store holds: a 32-bit integer, a 32-bit float or a string per key.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace prefs {

// The numbers are the `type` column of the profile file; never renumber them.
enum class ValueType { Int = 0, Float = 1, String = 2 };

// The variant's alternatives are in ValueType order, so index() is the type.
using Value = std::variant<int32_t, float, std::string>;

inline ValueType TypeOf(const Value& value) {
    return static_cast<ValueType>(value.index());
}

// One key and its value, as a plain record for dumps.
struct Entry {
    std::string key;
    ValueType type = ValueType::Int;
    int32_t i = 0;
    float f = 0.f;
    std::string s;
};

} // namespace prefs
