// The server's time answer as the game reads it: any text is read or refused without a crash,
// and every answer the server writes, for any moment the system clock holds from 1970 on (to
// the year 2262), is read as its date.
#include "rewards/ServerTimeAnswer.h"
#include "server/lib/ServerTime.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    kestrion::ReadServerTimeAnswer(text, why);
    kestrion::DateNumber(text);
    kestrion::ParseTimeSpanSeconds(text);

    if (size >= 8) {
        uint64_t bits;
        std::memcpy(&bits, data, 8);
        // The clock counts nanoseconds in 64 bits: seconds past this would overflow it.
        constexpr int64_t kClockSeconds = 9'000'000'000;
        auto when = std::chrono::system_clock::time_point(
            std::chrono::seconds(static_cast<int64_t>(bits % kClockSeconds)));
        std::string answer = server::FormatServerTime(when);
        auto read = kestrion::ReadServerTimeAnswer(answer, why);
        if (!read || answer != read->date + "/" + read->time) std::abort();
    }
    return 0;
}
