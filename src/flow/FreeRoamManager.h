// The free-roam controller: puts the car at a random start point, runs the per-car fuel tank
// (kept in the profile from one visit to the next, burnt while driving, the engine stopped
// and the empty-tank panel shown when it runs dry), refills paid or free, counts the coins of
// the visit, sounds the horn and cleans up before the way back to the menu.
#pragma once

#include "foundation/CoinWallet.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}
namespace vehicle {
class CarController;
}

namespace kestrion {

class FreeRoamManager : public engine::Component {
    KES_COMPONENT(FreeRoamManager, engine::Component)

public:
    static constexpr float kRefillPerSecond = 40;
    static constexpr float kRefillEnd = 98;
    static constexpr float kFullTank = 100;
    static constexpr float kBurnAboveKmh = 3;

    FreeRoamManager();

    std::vector<engine::Ref<engine::Transform>> StartPoint;
    engine::Ref<engine::GameObject> CurrentCar;
    engine::Ref<engine::GameObject> Manager;
    engine::Ref<engine::GameObject> TimerUi;
    engine::Ref<engine::GameObject> EmptyFuelPanel;
    std::vector<std::shared_ptr<engine::AudioClip>> Horns;
    engine::Ref<engine::AudioSource> CurrentHorn;
    float FuelSpeed = 0.29f; // tank units burnt per second of driving
    float FuelValue = kFullTank;
    bool Fuel_IsEnd = false;
    bool IsFullFuel = false;
    engine::Ref<engine::Image> Fuel_Fill_Image;
    engine::Ref<engine::GameObject> Empty_FuelBtn;
    engine::Ref<engine::Text> NewCoinValue;
    engine::Ref<engine::Text> state;

    void Start() override;
    void LateUpdate() override;

    // Starts a refill when the wallet holds `value` coins (0: free).
    void FullFuel(int value);
    void PlayHorn();
    void DestroyObjects();
    void FuelManager();
    void ErrorBox(std::string txt);

    // What a stored tank level means: a damaged one (not a number, negative, or beyond what
    // any refill can reach) reads as a full tank.
    static float ReadableFuel(float stored);
    engine::Rigidbody* CarBody() const;
    vehicle::CarController* CarDriver() const;

private:
    std::string FuelKey() const;
    void ShowGauge();
    void ShowEmptyTank(bool shown);
    void StoreFuel();
    void RefillStep();

    CoinWallet wallet_;
};

} // namespace kestrion
