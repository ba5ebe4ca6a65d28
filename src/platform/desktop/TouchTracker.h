// Keeps engine::Input's touch list over frames: a touch begins, moves or stays, ends, and is
// gone the frame after it ended. A touch that begins and ends between two frames still shows
// as Began for one frame and Ended for the next, so no tap is lost. SDL-free.
#pragma once

#include "platform/engine/Input.h"

#include <map>

namespace desktop {

class TouchTracker {
public:
    explicit TouchTracker(engine::Input& input) : input_(input) {}

    // Start of a frame: ended touches leave, the rest stand still until they move.
    void BeginFrame();
    void Began(int fingerId, engine::Vector2 position);
    void Moved(int fingerId, engine::Vector2 position);
    void Ended(int fingerId, engine::Vector2 position);

private:
    engine::Touch* Find(int fingerId);
    engine::Input& input_;
    std::map<int, engine::Vector2> endsNextFrame_;
};

} // namespace desktop
