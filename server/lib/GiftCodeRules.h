// What counts as a gift code name and value. Everything that enters the store or a redemption
// passes through here, so no stored code can break the list format.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

inline constexpr size_t kMaxGiftCodeNameLength = 32;

// Lower-case letters and digits, 1 to 32 of them: the game lowers what the player types and
// the list format reserves "|" and ";".
bool IsValidGiftCodeName(std::string_view name);

// A positive decimal integer that fits 32 bits signed, written without sign or padding.
std::optional<int32_t> ParseGiftCodeValue(std::string_view text);

} // namespace server
