// Where one animated value lands: the object, component and registered property a track
// names, found from the animator's object and kept until the target is destroyed.
#pragma once

#include "platform/anim/PropertyTrack.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Log;
struct PropertyInfo;

class AnimatedProperty {
public:
    explicit AnimatedProperty(const PropertyTrack& track);

    bool Drives(const PropertyTrack& track) const { return key_.SameTarget(track); }
    // Sets the value (rounded for ints, 0.5 and above for bools); a missing target is
    // reported once and skipped.
    void Write(GameObject& root, float value, Log& log);

private:
    bool Resolve(GameObject& root, Log& log);

    PropertyTrack key_; // the target fields only
    Ref<Object> target_;
    const PropertyInfo* info_ = nullptr;
    bool reported_ = false;
};

} // namespace engine
