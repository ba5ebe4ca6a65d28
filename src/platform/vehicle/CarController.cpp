// The car controller's step: drivetrain to wheel forces, brakes, steering and the assists,
// handed to Bullet's raycast vehicle inside the physics step.
#include "platform/vehicle/CarController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/RaycastVehicle.h"
#include "platform/vehicle/VehicleOptions.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vehicle {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::bullet::FromBt;
using engine::bullet::ToBt;

namespace {
// The physics step calls StepDrive through the action that AttachVehicle registers. StepDrive
// matches Bullet's wheels to the scene's, copies their settings, runs the drivetrain, and hands
// each wheel its force, brake and steering; the assists and air forces then act on the chassis
// directly. LateUpdate carries the resulting wheel poses and readings back to the WheelColliders
// and their models. A slot (FL, FR, RL, RR) tells where a wheel sits, while its index is its place
// in Bullet's list; the two differ when a wheel is missing.
constexpr float kGravity = 9.81f;
constexpr float kAirDensity = 1.2f;
constexpr float kRollingResistance = 0.02f; // of the car's weight, when coasting
constexpr float kEngineBrakingN = 300.f;    // extra drag of a running engine off the throttle
constexpr float kSteerRateDegrees = 150.f;  // how fast the front wheels turn, per second
constexpr float kHighSpeedSteerKmh = 130.f; // where steering has narrowed to its least
constexpr float kHighSpeedSteerShare = 0.35f;
constexpr float kHandbrakeGrip = 0.55f;   // rear grip share with the handbrake on
constexpr float kLinearAssistRate = 2.5f; // per second at full strength
constexpr float kAngularAssistRate = 3.f; // per second at full strength
constexpr float kDownforceArea = 0.5f;    // m^2 of lift coefficient times area, pressing down
constexpr float kRollInfluence = 0.25f;
constexpr float kBumpStiffnessShare = 6.f; // bump stop stiffness per spring stiffness

bool IsRear(int slot) {
    return slot >= 2;
}
} // namespace

KES_REFLECT(CarController) {
    t.Field("maxEngineTorque", &CarController::maxEngineTorque);
    t.Field("brakeTorque", &CarController::brakeTorque);
    t.Field("handbrakeTorque", &CarController::handbrakeTorque);
    t.Field("steerHelperAngular", &CarController::steerHelperAngular);
    t.Field("steerHelperLinear", &CarController::steerHelperLinear);
    t.Field("maxSteerAngle", &CarController::maxSteerAngle);
    t.Field("externalControl", &CarController::externalControl);
    t.Property<int>(
        "driveType", [](CarController& c) { return static_cast<int>(c.driveType); },
        [](CarController& c, int v) { c.driveType = static_cast<DriveType>(v); });
    t.Property<float>("speedKmh", [](CarController& c) { return c.speedKmh(); });
    t.Property<float>("rpm", [](CarController& c) { return c.rpm(); });
    t.Property<int>("gear", [](CarController& c) { return c.gear(); });
    // Writing goes through StartEngine and StopEngine, so that switching on also wakes the body.
    t.Property<bool>(
        "engineRunning", [](CarController& c) { return c.engineRunning(); },
        [](CarController& c, bool on) { on ? c.StartEngine() : c.StopEngine(); });
    t.Field("wheelFL", &CarController::wheelFL);
    t.Field("wheelFR", &CarController::wheelFR);
    t.Field("wheelRL", &CarController::wheelRL);
    t.Field("wheelRR", &CarController::wheelRR);
    t.Handler("StartEngine", &CarController::StartEngine);
    t.Handler("StopEngine", &CarController::StopEngine);
    t.Handler("ResetUpright", &CarController::ResetUpright);
}

CarController::CarController() = default;
CarController::~CarController() = default;

engine::Rigidbody* CarController::rigidbody() const {
    return gameObject().GetComponent<engine::Rigidbody>();
}

std::array<WheelCollider*, 4> CarController::wheels() const {
    return {wheelFL.get(), wheelFR.get(), wheelRL.get(), wheelRR.get()};
}

void CarController::OnEnable() {
    physics_ = &engine().Service<engine::PhysicsWorld>();
    options_ = &engine().Service<VehicleOptions>();
    AttachVehicle();
}

