// Reads the gift code list exactly the way the game does, so the tests check what the game
// will make of the server's answer rather than what the server meant.
#pragma once

#include <string>
#include <vector>

namespace server_test {

struct ListedCode {
    std::string isUse;
    std::string name;
    std::string value;
    bool operator==(const ListedCode&) const = default;
};

inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// Field starts are counted from the record's first "I", "N" and "V"; the text after the last
// ";" is not a record.
inline std::vector<ListedCode> ReadListLikeTheGame(const std::string& text) {
    std::vector<std::string> records = SplitAt(text, ';');
    std::vector<ListedCode> codes;
    for (size_t i = 0; i + 1 < records.size(); ++i) {
        const std::string& record = records[i];
        auto field = [&](char marker, size_t offset, bool toEnd) {
            size_t start = record.find(marker);
            // A marker too near the record's end has no field after it.
            if (start == std::string::npos || start + offset > record.size())
                return std::string("<missing>");
            start += offset;
            size_t end = toEnd ? std::string::npos : record.find('|', start);
            return record.substr(start, end == std::string::npos ? end : end - start);
        };
        codes.push_back({field('I', 6, false), field('N', 5, false), field('V', 6, true)});
    }
    return codes;
}

} // namespace server_test
