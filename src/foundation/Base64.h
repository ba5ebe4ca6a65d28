// Standard Base64 with padding, the text form the profile store keeps colours in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrion {

std::string EncodeBase64(const std::vector<uint8_t>& bytes);
// Empty when the text is not valid Base64 (white space between characters is allowed).
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

} // namespace kestrion
