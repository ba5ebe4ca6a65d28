// The server's clock as the game reads it: "YYYY-MM-DD/HH:MM:SS" in the process's time zone.
// Year, month and day have fixed widths, so the game's joined date integer grows day by day.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace server {

// Where the server takes the time it answers with; the machine's clock unless a host of the
// server (a test, a script) sets another.
using TimeSource = std::function<std::chrono::system_clock::time_point()>;
inline std::chrono::system_clock::time_point SystemTime() {
    return std::chrono::system_clock::now();
}

std::string FormatServerTime(std::chrono::system_clock::time_point when);

// Makes the process use an IANA zone such as "Asia/Tehran" or "UTC". Call it before any
// server thread starts. False when the zone is not installed on this machine.
bool UseTimeZone(const std::string& zone);

} // namespace server
