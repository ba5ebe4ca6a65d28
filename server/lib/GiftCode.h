// One gift code as the server keeps it.
#pragma once

#include <cstdint>
#include <string>

namespace server {

struct GiftCode {
    std::string name;
    int32_t value = 0; // coins; the game parses it as a 32-bit integer
    bool used = false;

    bool operator==(const GiftCode&) const = default;
};

} // namespace server
