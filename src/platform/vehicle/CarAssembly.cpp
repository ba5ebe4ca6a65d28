// The car assembly: one place where a CarSpec becomes components.
#include "platform/vehicle/CarAssembly.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/KitMeshes.h"

namespace vehicle {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};

Vector3 MountPosition(const CarSpec& spec, int slot) {
    float x = (slot % 2 == 0 ? -0.5f : 0.5f) * spec.trackWidth;
    float z = (slot < 2 ? 0.5f : -0.5f) * spec.wheelBase;
    return {x, spec.mountHeight, z};
}
} // namespace

CarAssembly AssembleCar(GameObject& root, const CarSpec& spec) {
    CarAssembly car;
    car.root = &root;
    car.body = &root.AddComponent<engine::Rigidbody>();
    car.chassis = &root.CreateChild("Body");
    car.chassis->tag = "Player";
    car.chassis->AddComponent<engine::BoxCollider>();
    for (int slot = 0; slot < 4; ++slot) {
        GameObject& mount = root.CreateChild(std::string("Wheel") + kWheelNames[slot]);
        car.wheels[slot] = &mount.AddComponent<WheelCollider>();
        GameObject& model = root.CreateChild(std::string("WheelModel") + kWheelNames[slot]);
        car.wheelModels[slot] = &model.transform();
        car.wheels[slot]->wheelModel = car.wheelModels[slot];
    }
    car.controller = &root.AddComponent<CarController>();
    car.controller->wheelFL = car.wheels[0];
    car.controller->wheelFR = car.wheels[1];
    car.controller->wheelRL = car.wheels[2];
    car.controller->wheelRR = car.wheels[3];
    ApplyCarSpec(car, spec);
    return car;
}

void ApplyCarSpec(const CarAssembly& car, const CarSpec& spec) {
    car.body->SetMass(spec.massKg);
    car.body->SetCenterOfMass(spec.centerOfMass);
    car.body->SetAngularDrag(0.1f);
    car.chassis->GetComponent<engine::BoxCollider>()->SetSize(spec.chassisSize);
    for (int slot = 0; slot < 4; ++slot) {
        WheelCollider& w = *car.wheels[slot];
        w.transform().SetLocalPosition(MountPosition(spec, slot));
        w.radius = spec.wheelRadius;
        w.suspensionDistance = spec.suspensionDistance;
        w.spring = spec.spring;
        w.damper = spec.damper;
        w.targetPosition = spec.targetPosition;
        w.grip = spec.grip;
    }
    CarController& c = *car.controller;
    c.maxEngineTorque = spec.maxEngineTorque;
    c.brakeTorque = spec.brakeTorque;
    c.handbrakeTorque = spec.handbrakeTorque;
    c.maxSteerAngle = spec.maxSteerAngle;
    c.steerHelperAngular = spec.steerHelperAngular;
    c.steerHelperLinear = spec.steerHelperLinear;
    c.driveType = spec.driveType;
    c.dragArea = spec.dragArea;
    c.drivetrain().SetSpec(spec.drivetrain);
}

CarAssembly BuildTestCar(engine::Scene& scene, const CarSpec& spec) {
    GameObject& root = scene.CreateObject(spec.name);
    CarAssembly car = AssembleCar(root, spec);

    auto paint = std::make_shared<engine::Material>(spec.name + " paint");
    paint->SetColorMain({0.8f, 0.35f, 0.1f, 1});
    auto& body = car.chassis->AddComponent<engine::MeshRenderer>();
    body.mesh = BoxMesh(spec.chassisSize);
    body.SetMaterial(paint);

    auto tyre = std::make_shared<engine::Material>("Tyre");
    tyre->SetColorMain({0.08f, 0.08f, 0.08f, 1});
    auto wheelMesh = WheelMesh(spec.wheelRadius, spec.wheelWidth);
    for (engine::Transform* model : car.wheelModels) {
        auto& renderer = model->gameObject().AddComponent<engine::MeshRenderer>();
        renderer.mesh = wheelMesh;
        renderer.SetMaterial(tyre);
    }
    return car;
}

} // namespace vehicle
