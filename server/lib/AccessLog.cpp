// Formatting access log lines.
#include "AccessLog.h"

#include <chrono>
#include <ctime>

namespace server {

namespace {

// Builds one log line from the local time and a request's details, cleaning the three text fields
// on the way.
std::string Printable(std::string_view text) {
    std::string printable(text);
    for (char& c : printable) {
        auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, because a signed char of 0x80 or more is negative and would turn
        // UTF-8 text into question marks.
        if (byte < 0x20 || byte == 0x7f) c = '?';
    }
    return printable;
}

} // namespace

std::string FormatAccessLogLine(std::string_view address, std::string_view method,
                                std::string_view path, int status, size_t bodyBytes) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The _r form fills our own struct, so threads logging at once share no buffer.
    localtime_r(&now, &local);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(time) + " " + Printable(address) + " " + Printable(method) + " " +
           Printable(path) + " " + std::to_string(status) + " " + std::to_string(bodyBytes);
}

} // namespace server
