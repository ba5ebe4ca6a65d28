// A torque stage: the setting raised by the stage's percentage of its current value, so bought
// stages compound (each step in single precision, in the game's order).
#pragma once

#include <vector>

namespace kestrion {

inline constexpr float kTorqueBarFull = 2000; // N m that fill a torque bar

inline bool RaiseByStage(const std::vector<int>& percentages, int stage, float current,
                         float& value) {
    if (stage < 0 || stage >= static_cast<int>(percentages.size())) return false;
    float percent = static_cast<float>(percentages[static_cast<size_t>(stage)]);
    value = current * percent / 100.f + current;
    return true;
}

} // namespace kestrion
