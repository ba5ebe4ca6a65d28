// Sampling and building of property tracks.
#include "platform/anim/PropertyTrack.h"

#include <algorithm>

namespace engine {

// Evaluates a track at a given time and builds the tracks that animations are made of. Sample
// clamps outside the keyed range and interpolates linearly inside it, which relies on keys sorted
// by time. The vector builders go through Channels, which splits each vector key into one scalar
// track per component. EaseOut bakes its curve into ordinary keys, so sampling needs no notion of
// easing.
float PropertyTrack::Sample(float t) const {
    if (keys.empty()) return 0.f;
    if (t <= keys.front().timeSeconds) return keys.front().value;
    if (t >= keys.back().timeSeconds) return keys.back().value;
    // Finds the first key strictly later than t. The two range checks above ensure it is neither
    // the first key nor the end, so the key before it exists.
    auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Keyframe& k) {
        return time < k.timeSeconds;
    });
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    const float span = b.timeSeconds - a.timeSeconds;
    // With keys (0 s, 10) and (2 s, 20), t = 0.5 gives 10 + 10 * 0.5 / 2 = 12.5.
    return span > 0 ? a.value + (b.value - a.value) * (t - a.timeSeconds) / span : b.value;
}

namespace tracks {

namespace {
// Every track gets the same key times; channelOf picks component c out of each value. Empty keys
// still produce all the tracks, just without keys.
template <class Keys, class Channel>
std::vector<PropertyTrack> Channels(const std::string& path, const std::string& component,
                                    const std::string& property, const Keys& keys, int channels,
                                    Channel channelOf) {
    std::vector<PropertyTrack> out;
    for (int c = 0; c < channels; ++c) {
        PropertyTrack t{path, component, property, c, {}};
        for (const auto& [time, value] : keys)
            t.keys.push_back({time, channelOf(value, c)});
        out.push_back(std::move(t));
    }
    return out;
}
} // namespace

std::vector<PropertyTrack> AnchoredPosition(const std::string& path, const Vector2Keys& keys) {
    return Channels(path, "RectTransform", "anchoredPosition", keys, 2,
                    [](Vector2 v, int c) { return c == 0 ? v.x : v.y; });
}

std::vector<PropertyTrack> TransformVector(const std::string& path, const std::string& property,
                                           const Vector3Keys& keys) {
    return Channels(path, "Transform", property, keys, 3,
                    [](Vector3 v, int c) { return c == 0 ? v.x : (c == 1 ? v.y : v.z); });
}

PropertyTrack Alpha(const std::string& path, std::vector<Keyframe> keys,
                    const std::string& component) {
    return {path, component, "color", 3, std::move(keys)};
}

PropertyTrack Active(const std::string& path, bool active) {
    // One key at time 0 makes Sample return the same flag for the whole state.
    return {path, "GameObject", "activeSelf", -1, {{0, active ? 1.f : 0.f}}};
}

std::vector<Keyframe> EaseOut(float from, float to, float seconds) {
    constexpr int kSteps = 8;
    std::vector<Keyframe> keys;
    // The inclusive bound gives nine keys, so both ends are hit exactly. Halfway, u = 0.5 gives 1
    // - 0.125 = 0.875 of the distance.
    for (int i = 0; i <= kSteps; ++i) {
        float u = static_cast<float>(i) / kSteps;
        float eased = 1.f - (1.f - u) * (1.f - u) * (1.f - u);
        keys.push_back({seconds * u, from + (to - from) * eased});
    }
    return keys;
}

} // namespace tracks

} // namespace engine
