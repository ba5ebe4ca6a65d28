// A car is built wearing its stored body kit: the fitted variants, its own special item, and
// car 10's light-bar rig or cabin; stored ids that name no variant show the stock part.
#include "scenes/cars/CarBodyKit.h"

#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "garage/BodyKitMembers.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/cars/CarParts.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace kestrion;

// The one entry shown, -1 for none, -2 for several.
int Shown(const CarSportiManager::Objects& list) {
    int shown = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

TEST(CarBodyKit, EachCarIsBuiltWearingItsStoredKit) {
    testing_support::TestEngine e;
    prefs::PrefStore& p = e->prefs();
    p.SetInt(keys::FrontBumpersIsBuyed(2), 7);
    p.SetInt(keys::SideSkirtIsBuyed(2), 99); // no skirt: the stock one
    p.SetInt(keys::RoofBoxIsBuyed(2), 10);
    p.SetInt(keys::LightBarIsBuyed(10), 5);
    p.SetInt(keys::SpecialItemIsBuyed(1), 6);
    p.SetInt(keys::SpecialItemIsBuyed(13), 10); // none
    p.SetInt(keys::SpecialItemIsBuyed(5), 4);   // a car without special items
    p.SetInt(keys::RearBumpersIsBuyed(5), 3);   // kept from a car the garage never offered
    SetBool(*e, keys::NissanIsLight, true);
    engine::GameObject& cars = scenes::BuildCarContainer(e.scene());
    auto record = [&](int car) -> CarSportiManager& {
        return *cars.transform()
                    .GetChild(static_cast<size_t>(car))
                    ->gameObject()
                    .GetComponent<CarSportiManager>();
    };
    EXPECT_EQ(Shown(record(2).FrontBumpers), 7);
    EXPECT_EQ(Shown(record(2).SideSkirt), 0);
    EXPECT_EQ(Shown(record(2).RoofBox), 10);
    EXPECT_EQ(Shown(record(2).LightBar), 0);
    EXPECT_EQ(Shown(record(0).FrontBumpers), 0) << "nothing stored: the stock part";
    EXPECT_EQ(Shown(record(10).LightBar), 5);
    EXPECT_EQ(Shown(record(5).RearBumpers), 0) << "not offered on that car: the stock part";

    scenes::CarGarageParts parts = scenes::FindCarGarageParts(cars);
    EXPECT_EQ(Shown(parts.SpecialItemObj), 6) << "car 1's snorkel, and car 13's grille off";
    EXPECT_TRUE(parts.LightBarObJects->activeSelf());
    EXPECT_FALSE(parts.ZamyadCabin->activeSelf());
}

} // namespace
