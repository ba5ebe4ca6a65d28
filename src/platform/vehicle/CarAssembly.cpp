// The car assembly: one place where a CarTuning becomes components.
#include "platform/vehicle/CarAssembly.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshKit.h"
#include "platform/vehicle/EngineSound.h"
#include "platform/vehicle/KitMeshes.h"
#include "platform/vehicle/WheelSpray.h"

namespace vehicle {

using engine::GameObject;
using engine::Vector3;

namespace {
// AssembleCar creates the objects, components and links between them, then leaves the numbers to
// ApplyCarTuning, which can be called again later to retune the same car. Names, mounts and arrays
// share one slot order, FL, FR, RL, RR, and the controller's wheel references must follow it.
// CarAssembly holds plain pointers, so it is of use just as long as the car's objects exist.
constexpr const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};

// Even slots are on the left and the first two in front: with a track of 1.5 and a wheel base of
// 2.6, slot 1 (FR) gets x 0.75 and z 1.3.
Vector3 MountPosition(const CarTuning& tuning, int slot) {
    float x = (slot % 2 == 0 ? -0.5f : 0.5f) * tuning.trackWidth;
    float z = (slot < 2 ? 0.5f : -0.5f) * tuning.wheelBase;
    return {x, tuning.mountHeight, z};
}
} // namespace

CarAssembly AssembleCar(GameObject& root, const CarTuning& tuning) {
    CarAssembly car;
    car.root = &root;
    // Added before the CarController, which looks for a Rigidbody on its own object when it
    // attaches and logs an error if there is none.
    car.body = &root.AddComponent<engine::Rigidbody>();
    car.chassis = &root.CreateChild("Body");
    car.chassis->tag = "Player";
    car.chassis->AddComponent<engine::BoxCollider>();
    for (int slot = 0; slot < 4; ++slot) {
        GameObject& mount = root.CreateChild(std::string("Wheel") + kWheelNames[slot]);
        car.wheels[slot] = &mount.AddComponent<WheelCollider>();
        GameObject& model = root.CreateChild(std::string("WheelModel") + kWheelNames[slot]);
        car.wheelModels[slot] = &model.transform();
        // The mount stays where the tuning puts it, while PoseWheels moves this model with the
        // suspension, steering and roll.
        car.wheels[slot]->wheelModel = car.wheelModels[slot];
    }
    car.controller = &root.AddComponent<CarController>();
    car.controller->wheelFL = car.wheels[0];
    car.controller->wheelFR = car.wheels[1];
    car.controller->wheelRL = car.wheels[2];
    car.controller->wheelRR = car.wheels[3];
    root.AddComponent<WheelSpray>().car = car.controller;
    root.AddComponent<EngineSound>(); // heard while the engine runs
    // Comes last because it dereferences the body, the chassis collider, all four wheels and the
    // controller without checks.
    ApplyCarTuning(car, tuning);
    return car;
}

void ApplyCarTuning(const CarAssembly& car, const CarTuning& tuning) {
    car.body->SetMass(tuning.massKg);
    car.body->SetCenterOfMass(tuning.centerOfMass);
    car.body->SetAngularDrag(0.1f);
    car.chassis->GetComponent<engine::BoxCollider>()->SetSize(tuning.chassisSize);
    for (int slot = 0; slot < 4; ++slot) {
        WheelCollider& w = *car.wheels[slot];
        // The controller reads the mount's transform and the wheel's settings again at each driven
        // step, so a retuned car needs no rebuilding.
        w.transform().SetLocalPosition(MountPosition(tuning, slot));
        w.radius = tuning.wheelRadius;
        w.suspensionDistance = tuning.suspensionDistance;
        w.spring = tuning.spring;
        w.damper = tuning.damper;
        w.targetPosition = tuning.targetPosition;
        w.grip = tuning.grip;
        w.width = tuning.wheelWidth;
    }
    CarController& c = *car.controller;
    c.maxEngineTorque = tuning.maxEngineTorque;
    c.brakeTorque = tuning.brakeTorque;
    c.handbrakeTorque = tuning.handbrakeTorque;
    c.maxSteerAngle = tuning.maxSteerAngle;
    c.steerHelperAngular = tuning.steerHelperAngular;
    c.steerHelperLinear = tuning.steerHelperLinear;
    c.driveType = tuning.driveType;
    c.dragArea = tuning.dragArea;
    c.drivetrain().SetTuning(tuning.drivetrain);
}

CarAssembly BuildTestCar(engine::Scene& scene, const CarTuning& tuning) {
    GameObject& root = scene.CreateObject(tuning.name);
    CarAssembly car = AssembleCar(root, tuning);

    auto paint = std::make_shared<engine::Material>(tuning.name + " paint");
    paint->SetColorMain({0.8f, 0.35f, 0.1f, 1});
    // The body and wheel meshes take their size from the tuning once, here; a later ApplyCarTuning
    // resizes the collider and wheels but leaves these shapes.
    engine::meshkit::AddRenderer(*car.chassis, engine::meshkit::BoxMesh(tuning.chassisSize), paint);

    auto tyre = std::make_shared<engine::Material>("Tyre");
    tyre->SetColorMain({0.08f, 0.08f, 0.08f, 1});
    auto wheelMesh = WheelMesh(tuning.wheelRadius, tuning.wheelWidth);
    for (engine::Transform* model : car.wheelModels) {
        engine::meshkit::AddRenderer(model->gameObject(), wheelMesh, tyre);
    }
    return car;
}

} // namespace vehicle
