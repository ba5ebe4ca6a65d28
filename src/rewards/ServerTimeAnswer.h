// Reading the server-time endpoint's answer, "date/time": the date as three fields joined by
// "-" and the time of day as hh:mm:ss. An answer of any other shape is refused whole, so a
// broken or foreign reply never replaces the last good date and time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrion {

struct ServerTimeAnswer {
    std::string date;   // before the "/", as received, e.g. "2026-12-25"
    std::string time;   // after the "/", as received, hh:mm:ss
    int32_t dateNumber; // the three date fields joined in the order received
};

// The answer, or nothing with `why` saying what was wrong with it.
std::optional<ServerTimeAnswer> ReadServerTimeAnswer(std::string_view text, std::string& why);

// The three date fields of `date` joined without separators, as a 32-bit number.
std::optional<int32_t> DateNumber(std::string_view date);

// "H:M:S" in plain decimal numbers (hours may pass 23) as seconds; nothing when malformed.
std::optional<int64_t> ParseTimeSpanSeconds(std::string_view text);

} // namespace kestrion
