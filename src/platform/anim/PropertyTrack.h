// One number of one property of an object under the animator, keyed over a state's time:
// an x of an anchored position, the alpha of a colour, a scale, an active flag. Vectors and
// colours are animated a channel at a time, so a fade touches the alpha and nothing else.
#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float timeSeconds = 0;
    float value = 0;
};

struct PropertyTrack {
    std::string path;      // child path from the animator's object ("" itself, "/A/B" absolute)
    std::string component; // registered type name, "GameObject" for the object itself
    std::string property;  // registered property name
    int channel = -1;      // 0.. of a vector (x y z) or colour (r g b a); -1 for a plain value
    std::vector<Keyframe> keys; // by time; linear in between, held before and after

    float Sample(float timeSeconds) const;
    // Same object, property and channel: the tracks drive one value.
    bool SameTarget(const PropertyTrack& other) const {
        return path == other.path && component == other.component && property == other.property &&
               channel == other.channel;
    }
};

// Builders of the tracks the game's animations use.
namespace tracks {

using Vector2Keys = std::vector<std::pair<float, Vector2>>;
using Vector3Keys = std::vector<std::pair<float, Vector3>>;

// x and y of a RectTransform's anchored position.
std::vector<PropertyTrack> AnchoredPosition(const std::string& path, const Vector2Keys& keys);
// x, y and z of a Transform property: "localPosition", "localEulerAngles", "localScale".
std::vector<PropertyTrack> TransformVector(const std::string& path, const std::string& property,
                                           const Vector3Keys& keys);
// The alpha of a Graphic's colour (or of another component's "color").
PropertyTrack Alpha(const std::string& path, std::vector<Keyframe> keys,
                    const std::string& component = "Graphic");
// Whether the object is active, for the whole state.
PropertyTrack Active(const std::string& path, bool active);
// Keys easing out from `from` to `to` over `seconds` (fast start, soft landing).
std::vector<Keyframe> EaseOut(float from, float to, float seconds);

} // namespace tracks

} // namespace engine
