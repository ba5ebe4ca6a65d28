// The bot's driving: pure pursuit for the steering, a braking-distance plan for the speed.
#include "platform/vehicle/DrivingBot.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleOptions.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr int kBendsAhead = 6; // at least this many, and as far as braking reaches
constexpr int kMostBendsAhead = 40;
constexpr float kGravity = 9.81f;
constexpr int kRacingLinePasses = 300;
// Over a crest the fast profile lets the car go light, not fly: the speed at which the road
// falls away under it at this many g.
constexpr float kCrestLift = 1.2f;
constexpr float kReverseSeconds = 1.5f;
constexpr int kBackOutsBeforeReset = 3;
constexpr float kUpsideDownSeconds = 1.5f;
constexpr float kBeachedSeconds = 1.5f; // still, with no wheel on the ground: hung on something
constexpr float kOffPathMetres = 40.f;

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

float FlatDistance(Vector3 a, Vector3 b) {
    return Flat(a - b).Length();
}

// Turning angle at b on the way a -> b -> c, radians.
float TurnAngle(Vector3 a, Vector3 b, Vector3 c) {
    Vector3 u = Flat(b - a).Normalized(), v = Flat(c - b).Normalized();
    return std::acos(std::clamp(Vector3::Dot(u, v), -1.f, 1.f));
}
} // namespace

KES_REFLECT(DrivingBot) {
    t.Field("car", &DrivingBot::car);
    t.Field("loop", &DrivingBot::loop);
    t.Field("waypointRadius", &DrivingBot::waypointRadius);
    t.Field("maxSpeedKmh", &DrivingBot::maxSpeedKmh);
    t.Field("cornerAcceleration", &DrivingBot::cornerAcceleration);
    t.Field("brakingDeceleration", &DrivingBot::brakingDeceleration);
    t.Field("stuckSeconds", &DrivingBot::stuckSeconds);
    t.Field("gripShare", &DrivingBot::gripShare);
    t.Property<int>("nextWaypoint", [](DrivingBot& b) { return b.nextWaypoint(); });
    t.Property<bool>("finished", [](DrivingBot& b) { return b.finished(); });
    t.Property<int>("laps", [](DrivingBot& b) { return b.laps(); });
    t.Property<int>("resets", [](DrivingBot& b) { return b.resets(); });
    t.Handler("Restart", &DrivingBot::Restart);
}

void DrivingBot::Start() {
    if (!car) car = gameObject().GetComponent<CarController>();
    if (CarController* c = car.get(); c && gripShare > 0) TakeGripLimits(*c);
    Restart();
}

void DrivingBot::TakeGripLimits(const CarController& c) {
    float grip = 0;
    int count = 0;
    for (const WheelCollider* w : c.wheels())
        if (w) grip += w->grip, ++count;
    if (!count) return;
    float limit = gripShare * grip / count * kGravity;
    cornerAcceleration = limit;
    brakingDeceleration = limit;
}

std::vector<Vector3> DrivingBot::RacingLine(const std::vector<Vector3>& centre, float halfWidth) {
    const size_t n = centre.size();
    std::vector<Vector3> line = centre;
    if (n < 3 || halfWidth <= 0) return line;
    // Each point slides only across the road: along the normal of the centre line there.
    std::vector<Vector3> across(n);
    for (size_t i = 0; i < n; ++i) {
        Vector3 along = Flat(centre[std::min(i + 1, n - 1)] - centre[i > 0 ? i - 1 : 0]);
        along = along.Length() > 1e-6f ? along.Normalized() : Vector3{0, 0, 1};
        across[i] = {along.z, 0, -along.x};
    }
    std::vector<float> offset(n, 0.f);
    for (int pass = 0; pass < kRacingLinePasses; ++pass)
        for (size_t i = 1; i + 1 < n; ++i) {
            Vector3 middle = (line[i - 1] + line[i + 1]) * 0.5f;
            float wanted = Vector3::Dot(Flat(middle - centre[i]), across[i]);
            offset[i] = std::clamp(wanted, -halfWidth, halfWidth);
            line[i] = centre[i] + across[i] * offset[i];
        }
    return line;
}

void DrivingBot::Restart() {
    finished_ = false;
    laps_ = 0;
    stuckTimer_ = reverseTimer_ = upsideDownTimer_ = beachedTimer_ = 0;
    backOuts_ = 0;
    passedAny_ = false;
    next_ = 0;
    if (CarController* c = car.get()) {
        start_ = c->transform().position();
        if (Count() > 1 && FlatDistance(start_, waypoints[0]) < waypointRadius * 2) next_ = 1;
    }
}

void DrivingBot::OnDisable() {
    if (CarController* c = car.get()) {
        c->externalControl = false;
        c->control = ShiftCounts(); // let go of the pedals; no shift comes of it
    }
}

