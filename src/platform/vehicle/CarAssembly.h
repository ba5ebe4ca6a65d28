// Putting a drivable car together from a CarTuning. AssembleCar adds the physics and driving
// parts to a car object the caller has made (and dressed with its own meshes):
//   root              Rigidbody (mass, centre of mass), CarController (tuning), EngineSound
//   root/Body         the chassis BoxCollider, tagged "Player" (what track triggers look for)
//   root/WheelFL..RR  wheel mounts with their WheelColliders, at the top of the travel
//   root/WheelModelFL..RR  empty visual wheel objects, posed by the controller every frame
// The root's own tag is left to the caller (the game tags its driven car "PlayerCar"). The
// root should be unscaled. BuildTestCar makes a whole plain car: box body, cylinder wheels.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarTuning.h"

#include <array>

namespace engine {
class Rigidbody;
}

namespace vehicle {

struct CarAssembly {
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    CarController* controller = nullptr;
    engine::GameObject* chassis = nullptr;
    std::array<WheelCollider*, 4> wheels{}; // FL, FR, RL, RR
    std::array<engine::Transform*, 4> wheelModels{};
};

CarAssembly AssembleCar(engine::GameObject& root, const CarTuning& tuning);
// Copies a car's tuning onto an assembled car's controller, body and wheels.
void ApplyCarTuning(const CarAssembly& car, const CarTuning& tuning);
// A plain test car at the scene's root, named after the tuning.
CarAssembly BuildTestCar(engine::Scene& scene, const CarTuning& tuning);

} // namespace vehicle
