// Formatting the server time and choosing its zone.
#include "ServerTime.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace server {

std::string FormatServerTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d/%H:%M:%S", &local);
    return text;
}

bool UseTimeZone(const std::string& zone) {
    // An unknown TZ silently means UTC to the C library, so check the zone database first;
    // the character rule keeps the name inside it.
    if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) return false;
    for (char c : zone) {
        bool allowed = std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' ||
                       c == '-' || c == '+';
        if (!allowed) return false;
    }
    if (!std::filesystem::is_regular_file(std::filesystem::path("/usr/share/zoneinfo") / zone))
        return false;
    setenv("TZ", zone.c_str(), 1);
    tzset();
    return true;
}

} // namespace server