// Called on enabling and again from FixedUpdate until a Rigidbody is found, which is why the
// missing-body error is logged once. The vehicle is made the first time and kept through later
// disabling, so enabling again just registers it anew.
void CarController::AttachVehicle() {
    engine::Rigidbody* body = rigidbody();
    if (!body) {
        if (!missingBodyLogged_)
            engine().log().Error("CarController on '" + gameObject().name + "' needs a Rigidbody");
        missingBodyLogged_ = true;
        return;
    }
    if (!vehicle_) {
        vehicle_ = std::make_unique<RaycastVehicle>(*body->bulletBody(), physics_->bullet(),
                                                    [this](float dt) { return StepDrive(dt); });
        vehicle_->surfaceAt = [world = physics_](const btVector3& point) {
            return world->SurfaceAt(FromBt(point));
        };
        // Forgets earlier wheels, so MatchWheels sees a difference and fills the new vehicle's
        // empty list.
        built_ = {};
    }
    // Bullet's default thresholds would put a car rolling at walking pace to sleep.
    body->bulletBody()->setSleepingThresholds(0.05f, 0.05f);
    physics_->AddAction(*vehicle_);
    attached_ = true;
}

void CarController::OnDisable() {
    if (vehicle_ && physics_) physics_->RemoveAction(*vehicle_);
    attached_ = false;
}

void CarController::FixedUpdate() {
    if (!attached_) AttachVehicle(); // the Rigidbody came after the controller
}

void CarController::StartEngine() {
    engineRunning_ = true;
    // A sleeping car without input would otherwise leave StepDrive early.
    if (engine::Rigidbody* body = rigidbody()) body->WakeUp();
}

void CarController::StopEngine() {
    engineRunning_ = false;
}

// Length of the whole velocity, so sideways sliding and falling count too; forwardSpeedKmh is the
// signed speed along the nose, negative in reverse.
float CarController::speedKmh() const {
    engine::Rigidbody* body = rigidbody();
    return body ? body->velocity().Length() * 3.6f : 0.f;
}

float CarController::forwardSpeedKmh() const {
    engine::Rigidbody* body = rigidbody();
    return body ? Vector3::Dot(body->velocity(), transform().forward()) * 3.6f : 0.f;
}

int CarController::groundedWheels() const {
    int n = 0;
    for (int i = 0; vehicle_ && i < vehicle_->getNumWheels(); ++i)
        if (vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact) ++n;
    return n;
}

// Narrows in a straight line with speed: a 30 degree maximum becomes 20.25 at 65 km/h (1 - 0.65 *
// 0.5 = 0.675) and stays at 10.5 from 130 km/h up.
float CarController::SteerLimitDegrees(float speedKmh) const {
    float share = std::clamp(std::fabs(speedKmh) / kHighSpeedSteerKmh, 0.f, 1.f);
    return maxSteerAngle * (1 - (1 - kHighSpeedSteerShare) * share);
}

// Measured along the root's own z axis, so the car's heading does not matter, and one wheel per
// axle is enough. An axle without wheels gives 0, which turns off the yaw assist.
float CarController::wheelBase() const {
    WheelCollider* front = wheelFL ? wheelFL.get() : wheelFR.get();
    WheelCollider* rear = wheelRL ? wheelRL.get() : wheelRR.get();
    if (!front || !rear) return 0;
    const Transform& root = transform();
    return std::fabs(root.InverseTransformPoint(front->transform().position()).z -
                     root.InverseTransformPoint(rear->transform().position()).z);
}

void CarController::ResetTo(Vector3 position, Quaternion rotation) {
    engine::Rigidbody* body = rigidbody();
    if (!body) return;
    body->Teleport(position, rotation);
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // The steering angle and the wheels' roll carry over from step to step, so they are cleared
    // along with the body's motion; the engine and gear are left as they are.
    steerAngle_ = 0;
    if (vehicle_) {
        vehicle_->resetSuspension();
        for (int i = 0; i < vehicle_->getNumWheels(); ++i)
            vehicle_->getWheelInfo(i).m_deltaRotation = 0;
    }
}