Vector3 DrivingBot::Waypoint(int i) const {
    int n = Count();
    if (loop) return waypoints[((i % n) + n) % n];
    return waypoints[std::clamp(i, 0, n - 1)];
}

Vector3 DrivingBot::PreviousPoint() const {
    if (next_ > 0 || loop) return Waypoint(next_ - 1);
    return start_;
}

void DrivingBot::Advance(Vector3 position) {
    // Reached: close enough, or past the line through the waypoint across the path (a car
    // that ran wide in a bend or flew over a crest goes on to the next one).
    Vector3 target = Waypoint(next_), from = PreviousPoint();
    Vector3 along = Flat(target - from);
    bool past = along.Length() > 1e-3f &&
                Vector3::Dot(Flat(position - target), along.Normalized()) > 0 &&
                FlatDistance(position, target) < kOffPathMetres;
    if (FlatDistance(position, target) > waypointRadius && !past) return;
    backOuts_ = 0;
    if (next_ == 0 && loop && passedAny_) ++laps_;
    passedAny_ = true;
    ++next_;
    if (next_ >= Count()) {
        if (loop) {
            next_ = 0;
        } else {
            next_ = Count() - 1;
            finished_ = true;
        }
    }
}

Vector3 DrivingBot::AimPoint(Vector3 position, float lookAhead) const {
    // From the car's place along the current leg, walk the path ahead.
    Vector3 a = PreviousPoint(), b = Waypoint(next_);
    Vector3 leg = Flat(b - a);
    float t = std::clamp(
        Vector3::Dot(Flat(position - a), leg) / std::max(Vector3::Dot(leg, leg), 1e-6f), 0.f, 1.f);
    Vector3 from = a + (b - a) * t;
    float left = lookAhead;
    for (int i = next_, steps = 0; steps <= Count(); ++i, ++steps) {
        Vector3 to = Waypoint(i);
        float step = FlatDistance(from, to);
        if (step >= left) return from + (to - from) * (left / std::max(step, 1e-6f));
        left -= step;
        from = to;
        if (!loop && i + 1 >= Count()) break;
    }
    return from;
}

float DrivingBot::TargetSpeed(Vector3 position) const {
    float best = maxSpeedKmh / 3.6f;
    float distance = FlatDistance(position, Waypoint(next_));
    // Far enough to brake from the top speed to a standstill.
    const float horizon = best * best / (2 * std::max(brakingDeceleration, 0.5f)) + 20;
    for (int k = 0; k < kMostBendsAhead; ++k) {
        if (k >= kBendsAhead && distance > horizon) break;
        int j = next_ + k;
        if (!loop && j + 1 >= Count()) break;
        Vector3 before = j == next_ ? PreviousPoint() : Waypoint(j - 1);
        Vector3 here = Waypoint(j), after = Waypoint(j + 1);
        float angle = TurnAngle(before, here, after);
        float legs = 0.5f * (FlatDistance(before, here) + FlatDistance(here, after));
        float radius = legs / std::max(angle, 1e-3f);
        float bendSpeed = std::sqrt(cornerAcceleration * radius);
        if (gripShare > 0) {
            // Slope before minus slope after, per metre: how sharply the road tips over.
            float rise = (here.y - before.y) / std::max(FlatDistance(before, here), 0.1f);
            float fall = (after.y - here.y) / std::max(FlatDistance(here, after), 0.1f);
            float crest = (rise - fall) / std::max(legs, 0.1f);
            if (crest > 1e-4f)
                bendSpeed = std::min(bendSpeed, std::sqrt(kCrestLift * kGravity / crest));
        }
        best =
            std::min(best, std::sqrt(bendSpeed * bendSpeed + 2 * brakingDeceleration * distance));
        distance += FlatDistance(here, after);
    }
    return best;
}

void DrivingBot::PutBackOnPath(CarController& c) {
    // Upright on the nearest point of the current leg, facing the next waypoint.
    Vector3 a = PreviousPoint(), b = Waypoint(next_), p = c.transform().position();
    Vector3 leg = b - a;
    float t =
        std::clamp(Vector3::Dot(p - a, leg) / std::max(Vector3::Dot(leg, leg), 1e-3f), 0.f, 0.9f);
    Vector3 spot = a + leg * t;
    if (auto hit = engine().Service<engine::PhysicsWorld>().Raycast(
            spot + Vector3{0, 30, 0}, {0, -1, 0}, 60, false, c.rigidbody()))
        spot = hit->point;
    Vector3 heading = Flat(b - spot);
    float yaw = std::atan2(heading.x, heading.z) * engine::kRad2Deg;
    c.ResetTo(spot + Vector3{0, 1.5f, 0}, Quaternion::Euler(0, yaw, 0));
    ++resets_;
    stuckTimer_ = reverseTimer_ = upsideDownTimer_ = beachedTimer_ = 0;
    backOuts_ = 0;
}

