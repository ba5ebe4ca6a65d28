// Reading the gift-code list the server sends: records ended by ";" (whatever follows the last
// ";" is ignored), at most 30, each holding its used flag, code and value at fixed offsets
// after the first "I", "N" and "V" of the record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrion {

inline constexpr size_t kGiftCodeListRecords = 30;

struct GiftCodeRecord {
    std::string isUse; // decimal; 1 marks a spent code
    std::string name;
    std::string value; // a positive decimal number of coins
    std::string text;  // the whole record
};

struct GiftCodeListText {
    std::vector<std::string> pieces;     // the text split at ";"
    std::vector<GiftCodeRecord> records; // one per record read, in list order; an unreadable
                                         // record stays empty so indices follow the list
    std::vector<std::string> skipped;    // why each unreadable record was left out
};

GiftCodeListText ReadGiftCodeList(std::string_view text);

} // namespace kestrion