// Rebuilds Bullet's wheel list when one of the four references has changed, and otherwise keeps it
// with its suspension and contact state. Returns false for a car without wheels.
bool CarController::MatchWheels() {
    std::array<WheelCollider*, 4> now = wheels();
    if (now == built_) return vehicle_->getNumWheels() > 0;
    // A wheel that another controller has claimed in the meantime keeps its new owner.
    for (WheelCollider* w : built_)
        if (w && w->car_ == this) w->car_ = nullptr;
    vehicle_->m_wheelInfo.clear();
    btRaycastVehicle::btVehicleTuning tuning;
    for (int slot = 0; slot < 4; ++slot) {
        WheelCollider* w = now[slot];
        if (!w) continue;
        w->car_ = this;
        // Missing wheels are skipped, so without an FL wheel the FR wheel has slot 1 but index 0.
        w->index_ = vehicle_->getNumWheels();
        w->slot_ = slot;
        // The zero connection point is filled in by SyncWheel before the wheel is used; the
        // suspension points down the car's y axis and the axle along -x.
        vehicle_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                           w->suspensionDistance, w->radius, tuning, !IsRear(slot));
    }
    // These run parallel to Bullet's wheel list and SyncWheel indexes them without a check, so
    // they must be resized with it.
    vehicle_->bumpStiffness.assign(vehicle_->getNumWheels(), 0.f);
    vehicle_->bumpDamping.assign(vehicle_->getNumWheels(), 0.f);
    vehicle_->wheelWidth.assign(vehicle_->getNumWheels(), 0.f);
    built_ = now;
    return vehicle_->getNumWheels() > 0;
}

void CarController::SyncWheel(WheelCollider& wheel, int index, float massKg) {
    btWheelInfo& info = vehicle_->getWheelInfo(index);
    engine::Rigidbody& body = *rigidbody();
    Transform& root = transform();
    // The mount in the body's centre-of-mass frame, from the scene's transforms.
    Vector3 fromCom = wheel.transform().position() - root.TransformPoint(body.centerOfMass());
    info.m_chassisConnectionPointCS = ToBt(root.rotation().Inverse() * fromCom);
    float travel = std::max(wheel.suspensionDistance, 0.f);
    // A travel of 0.3 with targetPosition 0.5 rests at 0.15, which makes the greatest compression
    // 15 cm.
    float rest = travel * (1 - engine::mathf::Clamp01(wheel.targetPosition));
    info.m_suspensionRestLength1 = rest;
    info.m_maxSuspensionTravelCm = rest * 100; // compresses up to the mount, no further
    info.m_wheelsRadius = std::max(wheel.radius, 0.05f);
    // Bullet's suspension constants are per kilogram of the car.
    info.m_suspensionStiffness = wheel.spring / massKg;
    info.m_wheelsDampingCompression = wheel.damper / massKg;
    info.m_wheelsDampingRelaxation = wheel.damper / massKg;
    // Each wheel may push with up to eight times the car's weight, about 110 kN for 1400 kg.
    info.m_maxSuspensionForce = massKg * kGravity * 8;
    info.m_rollInfluence = kRollInfluence;
    info.m_frictionSlip = wheel.grip;
    // Unlike the constants above, the bump stop values are not divided by the mass.
    vehicle_->bumpStiffness[index] = wheel.spring * kBumpStiffnessShare;
    vehicle_->bumpDamping[index] = wheel.damper * 2;
    vehicle_->wheelWidth[index] = wheel.width;
}

