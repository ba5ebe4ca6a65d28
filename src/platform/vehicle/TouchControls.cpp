// Merging the player's inputs into the cars' control.
#include "platform/vehicle/TouchControls.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vehicle/VehicleOptions.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

using engine::Input;
using engine::Key;
using engine::Touch;

namespace {
// Each frame Update shows the steering controls the options ask for, finds what every touch lands
// on, turns the on-screen wheel, merges all sources into one CarControl and copies it to the cars.
// The order matters: the touch tests read touchTargets_ by touch index, and ReadInput uses the
// wheel angle just updated. Steering carries over between frames in digitalSteer_ and
// wheelDegrees_, and shift presses are kept as running counts. The rest of the control is built
// afresh each frame.
constexpr float kWheelReturnDegreesPerSecond = 540.f;
constexpr float kStickOn = 0.5f; // axes that stand for buttons
} // namespace

KES_REFLECT(TouchControls) {
    t.Field("carControllers", &TouchControls::carControllers);
    t.Field("steeringWheelLockDegrees", &TouchControls::steeringWheelLockDegrees);
    t.Field("digitalSteerPerSecond", &TouchControls::digitalSteerPerSecond);
    t.Field("steerRampKmh", &TouchControls::steerRampKmh);
    t.Property<float>("throttle", [](TouchControls& c) { return c.current().throttle; });
    t.Property<float>("brake", [](TouchControls& c) { return c.current().brake; });
    t.Property<float>("steer", [](TouchControls& c) { return c.current().steer; });
}

VehicleOptions& TouchControls::options() {
    return engine().Service<VehicleOptions>();
}

void TouchControls::Start() {
    RefreshCarList();
}

// The list is a snapshot: a car created later is missing until this runs again or something adds
// it. Clearing first keeps a second call from listing cars twice.
void TouchControls::RefreshCarList() {
    carControllers.clear();
    engine().world().ForEachObject(
        [this](engine::GameObject& go) {
            for (const auto& c : go.components())
                if (auto* car = dynamic_cast<CarController*>(c.get()))
                    carControllers.emplace_back(car);
            // Returning true keeps the walk going to the last object.
            return true;
        },
        true);
}

// Fills touchTargets_ in step with the input's touches, by position in that list and not by finger
// id. Without touches both lists stay empty and the interface is not collected at all.
void TouchControls::FindTouchTargets() {
    const auto& touches = engine().input().touches;
    uiNodes_.clear();
    touchTargets_.clear();
    if (touches.empty()) return;
    uiNodes_ = engine::CollectUi(engine().world());
    for (const Touch& t : touches) {
        const engine::UiNode* hit = engine::HitTest(uiNodes_, t.position);
        // The hit points into uiNodes_, so the difference is its index. It stays valid only until
        // uiNodes_ is next rebuilt.
        touchTargets_.push_back(hit ? static_cast<int>(hit - uiNodes_.data()) : -1);
    }
}

bool TouchControls::Reaches(size_t touch, const engine::RectTransform& control) const {
    int top = touch < touchTargets_.size() ? touchTargets_[touch] : -1;
    // A touch that hits nothing, or something within the control, reaches it. Testing for a
    // negative index first keeps it from being used on uiNodes_.
    if (top < 0 || engine::IsWithin(*uiNodes_[top].object, control.gameObject())) return true;
    // Something else takes the touch: it reaches the control only if that lies under it.
    for (int i = top + 1; i < static_cast<int>(uiNodes_.size()); ++i)
        if (uiNodes_[i].object == &control.gameObject()) return true;
    // The control is not among the nodes after the hit, so it is covered. With the hit at index 4,
    // a control at 7 was accepted above, while one at 2 ends here.
    return false;
}

