// The free-roam tank: what a stored level means on arrival, burning only while driving, running
// dry, paid and free refills and where they end, and the visit's coin count.
#include "FreeRoamFixture.h"

#include "flow/CoinRiward.h"
#include "foundation/CoinWallet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kestrion;
using freeroam_test::FreeRoam;

namespace {

const std::string kFuel0 = keys::Fuel_Value(0);

struct ArrivalCase {
    const char* what;
    bool stored;
    float value;
    float fuel;  // the tank the visit starts with
    float gauge; // what the gauge shows
    bool empty;  // the empty-tank panel and a stopped engine
};

TEST(FreeRoamFuel, ArrivalReadsTheStoredTank) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ArrivalCase cases[] = {
        {"first visit: stored full", false, 0, 100, 1, false},
        {"half a tank", true, 50, 50, 0.5f, false},
        {"ran dry last time", true, 0, 0, 0, true},
        {"a refill that ended above full is kept", true, 100.8f, 100.8f, 1, false},
        {"negative is damaged: full", true, -3, 100, 1, false},
        {"not a number is damaged: full", true, nan, 100, 1, false},
        {"beyond any refill is damaged: full", true, 1e6f, 100, 1, false},
    };
    for (const ArrivalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeRoam roam([&](prefs::PrefStore& p) {
            if (c.stored) p.SetFloat(kFuel0, c.value);
        });
        // Within the little the car burns as it drops onto its wheels at the start point.
        EXPECT_NEAR(roam.manager->FuelValue, c.fuel, 0.02f);
        EXPECT_NEAR(roam.Gauge(), c.gauge, 0.0002f);
        EXPECT_EQ(roam.manager->Fuel_IsEnd, c.empty);
        EXPECT_EQ(roam.EmptyTankShown(), c.empty);
        EXPECT_EQ(roam.Car().engineRunning(), !c.empty);
        EXPECT_TRUE(roam.Prefs().HasKey(kFuel0));
        if (!c.stored) {
            EXPECT_NEAR(roam.Prefs().GetFloat(kFuel0), 100, 0.02f);
        }
        EXPECT_FALSE(roam.manager->TimerUi->activeSelf());
    }
}

TEST(FreeRoamFuel, StandingStillBurnsNothingAndDrivingBurnsByTheSecond) {
    FreeRoam roam;
    roam.Car().externalControl = true; // brakes held: a start point may be on a slope
    roam.Car().control.brake = 1;
    roam.Car().control.handbrake = 1;
    roam.RunGameSeconds(3); // settled on its wheels
    const float settled = roam.manager->FuelValue;
    roam.RunGameSeconds(10);
    EXPECT_LE(roam.Car().speedKmh(), FreeRoamManager::kBurnAboveKmh);
    EXPECT_FLOAT_EQ(roam.manager->FuelValue, settled);

    // Rolling at speed for ten seconds: the burn is the rate times the time above 3 km/h.
    roam.Car().control = {};
    roam.Car().control.throttle = 1;
    double fast = 0;
    for (int i = 0; i < 600; ++i) {
        roam.Frames(1);
        if (roam.Car().speedKmh() > FreeRoamManager::kBurnAboveKmh) fast += 1.0 / 60;
    }
    EXPECT_GT(fast, 8);
    EXPECT_NEAR(settled - roam.manager->FuelValue, 0.29 * fast, 0.02);
    EXPECT_FLOAT_EQ(roam.StoredFuel(), roam.manager->FuelValue);
    EXPECT_FLOAT_EQ(roam.Gauge(), roam.manager->FuelValue / 100);
}

TEST(FreeRoamFuel, RunningDryStopsTheEngineAndTheNextVisitStartsEmpty) {
    FreeRoam roam([](prefs::PrefStore& p) { p.SetFloat(kFuel0, 0.2f); });
    roam.Car().externalControl = true;
    roam.Car().control.throttle = 1;
    for (int i = 0; i < 1200 && !roam.manager->Fuel_IsEnd; ++i)
        roam.Frames(1);
    ASSERT_TRUE(roam.manager->Fuel_IsEnd);
    EXPECT_FALSE(roam.Car().engineRunning());
    EXPECT_TRUE(roam.EmptyTankShown());
    // Stored as empty, never below, so the next visit does not take it for damage.
    EXPECT_FLOAT_EQ(roam.StoredFuel(), 0);
    roam.Enter();
    EXPECT_TRUE(roam.manager->Fuel_IsEnd);
    EXPECT_TRUE(roam.EmptyTankShown());
    EXPECT_FALSE(roam.Car().engineRunning());
}

