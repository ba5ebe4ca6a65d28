// The beacon's place: the level's gates in order, then its finish.
#include "flow/RouteGuide.h"

#include "platform/engine/Engine.h"

#include <cmath>
#include <string>

namespace kestrion {

// Each frame this moves the marker over the first gate still active in the current level, or over
// that level's finish once no gate is. Target makes the choice afresh from the level manager's
// index and lists, and its null hides the marker.
KES_REFLECT(RouteGuide) {
    t.Field("GPManager", &RouteGuide::GPManager);
    t.Field("Marker", &RouteGuide::Marker);
    t.Field("MarkerHeight", &RouteGuide::MarkerHeight);
}

engine::Transform* RouteGuide::Target() const {
    GamePlayMAnager* m = GPManager.get();
    if (!m || m->levelIDTemp < 0 || m->levelIDTemp >= static_cast<int>(m->Levels.size()))
        return nullptr;
    engine::GameObject* layout = m->Levels[m->levelIDTemp].get();
    if (!layout || !layout->activeSelf()) return nullptr;
    // A passed gate leaves the track: the first one still there is the next.
    for (int i = 0;; ++i) {
        // Gates must be numbered from 0 without a gap, since the first missing number ends the
        // search.
        engine::Transform* gate = layout->transform().Find("Checkpoint" + std::to_string(i));
        if (!gate) break;
        if (gate->gameObject().activeSelf()) return gate;
    }
    if (m->levelIDTemp < static_cast<int>(m->LevelFinishPoint.size()))
        return m->LevelFinishPoint[m->levelIDTemp].get();
    return nullptr;
}

void RouteGuide::LateUpdate() {
    engine::GameObject* marker = Marker.get();
    if (!marker) return;
    engine::Transform* target = Target();
    marker->SetActive(target != nullptr);
    if (!target) return;
    turn_ += engine().time().deltaTime * 90.f;
    // The turn runs at 90 degrees a second and the bob at twice that angle, so one bob takes 2 s
    // and a height of 9 swings between 8.6 and 9.4.
    float bob = 0.4f * std::sin(turn_ * engine::kDeg2Rad * 2.f);
    marker->transform().SetPosition(target->position() + engine::Vector3{0, MarkerHeight + bob, 0});
    marker->transform().SetEulerAngles({0, turn_, 0});
}

} // namespace kestrion
