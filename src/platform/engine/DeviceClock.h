// The phone's local clock. It runs on from a start instant with the engine's real time, and a
// script can set it, so code that reads the date stays reproducible.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class DeviceClock {
public:
    // `epochSeconds` is read as local time at `realtime` seconds of the engine's clock.
    void Set(int64_t epochSeconds, double realtime) {
        base_ = epochSeconds;
        baseRealtime_ = realtime;
    }
    int64_t NowEpochSeconds(double realtime) const {
        return base_ + static_cast<int64_t>(realtime - baseRealtime_);
    }
    static LocalDateTime ToLocal(int64_t epochSeconds) {
        std::time_t t = static_cast<std::time_t>(epochSeconds);
        std::tm tm{};
        gmtime_r(&t, &tm); // the stored instant is already local wall time
        return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    static int64_t FromLocal(const LocalDateTime& d) {
        std::tm tm{};
        tm.tm_year = d.year - 1900;
        tm.tm_mon = d.month - 1;
        tm.tm_mday = d.day;
        tm.tm_hour = d.hour;
        tm.tm_min = d.minute;
        tm.tm_sec = d.second;
        return static_cast<int64_t>(timegm(&tm));
    }

private:
    int64_t base_ = 0;
    double baseRealtime_ = 0;
};

} // namespace engine