struct PriceCase {
    const char* what;
    int coins, price;
    bool refills;
    int coinsAfter;
};

TEST(FreeRoamFuel, APaidRefillNeedsTheCoinsAndAFreeOneAlwaysWorks) {
    const PriceCase cases[] = {
        {"price above the wallet", 99, 100, false, 99},
        {"price equal to the wallet", 100, 100, true, 0},
        {"free with an empty wallet", 0, 0, true, 0},
        {"free with a wallet in debt", -5, 0, true, -5},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreeRoam roam([&](prefs::PrefStore& p) {
            p.SetFloat(kFuel0, 0);
            p.SetInt(keys::Coin, c.coins);
        });
        roam.manager->FullFuel(c.price);
        EXPECT_EQ(roam.Prefs().GetInt(keys::Coin), c.coinsAfter);
        EXPECT_EQ(roam.manager->IsFullFuel, c.refills);
        EXPECT_EQ(roam.manager->Fuel_IsEnd, !c.refills);
        EXPECT_EQ(roam.EmptyTankShown(), !c.refills);
        engine::Text& notice = *roam.manager->state;
        EXPECT_EQ(notice.gameObject().activeSelf(), !c.refills);
        if (!c.refills) {
            EXPECT_EQ(notice.text, kNotEnoughCoinsFreeRoam);
            EXPECT_FLOAT_EQ(roam.manager->FuelValue, 0);
            roam.RunGameSeconds(2.6);
            EXPECT_FALSE(notice.gameObject().activeSelf()); // 2.5 s of game time
        }
    }
}

TEST(FreeRoamFuel, ARefillEndsOnTheFirstStepThatReaches98) {
    // From empty at 30 frames a second: past 98 by less than one step of 40/30.
    FreeRoam roam([](prefs::PrefStore& p) { p.SetFloat(kFuel0, 0); });
    roam.Press("/FreeRoamCanvas/EmptyFuelPanel/Panel/PayButton"); // 100 coins: refused
    EXPECT_FALSE(roam.manager->IsFullFuel);
    roam.manager->FullFuel(0);
    ASSERT_TRUE(roam.RunUntilRefilled(1.0 / 30));
    EXPECT_GE(roam.StoredFuel(), 98.f);
    EXPECT_LT(roam.StoredFuel(), 98.f + 40.f / 30.f);
    EXPECT_TRUE(roam.Car().engineRunning());
    EXPECT_FALSE(roam.manager->CurrentCar->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(roam.EmptyTankShown());

    // Started at 99.2: a single step, ending above full, which the gauge shows as full.
    roam.manager->FuelValue = 99.2f;
    roam.manager->FullFuel(0);
    roam.Frames(1, 1.0 / 30);
    EXPECT_FALSE(roam.manager->IsFullFuel);
    EXPECT_GT(roam.StoredFuel(), 100.5f);
    EXPECT_FLOAT_EQ(roam.Gauge(), 1);
    roam.Enter(); // and it is kept for the next visit
    EXPECT_GT(roam.manager->FuelValue, 100.4f);
}

TEST(FreeRoamCoins, EveryVisitCountsItsCoinsFromZero) {
    FreeRoam roam([](prefs::PrefStore& p) {
        p.SetInt(keys::NewCollected, 7);
        p.SetInt(keys::Coin, 10);
    });
    EXPECT_FALSE(roam.Prefs().HasKey(keys::NewCollected));
    roam.Frames(1);
    EXPECT_EQ(roam.manager->NewCoinValue->text, "+0");
    std::vector<CoinRiward*> coins = roam.FindAll<CoinRiward>();
    ASSERT_GE(coins.size(), 20u);
    ASSERT_EQ(roam.EnterTrigger(coins[0]->gameObject()), "");
    ASSERT_EQ(roam.EnterTrigger(coins[5]->gameObject()), "");
    roam.Frames(1);
    EXPECT_EQ(roam.manager->NewCoinValue->text, "+2");
    EXPECT_EQ(roam.Prefs().GetInt(keys::Coin), 12);
    roam.Enter();
    roam.Frames(1);
    EXPECT_EQ(roam.manager->NewCoinValue->text, "+0");
    EXPECT_EQ(roam.Prefs().GetInt(keys::Coin), 12);
}

} // namespace
