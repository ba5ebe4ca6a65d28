// A driver for tests, benchmarks and demos: takes a car round a list of waypoints (start,
// checkpoints in order, finish) on the real physics, writing the car's CarControl each physics
// step (its gear shifts as press counts, like a player's). It follows the path a little ahead of
// the car, slows for the bends it sees coming, backs out when stuck, and puts the car back on the
// path upright after a roll or when it hangs on something with no wheel on the ground. Its plain
// profile is a steady driver with fixed margins; the fast profile (`gripShare` above 0) corners
// and brakes at a share of the car's own tyre grip, on a racing line (RacingLine) through the
// road's width: the reference a good player reaches.
#pragma once

#include "platform/engine/Component.h"
#include "platform/vehicle/CarController.h"

#include <vector>

namespace vehicle {

class DrivingBot : public engine::Component {
    KES_COMPONENT(DrivingBot, engine::Component)

public:
    engine::Ref<CarController> car; // the controller on this object when empty
    std::vector<engine::Vector3> waypoints;
    bool loop = false;        // round and round: every return to waypoint 0 is a lap
    float waypointRadius = 8; // metres: a waypoint this close counts as reached
    float maxSpeedKmh = 150;
    float cornerAcceleration = 6;  // m/s^2 sideways it dares in a bend
    float brakingDeceleration = 6; // m/s^2 it plans its braking with
    float stuckSeconds = 2;
    // Above 0: bends and braking planned at this share of the tyres' grip (the fast profile),
    // overriding the two accelerations above when the car starts.
    float gripShare = 0;

    // The line through a road's width with the gentlest bends: each point of the centre line
    // moved across the road (at most `halfWidth`) toward the middle of its neighbours, until
    // the line settles. Ends stay on the centre line.
    static std::vector<engine::Vector3> RacingLine(const std::vector<engine::Vector3>& centre,
                                                   float halfWidth);

    int nextWaypoint() const { return next_; }
    bool finished() const { return finished_; }
    int laps() const { return laps_; }
    int resets() const { return resets_; }
    // From the first waypoint again.
    void Restart();

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Vector3 Waypoint(int i) const;
    int Count() const { return static_cast<int>(waypoints.size()); }
    engine::Vector3 PreviousPoint() const;
    void Advance(engine::Vector3 position);
    engine::Vector3 AimPoint(engine::Vector3 position, float lookAhead) const;
    float TargetSpeed(engine::Vector3 position) const;
    void PutBackOnPath(CarController& c);
    void ShiftManually(CarController& c, CarControl& control, bool wantReverse);
    CarControl ShiftCounts() const; // no pedals, the shift presses so far
    void TakeGripLimits(const CarController& c);

    int next_ = 0;
    bool finished_ = false;
    int laps_ = 0, resets_ = 0;
    engine::Vector3 start_;
    float stuckTimer_ = 0, reverseTimer_ = 0, upsideDownTimer_ = 0, beachedTimer_ = 0;
    int backOuts_ = 0; // since the last waypoint reached
    bool passedAny_ = false;
    uint32_t gearUps_ = 0, gearDowns_ = 0; // shift presses written so far
};

} // namespace vehicle
