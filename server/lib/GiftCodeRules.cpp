// Validation of gift code names and values.
#include "GiftCodeRules.h"

#include <charconv>

namespace server {

bool IsValidGiftCodeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxGiftCodeNameLength) return false;
    for (char c : name) {
        bool lowerLetter = c >= 'a' && c <= 'z';
        bool digit = c >= '0' && c <= '9';
        if (!lowerLetter && !digit) return false;
    }
    return true;
}

std::optional<int32_t> ParseGiftCodeValue(std::string_view text) {
    // from_chars would accept a leading "-" and "007"; the list should echo exactly one spelling.
    if (text.empty() || text.front() < '1' || text.front() > '9') return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace server