// Counts any touch now inside that has not ended, wherever it began, so a finger can slide onto a
// pedal. The area test is needed as well as Reaches, which also accepts touches that hit nothing.
bool TouchControls::Held(const engine::Ref<engine::RectTransform>& control) const {
    engine::RectTransform* rect = control.get();
    if (!rect || !rect->isActiveAndEnabled()) return false;
    engine::Rect area = rect->WorldRect();
    const auto& touches = engine().input().touches;
    for (size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase != Touch::Phase::Ended && area.Contains(touches[i].position) &&
            Reaches(i, *rect))
            return true;
    return false;
}

// Counts only touches that begin inside, so a finger resting on a shift button or sliding onto it
// does not keep shifting.
bool TouchControls::Pressed(const engine::Ref<engine::RectTransform>& control) const {
    engine::RectTransform* rect = control.get();
    if (!rect || !rect->isActiveAndEnabled()) return false;
    engine::Rect area = rect->WorldRect();
    const auto& touches = engine().input().touches;
    for (size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == Touch::Phase::Began && area.Contains(touches[i].position) &&
            Reaches(i, *rect))
            return true;
    return false;
}

// Follows one finger from its grab until it lifts, even when it strays outside the wheel. In every
// other case the wheel lets go and unwinds.
void TouchControls::UpdateSteeringWheel(float dt) {
    engine::RectTransform* wheel = steeringWheel.get();
    const auto& touches = engine().input().touches;
    auto angleOf = [&](engine::Vector2 p, const engine::Rect& r) {
        return std::atan2(p.y - (r.y + r.height / 2), p.x - (r.x + r.width / 2)) * engine::kRad2Deg;
    };
    const Touch* finger = nullptr;
    if (wheel && wheel->isActiveAndEnabled() && options().useSteeringWheel) {
        engine::Rect area = wheel->WorldRect();
        for (size_t i = 0; i < touches.size(); ++i) {
            const Touch& t = touches[i];
            // A negative wheelFinger_ means the wheel is free, so a second finger cannot take it
            // over while the first holds on.
            if (wheelFinger_ < 0 && t.phase == Touch::Phase::Began && area.Contains(t.position) &&
                Reaches(i, *wheel)) {
                wheelFinger_ = t.fingerId;
                wheelGrabAngle_ = angleOf(t.position, area);
            }
            if (t.fingerId == wheelFinger_ && t.phase != Touch::Phase::Ended) finger = &t;
        }
        if (finger) {
            // Screen angles grow anticlockwise; turning the wheel clockwise steers right.
            float angle = angleOf(finger->position, area);
            // Wraps the step into -180 to 180 degrees, so crossing the seam of atan2 is no jump:
            // from 170 to -170 the raw difference of -340 becomes 20.
            float delta = std::remainder(angle - wheelGrabAngle_, 360.f);
            wheelGrabAngle_ = angle;
            // Adding up small steps lets the wheel turn further than half a circle. Since the
            // clamped value is what is kept, turning back from the lock takes effect at once.
            wheelDegrees_ = std::clamp(wheelDegrees_ - delta, -steeringWheelLockDegrees,
                                       steeringWheelLockDegrees);
            return;
        }
    }
    // Reached when the finger has lifted, the wheel is hidden or the option is off. From 180
    // degrees the wheel is back at centre in a third of a second.
    wheelFinger_ = -1;
    wheelDegrees_ = engine::mathf::MoveTowards(wheelDegrees_, 0, kWheelReturnDegreesPerSecond * dt);
}

