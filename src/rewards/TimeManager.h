// The server's clock: one instance that lives across scene changes, fetching the server's
// date and time of day over HTTP. A failed or malformed answer keeps the last good values.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kestrion {

// What the player sees when the server cannot be reached.
inline constexpr char kCheckInternet[] = "!ﺪﯿﻨﮐ ﮏﭼ ﺍﺭ ﺖﻧﺮﺘﻨﯾﺍ";

class TimeManager : public engine::Component {
    KES_COMPONENT(TimeManager, engine::Component)

public:
    static engine::Ref<TimeManager> sharedInstance;

    std::string _url;
    std::string _timeData;
    std::string _currentDate;
    std::string _currentTime;
    engine::Ref<engine::Text> EventText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Routine getTime();
    std::string getCurrentTimeNow() const { return _currentTime; }
    // The date integer; 0 before the first good answer.
    int32_t getCurrentDateNow() const;
    bool hasServerTime() const { return !_currentDate.empty() && !_currentTime.empty(); }

private:
    void ReportNoAnswer();
};

} // namespace kestrion
