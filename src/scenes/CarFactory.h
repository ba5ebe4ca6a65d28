// The car container of the menu scene and the car models inside it. Until the vehicle kit's
// real models exist, each car is a plain stand-in body on the kit's vehicle controller with a
// complete rig record; BuildCar is the one place the real models replace.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace scenes {

inline constexpr int kCarCount = 15;

// The container (tag "Cars", inactive until the garage or a level start shows it) with cars
// "Car00" to "Car14"; only car 0 is active inside it.
engine::GameObject& BuildCarContainer(engine::Scene& scene);
engine::GameObject& BuildCar(engine::GameObject& container, int carId);

} // namespace scenes
