// Script argument parsing with range checks.
#include "platform/headless/ScriptArgs.h"

#include "platform/headless/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace headless {

using namespace engine;

namespace {

// Decimal or exponent notation, an optional sign; no "inf", "nan" or hexadecimal.
bool ReadFinite(std::string_view text, double& out) {
    // from_chars takes a leading minus but no plus, so the plus is cut off by hand first.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+')) return false;
    // from_chars stops at the first character it cannot use, so the end must be checked too:
    // "12abc" or "0x10" would otherwise read as 12 and 0. It does accept "inf" and "nan", which
    // isfinite turns away.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Looks at the spelling, not the value: "12" and "-12" qualify, "12.0" and "1e3" do not, and a
// lone sign fails because nothing is left after it.
bool IsIntegerLiteral(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// `noun` says what the word should have been, for the message.
double CheckedNumber(const std::string& text, const std::string& noun = "a number") {
    double d;
    if (!ReadFinite(text, d)) {
        // The second parse only picks the message. A word such as "1e999" is a well-formed number
        // that no double can hold, so it is reported as out of range and not as something other
        // than a number.
        double ignored;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ignored);
        if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
            throw ScriptError{"'" + text + "' is out of range"};
        throw ScriptError{"'" + text + "' is not " + noun};
    }
    return d;
}

// The word goes through a double, so "1e3" and "5.0" count as whole numbers, 1000 and 5, while
// "5.5" is refused. Doubles hold the 32-bit limits used as bounds exactly, and the cast comes
// after the range check because converting a value that does not fit has no defined result.
long long CheckedInteger(const std::string& text, long long lo, long long hi,
                         const std::string& noun = "a number") {
    double d = CheckedNumber(text, noun);
    if (d != std::floor(d)) throw ScriptError{"'" + text + "' is not a whole number"};
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
        throw ScriptError{"'" + text + "' is out of range (" + std::to_string(lo) + " to " +
                          std::to_string(hi) + ")"};
    return static_cast<long long>(d);
}

float CheckedFloat(const std::string& text, const std::string& noun = "a number") {
    double d = CheckedNumber(text, noun);
    // Checked before the narrowing, which has no defined result for a value beyond a float's
    // range: "1e39" is a fine double but stops here.
    if (std::fabs(d) > std::numeric_limits<float>::max())
        throw ScriptError{"'" + text + "' is out of range for a float"};
    return static_cast<float>(d);
}

// The whitespace-separated numbers of a colour or a vector.
std::vector<float> Floats(const std::string& text, size_t count, const std::string& what) {
    std::istringstream in(text);
    std::vector<float> out;
    // Each word is checked as it is read, so a bad one is named by itself; a wrong count is
    // reported afterwards with the whole text.
    for (std::string word; in >> word;)
        out.push_back(CheckedFloat(word));
    if (out.size() != count)
        throw ScriptError{"'" + text + "' is not " + std::to_string(count) + " numbers for " +
                          what};
    return out;
}

} // namespace

void Need(const ScriptLine& line, size_t words) {
    // The count includes the command word at index 0, so a command with two arguments asks for
    // three words. Readers of word i therefore ask for i + 1.
    if (line.words.size() < words) throw ScriptError{"missing arguments"};
}

double Number(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    return CheckedNumber(line.words[i]);
}

int Integer(const ScriptLine& line, size_t i) {
    // IntegerIn has already held the value to the int range, so this cast loses nothing.
    return static_cast<int>(
        IntegerIn(line, i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

long long IntegerIn(const ScriptLine& line, size_t i, long long lo, long long hi) {
    Need(line, i + 1);
    return CheckedInteger(line.words[i], lo, hi);
}

LocalDateTime DateTime(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    const std::string& text = line.words[i];
    // Digits at these places, these separators between them.
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    // The length is compared first, so the loop can index both texts with the same n. The loop
    // stops at the first character out of place.
    bool shaped = text.size() == kShape.size();
    for (size_t n = 0; shaped && n < text.size(); ++n)
        shaped = kShape[n] == 'd' ? text[n] >= '0' && text[n] <= '9' : text[n] == kShape[n];
    // Called only once the shape has matched, so stoi always gets plain digits and cannot throw
    // its own exception in place of a ScriptError.
    auto field = [&](size_t at, size_t digits) { return std::stoi(text.substr(at, digits)); };
    LocalDateTime d;
    if (shaped) {
        d = {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
        // 2024 and 2000 are leap years, 2023 and 2100 are not.
        bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // A month outside 1 to 12 gets 0 days, which keeps the table index in range and makes the
        // day check below fail. For February the leap day is added: 2024-02-29 has 29 days to fit
        // in, 2023-02-29 only 28 and is refused.
        int monthDays =
            d.month >= 1 && d.month <= 12 ? kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0) : 0;
        if (d.year >= 1970 && d.day >= 1 && d.day <= monthDays && d.hour <= 23 && d.minute <= 59 &&
            d.second <= 59)
            return d;
    }
    throw ScriptError{"'" + text + "' is not a date and time YYYY-MM-DDTHH:MM:SS"};
}

float Float(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    return CheckedFloat(line.words[i]);
}

Value NumberValue(const ScriptLine& line, size_t i) {
    Need(line, i + 1);
    const std::string& word = line.words[i];
    double d = CheckedNumber(word);
    // "100" becomes an int, "100.0" a double. "3000000000" is written as an integer but exceeds
    // the int range, so it becomes a double as well.
    if (IsIntegerLiteral(word) && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
        return static_cast<int>(d);
    return d;
}

std::string JoinValue(const ScriptLine& line, size_t first) {
    size_t end = line.words.size();
    // In "expect pref K 5 ~ 0.01" the second word from the end is "~", so end drops from 6 to 4
    // and only "5" is joined.
    if (end >= 2 && line.words[end - 2] == "~") end -= 2;
    std::string s;
    // Words are rejoined with one space each, so the spacing between unquoted words in the script
    // is not kept. With no words left the result is empty.
    for (size_t i = first; i < end; ++i)
        s += (i > first ? " " : "") + line.words[i];
    return s;
}

Value ParseFor(ValueKind kind, const std::string& text, const std::string& what) {
    // The tail of the error message, so that a bad value names both the kind expected and the
    // field or handler it was meant for.
    const std::string noun = std::string("a ") + KindName(kind) + " for " + what;
    switch (kind) {
    case ValueKind::Int:
        return static_cast<int>(CheckedInteger(text, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max(), noun));
    case ValueKind::Float:
        return CheckedFloat(text, noun);
    case ValueKind::Double:
        return CheckedNumber(text, noun);
    case ValueKind::Color: {
        auto c = Floats(text, 4, what);
        return Color{c[0], c[1], c[2], c[3]};
    }
    case ValueKind::Vector3: {
        auto v = Floats(text, 3, what);
        return Vector3{v[0], v[1], v[2]};
    }
    // The remaining kinds are left to ParseValue, whose refusal is turned into a ScriptError here.
    default: {
        Value v;
        if (!ParseValue(kind, text, v)) throw ScriptError{"'" + text + "' is not " + noun};
        return v;
    }
    }
}

Value ParseFor(const PropertyInfo& p, const std::string& text) {
    return ParseFor(p.kind, text, p.name);
}

bool IsValueField(const Target& t) {
    // Where this is false for a reference, callers such as ExpectText go on to look for a
    // component with t.Find.
    return t.isProperty() && t.property->kind != ValueKind::Object;
}

std::string Where(const Target& t) {
    // Prefers the scene path, then the object's own description; "?" stands for a target without
    // an object.
    if (auto go = t.gameObject()) return go->Path();
    return t.object ? t.object->Describe() : "?";
}

} // namespace headless
