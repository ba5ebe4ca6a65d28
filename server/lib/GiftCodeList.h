// The text of the gift code list the game downloads: "IsUse:0|Name:gift50|Value:50;" per code.
#pragma once

#include "GiftCode.h"

#include <string>
#include <vector>

namespace server {

// The game reads at most this many records.
inline constexpr size_t kGiftCodeListMaxRecords = 30;

// Every record ends with ";", the last one too: the game ignores whatever follows the last ";".
std::string FormatGiftCodeList(const std::vector<GiftCode>& codes);

} // namespace server
