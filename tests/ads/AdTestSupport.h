// What the advert tests share: queuing the scripted network's next answers, reading the log.
#pragma once

#include "platform/ads/AdOutcomes.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <string>

namespace ads_test {

inline void Next(engine::Engine& engine, ads::AdOutcome::Kind kind, std::string message = {}) {
    engine.Service<ads::AdOutcomes>().Push({kind, std::move(message)});
}

inline bool Logged(engine::Engine& engine, const std::string& line) {
    const auto& lines = engine.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace ads_test