void TouchControls::ReadInput(float dt) {
    const Input& in = engine().input();
    const VehicleOptions& o = options();
    auto key = [&](Key a, Key b) { return in.GetKey(a) || in.GetKey(b); };
    auto on = [](bool b) { return b ? 1.f : 0.f; };

    CarControl c;
    // The strongest source wins and nothing is summed: a held key and a half-pressed trigger give
    // 1, not 1.5.
    c.throttle = std::max({on(key(Key::Up, Key::W)), in.GetAxis("throttle"),
                           in.GetAxis("GamepadThrottle"), on(Held(gasButton))});
    c.brake = std::max({on(key(Key::Down, Key::S)), in.GetAxis("brake"), in.GetAxis("GamepadBrake"),
                        on(Held(brakeButton))});

    // Left and right held together cancel to 0, which then counts as letting go.
    float digital = on(key(Key::Right, Key::D) || Held(rightButton)) -
                    on(key(Key::Left, Key::A) || Held(leftButton));
    // Keys swing the steering over a moment instead of snapping it, and let go faster; the
    // faster the car, the slower the swing.
    float ramp = steerRampKmh > 0 ? 1 + DrivenSpeedKmh() / steerRampKmh : 1;
    // At 80 km/h with the defaults ramp is 3, so full steering takes 0.75 s from centre, while
    // letting go takes 0.125 s at any speed.
    float rate = digitalSteerPerSecond * (digital == 0 ? 2 : 1 / ramp) * dt;
    digitalSteer_ = engine::mathf::MoveTowards(digitalSteer_, digital, rate);
    float analog = in.GetAxis("steer") + in.GetAxis("GamepadSteer");
    if (o.useTilt) analog += in.acceleration.x * o.tiltSensitivity;
    if (o.useSteeringWheel && steeringWheelLockDegrees > 0)
        analog += wheelDegrees_ / steeringWheelLockDegrees;
    // Analog sources skip the easing and add to the keys, so one can offset another; the clamp
    // then holds the sum to full lock.
    c.steer = std::clamp(digitalSteer_ + analog, -1.f, 1.f);

    c.handbrake = in.GetKey(Key::Space) || in.GetAxis("handbrake") > kStickOn ||
                  in.GetAxis("GamepadHandbrake") > kStickOn || Held(handbrakeButton);
    c.boost = in.GetKey(Key::LeftShift) || in.GetAxis("boost") > kStickOn ||
              in.GetAxis("GamepadBoost") > kStickOn || Held(boostButton);
    using engine::PadButton;
    if (in.GetKeyDown(Key::E) || in.GetPadButtonDown(PadButton::RightShoulder) ||
        Pressed(gearUpButton))
        ++gearUps_;
    if (in.GetKeyDown(Key::Q) || in.GetPadButtonDown(PadButton::LeftShoulder) ||
        Pressed(gearDownButton))
        ++gearDowns_;
    // Totals rather than one-frame flags, so a reader that misses a frame can still tell from the
    // difference how many presses were made.
    c.gearUpPresses = gearUps_;
    c.gearDownPresses = gearDowns_;
    current_ = c;
}

// Starts from 0, so with no active car the result is 0, and it can never pull the steering ramp
// below 1.
float TouchControls::DrivenSpeedKmh() const {
    float fastest = 0;
    for (const auto& ref : carControllers)
        if (const CarController* car = ref.get(); car && car->isActiveAndEnabled())
            fastest = std::max(fastest, car->speedKmh());
    return fastest;
}

void TouchControls::ShowSteeringControls() {
    const VehicleOptions& o = options();
    bool buttons = !o.useTilt && !o.useSteeringWheel;
    auto show = [](const engine::Ref<engine::RectTransform>& control, bool visible) {
        // This runs every frame, so it calls SetActive only on a real change. An empty reference
        // is skipped.
        if (engine::RectTransform* r = control.get(); r && r->gameObject().activeSelf() != visible)
            r->gameObject().SetActive(visible);
    };
    show(leftButton, buttons);
    show(rightButton, buttons);
    show(steeringWheel, o.useSteeringWheel);
}

void TouchControls::Update() {
    float dt = engine().time().deltaTime;
    ShowSteeringControls();
    FindTouchTargets();
    UpdateSteeringWheel(dt);
    ReadInput(dt);
    for (auto& ref : carControllers) {
        CarController* car = ref.get();
        // Cars under externalControl keep whatever control was set elsewhere.
        if (!car || !car->isActiveAndEnabled() || car->externalControl) continue;
        car->control = current_;
    }
}

} // namespace vehicle
