// Reading the gift-code list.
#include "rewards/GiftCodeListText.h"

#include <charconv>
#include <cstdint>

namespace kestrion {

namespace {

// The field that starts `offset` characters after the first `marker`, up to the next "|" (or
// the record's end when `toEnd`).
bool Field(std::string_view record, char marker, size_t offset, bool toEnd, std::string& out) {
    size_t at = record.find(marker);
    // An offset landing exactly on the record's end gives an empty field when toEnd is set, and
    // otherwise fails below for want of a "|". Anything further is refused here, because substr
    // throws past the end.
    if (at == std::string_view::npos || at + offset > record.size()) return false;
    size_t start = at + offset;
    size_t end = toEnd ? record.size() : record.find('|', start);
    if (end == std::string_view::npos) return false;
    out = std::string(record.substr(start, end - start));
    return true;
}

// 2147483647 passes and 2147483648 fails on the range. from_chars takes no leading space or plus
// sign, and the end check refuses trailing text such as "5a".
bool IsNumber(const std::string& text, bool positive) {
    if (text.empty() || text.size() > 10) return false;
    int64_t n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    return positive ? n > 0 && n <= INT32_MAX : n >= INT32_MIN && n <= INT32_MAX;
}

} // namespace

GiftCodeListText ReadGiftCodeList(std::string_view text) {
    GiftCodeListText list;
    size_t start = 0;
    for (size_t at; (at = text.find(';', start)) != std::string_view::npos; start = at + 1)
        list.pieces.emplace_back(text.substr(start, at - start));
    list.pieces.emplace_back(text.substr(start));

    // "a;b" gives two pieces but one record. Empty text still gives one piece, so the subtraction
    // cannot wrap below zero.
    size_t count = list.pieces.size() - 1; // the text after the last ";" is not a record
    if (count > kGiftCodeListRecords) {
        list.skipped.push_back(std::to_string(count - kGiftCodeListRecords) + " records past the " +
                               std::to_string(kGiftCodeListRecords) + "th");
        count = kGiftCodeListRecords;
    }
    for (size_t i = 0; i < count; ++i) {
        const std::string& piece = list.pieces[i];
        GiftCodeRecord r;
        r.text = piece;
        // In "IsUse:0|Name:abc|Value:150" the markers stand at 0, 8 and 17, so the fields start at
        // 6, 13 and 23 and read "0", "abc" and "150".
        bool read = Field(piece, 'I', 6, false, r.isUse) && Field(piece, 'N', 5, false, r.name) &&
                    Field(piece, 'V', 6, true, r.value);
        if (!read) {
            list.skipped.push_back("record " + std::to_string(i) + " has no IsUse, Name or Value");
            // Also clears fields already filled before the failure. The empty record is still
            // pushed, which keeps record i beside piece i.
            r = {};
        } else if (!IsNumber(r.isUse, false) || !IsNumber(r.value, true)) {
            list.skipped.push_back("record " + std::to_string(i) + " has a flag or value \"" +
                                   r.isUse + "\", \"" + r.value + "\" that is not a number");
            r = {};
        }
        list.records.push_back(std::move(r));
    }
    return list;
}

} // namespace kestrion