CarControl DrivingBot::ShiftCounts() const {
    CarControl control;
    control.gearUpPresses = gearUps_;
    control.gearDownPresses = gearDowns_;
    return control;
}

void DrivingBot::ShiftManually(CarController& c, CarControl& control, bool wantReverse) {
    const Drivetrain& d = c.drivetrain();
    if (d.shifting()) return;
    bool up = false, down = false;
    if (wantReverse)
        down = d.gear() > 0;
    else if (d.gear() < 0)
        up = true;
    else if (d.rpm() > d.tuning().shiftUpRpm && d.gear() < d.gearCount())
        up = true;
    else if (d.rpm() < d.tuning().shiftDownRpm && d.gear() > 1)
        down = true;
    // One press per shift; the car sees a new count at its next step.
    if (up) control.gearUpPresses = ++gearUps_;
    if (down) control.gearDownPresses = ++gearDowns_;
}

void DrivingBot::FixedUpdate() {
    CarController* c = car.get();
    if (!c || waypoints.empty()) return;
    c->externalControl = true;
    const float dt = engine().time().fixedDeltaTime;
    const engine::Transform& t = c->transform();
    Vector3 position = t.position();
    float speed = c->forwardSpeedKmh() / 3.6f;
    CarControl control = ShiftCounts();
    bool automatic = engine().Service<VehicleOptions>().automaticGearbox;

    if (finished_) {
        // Brake to a stop, then hold it on the handbrake (the brake alone would reverse).
        control.brake = std::fabs(speed) > 1 ? 1.f : 0.f;
        control.handbrake = std::fabs(speed) <= 1;
        c->control = control;
        return;
    }

    upsideDownTimer_ = t.up().y < 0.3f ? upsideDownTimer_ + dt : 0;
    // A frozen car (a countdown) has no wheels on the ground either.
    engine::Rigidbody* body = c->rigidbody();
    bool free = body && !body->isKinematic();
    bool beached = free && c->groundedWheels() == 0 && std::fabs(speed) < 1;
    beachedTimer_ = beached ? beachedTimer_ + dt : 0;
    Vector3 a = PreviousPoint(), b = Waypoint(next_);
    Vector3 leg = Flat(b - a);
    float legLength = std::max(leg.Length(), 1e-3f);
    float offPath = std::fabs(Vector3::Cross(leg / legLength, Flat(position - a)).y);
    if (upsideDownTimer_ > kUpsideDownSeconds || beachedTimer_ > kBeachedSeconds ||
        offPath > kOffPathMetres || backOuts_ >= kBackOutsBeforeReset) {
        PutBackOnPath(*c);
        return;
    }

    Advance(position);
    if (finished_) return;

    float lookAhead = std::clamp(6 + std::fabs(speed) * 0.5f, 6.f, 30.f);
    Vector3 aim = t.InverseTransformPoint(AimPoint(position, lookAhead));
    float alpha = std::atan2(aim.x, aim.z);
    float wheelBase = std::max(c->wheelBase(), 1.f);
    float wheelAngle = std::atan2(2 * wheelBase * std::sin(alpha), lookAhead);
    float limit = std::max(c->SteerLimitDegrees(speed * 3.6f), 1.f) * engine::kDeg2Rad;
    float steer = std::clamp(wheelAngle / limit, -1.f, 1.f);

    if (reverseTimer_ > 0) {
        // Backing out: the other way round, then try again.
        reverseTimer_ -= dt;
        control.steer = -steer;
        if (automatic)
            control.brake = 1;
        else
            control.throttle = c->gear() < 0 ? 1.f : 0.f;
        if (!automatic) ShiftManually(*c, control, true);
        c->control = control;
        return;
    }

    float target = TargetSpeed(position);
    if (c->groundedWheels() < 2) target = std::min(target, std::fabs(speed)); // in the air
    if (std::fabs(alpha) > 0.6f) target = std::min(target, 7.f); // facing away: turn slowly
    float error = target - speed;
    if (error > 0) {
        control.throttle = std::clamp(0.4f + error * 0.3f, 0.f, 1.f);
    } else if (error < -2) {
        control.brake = std::clamp(-error * 0.15f, 0.f, 1.f);
    } else {
        control.throttle = 0.25f;
    }
    control.steer = steer;
    if (!automatic) ShiftManually(*c, control, false);

    // A car held for the countdown is waiting, not stuck: counting it would back out at the go.
    bool pushing = free && control.throttle > 0.3f && c->engineRunning();
    stuckTimer_ =
        pushing && std::fabs(speed) < 1 ? stuckTimer_ + dt : std::max(0.f, stuckTimer_ - dt);
    if (stuckTimer_ > stuckSeconds) {
        stuckTimer_ = 0;
        reverseTimer_ = kReverseSeconds;
        ++backOuts_;
    }
    c->control = control;
}

} // namespace vehicle
