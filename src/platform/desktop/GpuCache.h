// GPU copies of engine assets (meshes, textures) keyed by the asset's lifetime: an entry lives
// as long as its asset and is freed at the next sweep after the asset dies. An address reused
// by a new asset is told apart by its lifetime token.
#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace desktop {

template <class Gpu> class GpuCache {
public:
    struct Entry {
        std::weak_ptr<engine::Lifetime> life;
        uint64_t version = 0; // the asset version last uploaded; 0: never
        Gpu gpu;
    };

    // The entry for `object`; a fresh one (version 0) when it is new here.
    Entry& For(const engine::Object& object) {
        std::weak_ptr<engine::Lifetime> life = object.lifetime();
        auto it = entries_.find(&object);
        if (it != entries_.end() && SameOwner(it->second.life, life)) return it->second;
        if (it != entries_.end()) entries_.erase(it);
        Entry& e = entries_[&object];
        e.life = std::move(life);
        return e;
    }

    // Frees the entries of assets that are gone; returns how many.
    size_t Sweep() {
        return std::erase_if(entries_, [](const auto& kv) {
            auto life = kv.second.life.lock();
            return !life || !life->alive;
        });
    }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    static bool SameOwner(const std::weak_ptr<engine::Lifetime>& a,
                          const std::weak_ptr<engine::Lifetime>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
    std::unordered_map<const engine::Object*, Entry> entries_;
};

} // namespace desktop
