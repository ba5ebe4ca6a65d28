// Free roam's start sequence, fuel model, refills, horn and clean-up.
#include "flow/FreeRoamManager.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

namespace kestrion {

// Start places the car and loads the tank stored for the selected car; from then on LateUpdate
// first advances a running refill and then burns fuel. Both steps work on FuelValue and redraw the
// gauge from it. Fuel_IsEnd shuts off burning and IsFullFuel keeps a refill going: FullFuel clears
// the first and sets the second, and the refill clears its own flag when it is done.
KES_REFLECT(FreeRoamManager) {
    t.Field("StartPoint", &FreeRoamManager::StartPoint);
    t.Field("CurrentCar", &FreeRoamManager::CurrentCar);
    t.Field("Manager", &FreeRoamManager::Manager);
    t.Field("TimerUi", &FreeRoamManager::TimerUi);
    t.Field("EmptyFuelPanel", &FreeRoamManager::EmptyFuelPanel);
    t.Field("Horns", &FreeRoamManager::Horns);
    t.Field("CurrentHorn", &FreeRoamManager::CurrentHorn);
    t.Field("FuelSpeed", &FreeRoamManager::FuelSpeed);
    t.Field("FuelValue", &FreeRoamManager::FuelValue);
    t.Field("Fuel_IsEnd", &FreeRoamManager::Fuel_IsEnd);
    t.Field("IsFullFuel", &FreeRoamManager::IsFullFuel);
    t.Field("Fuel_Fill_Image", &FreeRoamManager::Fuel_Fill_Image);
    t.Field("Empty_FuelBtn", &FreeRoamManager::Empty_FuelBtn);
    t.Field("NewCoinValue", &FreeRoamManager::NewCoinValue);
    t.Field("state", &FreeRoamManager::state);
    t.Handler("FullFuel", &FreeRoamManager::FullFuel);
    t.Handler("PlayHorn", &FreeRoamManager::PlayHorn);
    t.Handler("DestroyObjects", &FreeRoamManager::DestroyObjects);
    t.Handler("FuelManager", &FreeRoamManager::FuelManager);
    t.Handler("ErrorBox", &FreeRoamManager::ErrorBox);
}

namespace {
constexpr double kNoticeSeconds = 2.5;
// No refill step can carry the tank further than one capped frame of filling past 98.
constexpr float kHighestRefill =
    FreeRoamManager::kFullTank +
    FreeRoamManager::kRefillPerSecond * static_cast<float>(engine::Time::kMaxDeltaTime);
} // namespace

FreeRoamManager::FreeRoamManager() : wallet_(*this) {
    wallet_.noticeSeconds = kNoticeSeconds;
}

float FreeRoamManager::ReadableFuel(float stored) {
    // NaN needs the isfinite test because both comparisons are false for it. Zero passes through
    // as a genuine empty tank, and a level slightly above kFullTank is accepted because the last
    // refill step can overshoot.
    if (!std::isfinite(stored) || stored < 0 || stored > kHighestRefill) return kFullTank;
    return stored;
}

// The selected car is looked up on each call, so every car has a tank of its own and loads and
// stores follow the current selection.
std::string FreeRoamManager::FuelKey() const {
    return keys::Fuel_Value(engine().prefs().GetInt(keys::CurrentCarSelected));
}

engine::Rigidbody* FreeRoamManager::CarBody() const {
    return CurrentCar ? CurrentCar->GetComponent<engine::Rigidbody>() : nullptr;
}

vehicle::CarController* FreeRoamManager::CarDriver() const {
    return CurrentCar ? CurrentCar->GetComponent<vehicle::CarController>() : nullptr;
}

void FreeRoamManager::Start() {
    prefs::PrefStore& store = engine().prefs();
    wallet_.noticeText = state;
    if (engine::GameObject* manager = engine().FindWithTag("Manager")) {
        Manager = manager;
        engine().Destroy(*manager);
    }
    if (engine::GameObject* car = engine().FindWithTag("PlayerCar")) {
        CurrentCar = car;
        if (engine::Rigidbody* body = CarBody()) body->SetKinematic(false);
        int pick = engine().random().Range(0, static_cast<int>(StartPoint.size()));
        // The size test covers an empty list; with no usable point the car stays where it is.
        if (pick < static_cast<int>(StartPoint.size()) && StartPoint[pick]) {
            const engine::Transform& start = *StartPoint[pick];
            car->transform().SetPositionAndRotation(start.position(), start.rotation());
        }
    } else {
        engine().log().Warning("No car tagged PlayerCar in free roam");
    }

    // Two lookups: the selected car picks the key, and the value under it is an index into Horns.
    // An index outside the list leaves the source's own clip in place.
    int horn = store.GetInt(keys::HornSoundIsBuyed(store.GetInt(keys::CurrentCarSelected)));
    if (CurrentHorn && horn >= 0 && horn < static_cast<int>(Horns.size()))
        CurrentHorn->clip = Horns[horn];

    // Cleared before the first LateUpdate, so the counter shows the coins of this visit only.
    store.DeleteKey(keys::NewCollected);
    if (TimerUi) TimerUi->SetActive(false);

    const std::string key = FuelKey();
    // A missing key means this car has no tank stored yet, which is different from a stored level
    // of 0.
    if (store.HasKey(key)) {
        FuelValue = ReadableFuel(store.GetFloat(key));
        ShowGauge();
        if (FuelValue <= 0) {
            Fuel_IsEnd = true;
            ShowEmptyTank(true);
            // Leaves before StartEngine below, so a car that arrives empty gets its engine started
            // by the end of a refill instead.
            return;
        }
        Fuel_IsEnd = false;
    } else {
        Fuel_IsEnd = false;
        store.SetFloat(key, kFullTank);
        ShowGauge();
    }
    if (vehicle::CarController* driver = CarDriver()) driver->StartEngine();
}

void FreeRoamManager::LateUpdate() {
    // Must come before FuelManager: after a refill of an empty tank begins, FuelValue is still 0,
    // and burning first would declare it empty again. With a 0.02 s frame the refill adds 0.8
    // before at most a tiny amount is burnt.
    RefillStep();
    FuelManager();
    if (NewCoinValue)
        NewCoinValue->text = "+" + std::to_string(engine().prefs().GetInt(keys::NewCollected));
}

void FreeRoamManager::RefillStep() {
    if (!IsFullFuel) return;
    FuelValue += engine().time().deltaTime * kRefillPerSecond;
    ShowGauge();
    // From empty this takes 98 / 40 = 2.45 s of game time when nothing is burnt meanwhile. The
    // last step may pass the mark: 97.9 plus 0.8 ends at 98.7, and that is the level stored.
    if (FuelValue < kRefillEnd) return;
    IsFullFuel = false;
    StoreFuel();
    // The engine stopped by an empty tank starts again only here, at the end of the refill, not
    // when it is paid.
    if (vehicle::CarController* driver = CarDriver()) driver->StartEngine();
    if (engine::Rigidbody* body = CarBody()) body->SetKinematic(false);
    ShowEmptyTank(false);
}

void FreeRoamManager::FuelManager() {
    // In a frame without game time (the game waiting behind an advert) nothing burns, so a tank
    // whose refill has just been paid is not taken for an empty one.
    if (Fuel_IsEnd || engine().time().deltaTime <= 0) return;
    vehicle::CarController* driver = CarDriver();
    // Standing or crawling at up to 3 km/h costs nothing. At the default FuelSpeed of 0.29 a full
    // tank lasts about 345 s of driving.
    if (!driver || driver->speedKmh() <= kBurnAboveKmh) return;
    // Never below empty: a tank stored below 0 would read as damaged on the next visit.
    FuelValue = std::max(0.f, FuelValue - FuelSpeed * engine().time().deltaTime);
    // Written on every such frame; the file takes the latest a few times a second.
    engine().prefs().SetFloatSoon(FuelKey(), FuelValue);
    ShowGauge();
    if (FuelValue <= 0) {
        StoreFuel(); // in the file at once: the next visit starts empty
        // Keeps this block to one run per empty tank, as the check at the top then returns until
        // FullFuel clears the flag.
        Fuel_IsEnd = true;
        driver->StopEngine();
        ShowEmptyTank(true);
    }
}

// Only starts the refill; RefillStep fills the tank over the following frames. When the wallet
// refuses the price, the method returns with the tank flags and the panel untouched.
void FreeRoamManager::FullFuel(int value) {
    wallet_.noticeText = state;
    // A free refill never looks at the wallet, so it works whatever the balance.
    if (value > 0 && !wallet_.Spend(value, kNotEnoughCoinsFreeRoam)) return;
    ShowEmptyTank(false);
    Fuel_IsEnd = false;
    IsFullFuel = true;
}

void FreeRoamManager::PlayHorn() {
    // A press while the horn is sounding is ignored, so the clip is not cut off and restarted.
    if (CurrentHorn && !CurrentHorn->isPlaying()) CurrentHorn->Play();
}

void FreeRoamManager::DestroyObjects() {
    if (engine::GameObject* manager = engine().FindWithTag("Manager")) engine().Destroy(*manager);
    for (engine::GameObject* cars : engine().FindGameObjectsWithTag("Cars"))
        engine().Destroy(*cars);
}

void FreeRoamManager::ErrorBox(std::string txt) {
    wallet_.noticeText = state;
    wallet_.ErrorBox(std::move(txt));
}

void FreeRoamManager::ShowGauge() {
    if (Fuel_Fill_Image) Fuel_Fill_Image->SetFillAmount(FuelValue / kFullTank);
}

void FreeRoamManager::ShowEmptyTank(bool shown) {
    if (EmptyFuelPanel) EmptyFuelPanel->SetActive(shown);
    if (Empty_FuelBtn) Empty_FuelBtn->SetActive(shown);
}

// Writes through SetFloat rather than the delayed SetFloatSoon used while burning, for the two
// levels that matter most: the end of a refill and an empty tank.
void FreeRoamManager::StoreFuel() {
    engine().prefs().SetFloat(FuelKey(), FuelValue);
}

} // namespace kestrion