bool CarController::StepDrive(float dt) {
    // Recorded before clamping and before the early returns, so the record holds the request as
    // given, even for steps in which the car does not drive.
    record_.Record(engine().time().fixedStepCount, control);
    engine::Rigidbody* body = rigidbody();
    if (!body || !body->isSimulated() || body->isKinematic() || !MatchWheels()) return false;
    btRigidBody& chassis = *body->bulletBody();
    const float mass = body->mass();

    // Clamped in a copy, so the input source's own values stay untouched.
    CarControl c = control;
    c.throttle = engine::mathf::Clamp01(c.throttle);
    c.brake = engine::mathf::Clamp01(c.brake);
    c.steer = std::clamp(c.steer, -1.f, 1.f);
    // With the engine off, pedals and steering do not wake a sleeping car.
    bool asked = engineRunning_ && (c.throttle > 0 || c.brake > 0 || c.steer != 0);
    bool retuned = false;
    for (WheelCollider* w : built_)
        if (w && w->TakeSettingsChange()) retuned = true;
    if (!chassis.isActive()) {
        // Asleep: Bullet would pile the wheels' impulses up on a body it does not move.
        if (!asked && !retuned) return false;
        chassis.activate(true);
    }

    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    btVector3 up = basis.getColumn(1), forward = basis.getColumn(2);
    btVector3 velocity = chassis.getLinearVelocity();
    float forwardSpeed = velocity.dot(forward);

    auto built = built_;
    float radius = 0;
    int drivenCount = 0;
    bool allWheel = driveType == DriveType::AllWheel;
    for (int slot = 0; slot < 4; ++slot)
        if (WheelCollider* w = built[slot]) {
            SyncWheel(*w, w->index_, mass);
            if (allWheel || IsRear(slot)) {
                radius += w->radius;
                ++drivenCount;
            }
        }
    // The drivetrain gets the mean radius of the driven wheels, or 0 when there are none.
    if (drivenCount) radius /= drivenCount;

    bool automatic = options_ ? options_->automaticGearbox : true;
    // New shift requests are taken once; the automatic box lets them go by.
    if (std::exchange(gearUpSeen_, c.gearUpPresses) != c.gearUpPresses && !automatic)
        drivetrain_.ShiftUp();
    // As with shifting up, the exchange runs before the gearbox is tested, so presses made under
    // the automatic are used up and do not shift after a change to manual. A count that jumps from
    // 3 to 5 between steps gives one shift.
    if (std::exchange(gearDownSeen_, c.gearDownPresses) != c.gearDownPresses && !automatic)
        drivetrain_.ShiftDown();
    // Shifts come first so that this step already runs in the new gear. From here on the returned
    // pedals count, not the raw ones, since the drivetrain may turn a held brake into reverse
    // drive.
    Drivetrain::Pedals pedals =
        drivetrain_.Step(dt, forwardSpeed, radius, c, automatic, engineRunning_);
    float torque = drivetrain_.WheelTorque(pedals.drive, c.boost, maxEngineTorque);
    bool coasting = pedals.drive < 0.05f && pedals.brake < 0.05f && !c.handbrake;
    // For 1400 kg this is about 275 N, or 575 N with the engine running; each wheel brakes with a
    // quarter of it.
    float coastForce =
        mass * kGravity * kRollingResistance + (engineRunning_ ? kEngineBrakingN : 0);

    float steerLimit = SteerLimitDegrees(forwardSpeed * 3.6f);
    // The limit moves with speed, so a wheel held at full lock straightens as the car gets faster.
    // At a step of 0.02 s the angle changes by at most 3 degrees.
    steerAngle_ =
        engine::mathf::MoveTowards(steerAngle_, c.steer * steerLimit, kSteerRateDegrees * dt);

    for (int slot = 0; slot < 4; ++slot) {
        WheelCollider* w = built[slot];
        if (!w) continue;
        int i = w->index_;
        bool driven = allWheel || IsRear(slot);
        bool handbraked = c.handbrake && IsRear(slot);
        // A handbraked wheel loses its share of the torque and the others do not take it over:
        // 1200 on four driven wheels is 300 each, and the front pair keeps 300 each with the
        // handbrake on.
        float wheelTorque = driven && drivenCount && !handbraked ? torque / drivenCount : 0;
        float brake = pedals.brake * brakeTorque + (handbraked ? handbrakeTorque : 0);
        if (pedals.brake > 0.05f) wheelTorque = 0; // the brake pedal wins over the engine
        float brakeForce = brake / w->radius + (coasting ? coastForce / built.size() : 0);
        vehicle_->applyEngineForce(wheelTorque / w->radius, i);
        vehicle_->setBrake(brakeForce * dt, i); // Bullet takes it as an impulse per step
        vehicle_->setSteeringValue(IsRear(slot) ? 0 : steerAngle_ * engine::kDeg2Rad, i);
        // SyncWheel has set the grip afresh in this step, so the reduction does not build up from
        // step to step.
        if (handbraked) vehicle_->getWheelInfo(i).m_frictionSlip *= kHandbrakeGrip;
        w->motorTorque_ = wheelTorque;
        w->brakeTorque_ = brake;
        w->steerAngle_ = IsRear(slot) ? 0 : steerAngle_;
    }

    ApplySteeringAssists(dt, steerAngle_ * engine::kDeg2Rad);

    // Air: drag against the motion, and a little downforce that steadies it at speed.
    float speed = velocity.length();
    float pressure = 0.5f * kAirDensity * speed * speed;
    // At 30 m/s the pressure is 540, so a dragArea of 0.7 gives 378 N. The speed test also keeps
    // the division away from zero.
    if (speed > 0.1f) chassis.applyCentralImpulse(-velocity / speed * pressure * dragArea * dt);
    // Pushes along the car's own down direction, so it is left out when fewer than two wheels
    // touch the ground.
    if (groundedWheels() >= 2) chassis.applyCentralImpulse(-up * pressure * kDownforceArea * dt);
    return true;
}

