// Where to go next: a beacon hovering over the next checkpoint gate of the running level (the
// first one not yet passed, in order), or over the finish once every gate is passed. It turns
// slowly and bobs so it reads as a marker from afar; its look is the builder's.
#pragma once

#include "flow/GamePlayMAnager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace kestrion {

class RouteGuide : public engine::Component {
    KES_COMPONENT(RouteGuide, engine::Component)

public:
    engine::Ref<GamePlayMAnager> GPManager;
    engine::Ref<engine::GameObject> Marker;
    float MarkerHeight = 9; // metres over the gate's trigger

    // The gate or finish the marker stands over now; null before the level runs.
    engine::Transform* Target() const;
    void LateUpdate() override;

private:
    float turn_ = 0;
};

} // namespace kestrion
