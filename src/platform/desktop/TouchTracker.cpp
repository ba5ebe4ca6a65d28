// Touch phases across frames.
#include "platform/desktop/TouchTracker.h"

#include <algorithm>

namespace desktop {

using engine::Touch;

// The pointer goes into the touch vector, so it is good only until a touch is added or erased.
Touch* TouchTracker::Find(int fingerId) {
    for (Touch& t : input_.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// The order matters: touches that already showed Ended leave first, the rest are reset, and only
// then are the held-back ends applied, since the reset would wipe their phase and delta.
void TouchTracker::BeginFrame() {
    std::erase_if(input_.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (Touch& t : input_.touches) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
    for (const auto& [id, position] : endsNextFrame_)
        if (Touch* t = Find(id)) {
            t->deltaPosition = position - t->position;
            t->position = position;
            t->phase = Touch::Phase::Ended;
        }
    endsNextFrame_.clear();
}

void TouchTracker::Began(int fingerId, engine::Vector2 position) {
    if (Touch* t = Find(fingerId)) {
        // A finger can only be down once; a lost release is treated as done.
        *t = Touch{fingerId, position, {}, Touch::Phase::Began};
        return;
    }
    input_.touches.push_back(Touch{fingerId, position, {}, Touch::Phase::Began});
}

void TouchTracker::Moved(int fingerId, engine::Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t || t->phase == Touch::Phase::Ended) return;
    // Deltas add up over the frame: moves from 10 to 14 to 20 give 4 + 6 = 10.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A touch that moves in its first frame stays Began, so its start is still seen.
    if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
}

void TouchTracker::Ended(int fingerId, engine::Vector2 position) {
    Touch* t = Find(fingerId);
    if (!t) return;
    // Down and up in frame 1 reads as Began in frame 1 and Ended in frame 2, and is erased in
    // frame 3. The release position waits in the map until then.
    if (t->phase == Touch::Phase::Began) {
        endsNextFrame_[fingerId] = position;
        return;
    }
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    t->phase = Touch::Phase::Ended;
}

} // namespace desktop