void CarController::ApplySteeringAssists(float dt, float steerRadians) {
    if (groundedWheels() < 2) return;
    btRigidBody& chassis = *rigidbody()->bulletBody();
    const btMatrix3x3& basis = chassis.getWorldTransform().getBasis();
    btVector3 up = basis.getColumn(1), forward = basis.getColumn(2);

    // Linear: turn the velocity toward the heading, keeping the speed.
    btVector3 velocity = chassis.getLinearVelocity();
    // The part of the velocity along the car's up axis is set aside and added back unchanged, so
    // the assist does not disturb bounces or falls.
    btVector3 planar = velocity - up * velocity.dot(up);
    btScalar speed = planar.length();
    btVector3 heading = forward - up * forward.dot(up);
    if (speed > 1 && heading.length2() > 1e-6f) {
        heading.normalize();
        // A car rolling backwards is lined up with its tail; without the flip the assist would
        // drag its velocity round toward the nose.
        if (planar.dot(heading) < 0) heading = -heading;
        float k = engine::mathf::Clamp01(steerHelperLinear * kLinearAssistRate * dt);
        btVector3 turned = planar.lerp(heading * speed, k);
        // Blending two vectors of equal length gives a shorter one, so without restoring the
        // length the assist would act as a brake.
        if (turned.length2() > 1e-6f) turned = turned.normalized() * speed;
        chassis.setLinearVelocity(velocity - planar + turned);
    }

    // Angular: take away yaw beyond what the steering asks for, so the car does not spin.
    float base = wheelBase();
    if (base < 0.5f) return;
    btVector3 spin = chassis.getAngularVelocity();
    float yaw = spin.dot(up);
    // The yaw rate of a car following its front wheels: 20 m/s at 5 degrees with a base of 2.6
    // asks for about 0.67 rad/s.
    float asked = chassis.getLinearVelocity().dot(forward) * std::tan(steerRadians) / base;
    // If 0.67 is asked, a yaw of 1.0 is reduced and -0.1, turning the wrong way, is pulled back,
    // but 0.5 is left alone: the assist damps a spin and does not add turn to a car that runs
    // wide.
    bool beyond = std::fabs(yaw) > std::fabs(asked) || yaw * asked < 0;
    if (!beyond) return;
    float k = engine::mathf::Clamp01(steerHelperAngular * kAngularAssistRate * dt);
    // The correction lies along the up axis, so pitch and roll rates are kept.
    chassis.setAngularVelocity(spin + up * ((asked - yaw) * k));
}

void CarController::PoseWheels() {
    if (!vehicle_) return;
    const float fixedDt = engine().time().fixedDeltaTime;
    for (WheelCollider* w : built_) {
        if (!w || w->index_ >= vehicle_->getNumWheels()) continue;
        btWheelInfo& info = vehicle_->getWheelInfo(w->index_);
        // Bullet clears the contact flag while it poses a wheel; the next step still needs it.
        bool contact = info.m_raycastInfo.m_isInContact;
        vehicle_->updateWheelTransform(w->index_, false);
        info.m_raycastInfo.m_isInContact = contact;
        const btTransform& pose = info.m_worldTransform;
        w->worldPosition_ = FromBt(pose.getOrigin());
        w->worldRotation_ = FromBt(pose.getRotation());
        w->posed_ = true;
        w->grounded_ = info.m_raycastInfo.m_isInContact;
        w->suspensionLength_ = info.m_raycastInfo.m_suspensionLength;
        // The list can be shorter than the wheels, in which case a default surface is reported.
        const auto& surfaces = vehicle_->surfaces;
        w->surface_ =
            w->index_ < int(surfaces.size()) ? surfaces[w->index_] : engine::GroundSurface{};
        // The roll is in radians per fixed step: 1 radian in 0.02 s is 50 rad/s, or about 477 rpm.
        w->rpm_ = info.m_deltaRotation / fixedDt * 60.f / (2 * engine::kPi);
        if (engine::Transform* model = w->wheelModel.get()) {
            model->SetPosition(w->worldPosition_);
            model->SetRotation(w->worldRotation_);
        }
    }
}

void CarController::LateUpdate() {
    PoseWheels();
}

} // namespace vehicle
