// The control ring's storage: a vector that fills up once, then overwrites its oldest step.
#include "platform/vehicle/ControlRing.h"

#include <algorithm>

namespace vehicle {

void ControlRing::Record(uint64_t tick, const CarControl& control) {
    if (capacity_ == 0) return;
    if (steps_.size() < capacity_) {
        steps_.push_back({tick, control});
        return;
    }
    steps_[head_] = {tick, control};
    head_ = (head_ + 1) % capacity_;
}

void ControlRing::SetCapacity(size_t capacity) {
    std::vector<ControlStep> kept;
    size_t drop = size() > capacity ? size() - capacity : 0;
    kept.reserve(std::min(size(), capacity));
    for (size_t i = drop; i < size(); ++i)
        kept.push_back((*this)[i]);
    steps_ = std::move(kept);
    head_ = 0;
    capacity_ = capacity;
}

void ControlRing::Clear() {
    steps_.clear();
    head_ = 0;
}

std::optional<CarControl> ControlRing::At(uint64_t tick) const {
    if (empty() || tick < (*this)[0].tick || tick > newest().tick) return std::nullopt;
    // Ticks rise through the ring; steps with no drive (a frozen car) leave gaps.
    size_t lo = 0, hi = size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if ((*this)[mid].tick < tick)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < size() && (*this)[lo].tick == tick) return (*this)[lo].control;
    return std::nullopt;
}

} // namespace vehicle
