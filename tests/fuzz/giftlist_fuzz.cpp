// The gift code list as the game reads it (and as the server's tests read it): any answer from
// a server is read without a crash, and every list the server writes from codes it accepts
// reads back as those codes.
#include "rewards/GiftCodeListText.h"
#include "server/GameListReader.h"
#include "server/lib/GiftCodeList.h"
#include "server/lib/GiftCodeRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    server_test::ReadListLikeTheGame(text);
    kestrion::ReadGiftCodeList(text);

    // The same bytes as codes: "name value" pairs, one a line, kept when the server accepts them.
    std::vector<server::GiftCode> codes;
    size_t start = 0;
    while (start < text.size() && codes.size() < server::kGiftCodeListMaxRecords) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        std::string name = line.substr(0, space);
        auto value = server::ParseGiftCodeValue(line.substr(space + 1));
        if (!server::IsValidGiftCodeName(name) || !value) continue;
        codes.push_back({name, *value, codes.size() % 2 == 1});
    }
    const std::string list = server::FormatGiftCodeList(codes);
    auto listed = server_test::ReadListLikeTheGame(list);
    auto game = kestrion::ReadGiftCodeList(list);
    if (listed.size() != codes.size() || game.records.size() != codes.size()) std::abort();
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::string value = std::to_string(codes[i].value), isUse = codes[i].used ? "1" : "0";
        if (listed[i].name != codes[i].name || listed[i].value != value || listed[i].isUse != isUse)
            std::abort();
        if (game.records[i].name != codes[i].name || game.records[i].value != value ||
            game.records[i].isUse != isUse)
            std::abort();
    }
    return 0;
}
