// The last few thousand fixed steps of a car's controls, {tick, CarControl}, oldest first:
// what the bot, tests and replays read back. A full ring drops its oldest step for each new one.
#pragma once

#include "platform/vehicle/CarControl.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vehicle {

struct ControlStep {
    uint64_t tick = 0; // the engine's fixed step number
    CarControl control;
};

class ControlRing {
public:
    static constexpr size_t kDefaultCapacity = 3000; // a minute of 0.02 s steps

    explicit ControlRing(size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    void Record(uint64_t tick, const CarControl& control);
    // Keeps the newest steps that fit.
    void SetCapacity(size_t capacity);
    void Clear();

    size_t capacity() const { return capacity_; }
    size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    // 0 is the oldest step kept.
    const ControlStep& operator[](size_t i) const { return steps_[(head_ + i) % steps_.size()]; }
    const ControlStep& newest() const { return (*this)[size() - 1]; }
    // The control recorded at a tick, if the ring still holds it.
    std::optional<CarControl> At(uint64_t tick) const;

private:
    size_t capacity_;
    std::vector<ControlStep> steps_;
    size_t head_ = 0; // index of the oldest once the ring is full
};

} // namespace vehicle
