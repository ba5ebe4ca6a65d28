// Reading the server-time answer.
#include "rewards/ServerTimeAnswer.h"

#include <charconv>
#include <limits>
#include <vector>

namespace kestrion {

namespace {

// Turns the server's "date/time" text into checked values, with one splitter and one strict digit
// reader shared by dates, times of day and time spans. ReadServerTimeAnswer cuts at "/", gives the
// left part to DateNumber and the right part to IsTimeOfDay, and stops at the first failing check
// with the reason in `why`. The pieces are views into the caller's text, which must outlive them;
// the finished answer holds its own strings.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int64_t> Whole(std::string_view digits) {
    // from_chars would accept a leading minus, so plain digits are required first, which also
    // refuses empty text. A value past 64 bits comes back as an error instead of wrapping.
    if (!AllDigits(digits)) return std::nullopt;
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// hh:mm:ss with two digits each and a real time of day.
bool IsTimeOfDay(std::string_view time) {
    auto fields = Split(time, ':');
    if (fields.size() != 3) return false;
    const int64_t limits[] = {23, 59, 59};
    for (size_t i = 0; i < 3; ++i) {
        // The length test refuses "7:05:00", and also a line break after the seconds, which makes
        // that field three characters long.
        auto n = fields[i].size() == 2 ? Whole(fields[i]) : std::nullopt;
        if (!n || *n > limits[i]) return false;
    }
    return true;
}

} // namespace

std::optional<int32_t> DateNumber(std::string_view date) {
    auto fields = Split(date, '-');
    if (fields.size() < 3) return std::nullopt;
    std::string joined;
    for (size_t i = 0; i < 3; ++i) {
        if (!AllDigits(fields[i])) return std::nullopt;
        joined.append(fields[i]);
    }
    auto n = Whole(joined);
    // "2026-12-25" joins to 20261225, which fits; a joined value above 2147483647 is refused, so
    // the cast below cannot cut it.
    if (!n || *n > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::optional<int64_t> ParseTimeSpanSeconds(std::string_view text) {
    auto fields = Split(text, ':');
    if (fields.size() != 3) return std::nullopt;
    int64_t seconds = 0;
    for (auto field : fields) {
        // Nine digits per field keep the total far below the 64-bit limit.
        auto n = field.size() <= 9 ? Whole(field) : std::nullopt;
        if (!n) return std::nullopt;
        // "25:01:05" runs 25, then 25 * 60 + 1 = 1501, then 1501 * 60 + 5 = 90065.
        seconds = seconds * 60 + *n;
    }
    return seconds;
}

std::optional<ServerTimeAnswer> ReadServerTimeAnswer(std::string_view text, std::string& why) {
    auto parts = Split(text, '/');
    if (parts.size() < 2) {
        why = "no \"/\" between date and time";
        return std::nullopt;
    }
    // DateNumber reads the first three fields and ignores further ones, so the exact count is
    // tested here.
    if (Split(parts[0], '-').size() != 3) {
        why = "the date \"" + std::string(parts[0]) + "\" does not have three fields";
        return std::nullopt;
    }
    auto number = DateNumber(parts[0]);
    if (!number) {
        why = "the date \"" + std::string(parts[0]) + "\" is not a number that fits";
        return std::nullopt;
    }
    if (!IsTimeOfDay(parts[1])) {
        why = "the time \"" + std::string(parts[1]) + "\" is not hh:mm:ss";
        return std::nullopt;
    }
    return ServerTimeAnswer{std::string(parts[0]), std::string(parts[1]), *number};
}

} // namespace kestrion
