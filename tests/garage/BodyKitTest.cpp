// The body kit on the real car models: variants shown and hidden, preview, purchase, the cars
// that offer each member, car 10's light-bar rig and cabin, the "none" special item, the front
// bumper keys that two items share, and the horns.
#include "foundation/ProfileValues.h"
#include "garage/BodyKitMembers.h"
#include "garage/GarageRig.h"
#include "garage/HornSoundCategory.h"
#include "platform/audio/AudioClips.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarParts.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using testing_support::GarageRig;

namespace {

// Drives the garage by handler name, as its buttons would, and compares what is shown with what
// the profile and the coin balance hold. BodyKitRig fills in the prices, locks, buttons and horn
// clips first. A typical test then sets coins, calls Start, steps to a car with ViewCar, opens a
// member's menu with 0, chooses an item and buys it through SportiBuySystem, which acts on the
// open menu's choice. Closing with 1 puts the fitted item back, so that call separates a preview
// from a stored choice.
constexpr int kZamyad = 10;

// What a test needs of a member: its category and where its variants are.
struct Member {
    // Kept as a reference because BodyKitRig::Of finds a category by the address of its member
    // data; a copy here would match none and make Of throw.
    const BodyKitMember& data;
    // A pointer to member, so one table row serves every car: ShownVariant applies it to the
    // record of the car it is asked about.
    CarSportiManager::Objects CarSportiManager::*variants;
};

// The special item is left out because its variants sit in one list on the garage, not in each
// car's record. Front bumpers must stay first: the stray id check reads them as entry 0.
const Member kRigMembers[] = {
    {kFrontBumpers, &CarSportiManager::FrontBumpers},
    {kRearBumpers, &CarSportiManager::RearBumpers},
    {kSideSkirt, &CarSportiManager::SideSkirt},
    {kRoofBox, &CarSportiManager::RoofBox},
    {kLightBar, &CarSportiManager::LightBar},
};

// The garage rig with the body kit and horns wired as the garage screen wires them.
class BodyKitRig : public GarageRig {
public:
    // Wiring happens in the constructor so that a test can still change the profile or a material
    // before it calls Start. The horns are wired apart from the loop, since they are not among
    // Members() and have no BodyKitMember to read field names from.
    BodyKitRig() {
        scenes::CarGarageParts parts = scenes::FindCarGarageParts(*cars);
        garage->SpecialItemObj = parts.SpecialItemObj;
        garage->LightBarObJects = parts.LightBarObJects;
        garage->ZamyadCabin = parts.ZamyadCabin;
        garage->BlackColorBtn = Make("BlackColorBtn");
        garage->CarBodyColorBtn = Make("CarBodyColorBtn");
        for (BodyKitCategory* c : Members())
            Wire(*c);
        auto& horns = Category<HornSoundCategory>();
        horns.HornClips = e->Service<engine::AudioClips>().Horns();
        for (size_t i = 0; i < horns.HornClips.size(); ++i) {
            // Horn i costs 100 * i, so horn 3 costs 300 and horn 0 costs nothing.
            horns.prices.push_back(100 * static_cast<int>(i));
            horns.locks.emplace_back(Make("HornsLock" + std::to_string(i)));
        }
        horns.CurrentClip = Make("CurrentClip").AddComponent<engine::AudioSource>();
    }

    std::vector<BodyKitCategory*> Members() {
        return {&Category<FrontBumpersCategory>(), &Category<RearBumpersCategory>(),
                &Category<SideSkirtCategory>(),    &Category<RoofBoxCategory>(),
                &Category<LightBarCategory>(),     &Category<SpecialItemCategory>()};
    }
    // Matches by address, not by content, so the argument must be the shared member object itself.
    // An unknown member throws and ends the test instead of handing back a wrong category.
    BodyKitCategory& Of(const BodyKitMember& m) {
        for (BodyKitCategory* c : Members())
            if (&c->member() == &m) return *c;
        throw std::runtime_error("no member");
    }
    // The one variant shown on `car`, -1 for none, -2 for several.
    int ShownVariant(int car, const Member& m) { return ShownOf(Record(car).*m.variants); }
    // Takes no car, since the special items of all cars share one list on the garage.
    int ShownSpecial() { return ShownOf(garage->SpecialItemObj); }
    // Both signs must agree: the cover is up and the button below it is dead. Ask only about
    // members with a buttonField, because Wire leaves the button and the cover unset for the
    // others.
    bool Covered(const BodyKitMember& m) {
        BodyKitCategory& c = Of(m);
        return c.categoryCover->activeSelf() && !c.categoryButton->interactable;
    }
    // Steps one car at a time through the real handler, so each car on the way is shown and left
    // just as for a player. The target must be from 0 to 14: CarChange does nothing past either
    // end, and the loop would never finish.
    void ViewCar(int car) {
        while (garage->CarId < car)
            Call("CarChange", 0);
        while (garage->CarId > car)
            Call("CarChange", 1);
    }
    std::string Price() { return Text("CurrentCarSpotiBuyPrice").text; }
    // Opens the member's menu and buys `item` there; the menu stays open.
    void Buy(const BodyKitMember& m, int item) {
        Call(m.info.manager, 0);
        Call(m.item, item);
        Call("SportiBuySystem");
    }
    bool LogHas(const std::string& line) {
        const auto& lines = e->log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

private:
    engine::GameObject& Make(const std::string& name) { return ui->CreateChild(name); }

    // Empty entries are skipped. The first active variant gives its index and a second one turns
    // the result into -2, where it stays: with 2 and 5 active it goes from -1 to 2 to -2. A test
    // expecting one index therefore also fails when an old variant was left on.
    static int ShownOf(const CarSportiManager::Objects& list) {
        int shown = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    void Wire(BodyKitCategory& c) {
        const BodyKitMember& m = c.member();
        // A member with a "none" item needs prices and locks up to and including that item, so a
        // noneItem of 10 gives eleven entries; other members get one for each variant.
        int items = m.noneItem >= 0 ? m.noneItem + 1 : m.count;
        for (int i = 0; i < items; ++i) {
            // Prices rise by 10 an item, so item 4 costs 140 and item 5 costs 150, and the coin
            // amounts in the tests rest on this. "None" costs 0.
            c.prices.push_back(i == m.noneItem ? 0 : 100 + 10 * i);
            c.locks.emplace_back(Make(std::string(m.lockField) + std::to_string(i)));
        }
        if (m.buttonField) {
            c.categoryButton = Make(m.buttonField).AddComponent<engine::Button>();
            c.categoryCover = Make(m.coverField);
        }
        // The slots keep the member's own order, and one without a field name stays empty, so an
        // index means the same menu here and in the member data.
        for (size_t i = 0; i < m.carMenus.size(); ++i)
            if (m.carMenus[i].field) c.carMenus[i] = Make(m.carMenus[i].field);
    }
};

bool Active(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}

TEST(BodyKit, AFreshProfileShowsTheStockPartsAndNoSpecialItem) {
    BodyKitRig rig;
    rig.Start();
    for (const Member& m : kRigMembers) {
        SCOPED_TRACE(m.data.item);
        EXPECT_EQ(rig.ShownVariant(0, m), 0);
        rig.Call(m.data.info.manager, 0);
        EXPECT_EQ(rig.garage->SportiBuyId, m.data.info.number);
        EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPriceName").text, m.data.info.caption);
        // Item 0 has a list price of 100 from Wire; "0" is shown because the stock part counts as
        // bought.
        EXPECT_EQ(rig.Price(), "0");
        EXPECT_EQ(rig.AnimValue(m.data.info.menuParameter), 2);
        const auto& locks = rig.Of(m.data).locks;
        EXPECT_FALSE(locks[0]->activeSelf()) << "item 0 is free";
        EXPECT_TRUE(std::all_of(locks.begin() + 1, locks.end(), Active));
        rig.Call(m.data.info.manager, 1);
        EXPECT_EQ(rig.AnimValue(m.data.info.menuParameter), 3);
    }
    // Car 1 is used because it offers special items, which car 0 does not. Its stored default is
    // 10, the "none" item, so nothing is shown and there is nothing to buy when the menu opens.
    rig.ViewCar(1);
    EXPECT_EQ(rig.ShownSpecial(), -1);
    EXPECT_EQ(rig.prefs().GetInt(keys::SpecialItemIsBuyed(1)), 10);
    rig.Call("SpecialItemManager", 0);
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    EXPECT_TRUE(rig.Of(kSpecialItem).locks[0]->activeSelf()) << "no special item is free";
}

TEST(BodyKit, APreviewStaysUntilCloseAndABoughtItemIsFittedAtOnce) {
    for (const Member& m : kRigMembers) {
        SCOPED_TRACE(m.data.item);
        // A new rig for each member, so that coins, bought marks and fitted items of one member
        // cannot help the next one pass.
        BodyKitRig rig;
        rig.SetCoins(149);
        rig.Start();
        rig.ViewCar(12); // offers every member
        rig.Call(m.data.info.manager, 0);
        // Item 5 costs 100 + 10 * 5 = 150, one more than the balance of 149, which tests the
        // refusal right at its edge.
        rig.Call(m.data.item, 5);
        EXPECT_EQ(rig.ShownVariant(12, m), 5);
        EXPECT_EQ(rig.Price(), "150");
        EXPECT_TRUE(rig.Shown("SportBuyBtn"));
        rig.Call("SportiBuySystem"); // one coin short
        EXPECT_EQ(rig.Coins(), 149);
        EXPECT_EQ(rig.Text("ErrorBoxtext").text, kNotEnoughCoinsGarage);
        rig.Call(m.data.info.manager, 1);
        EXPECT_EQ(rig.ShownVariant(12, m), 0) << "closing puts the fitted item back";

        rig.Call(m.data.info.manager, 0);
        rig.Call(m.data.item, 4);
        rig.SetCoins(140);
        rig.Call("SportiBuySystem"); // exactly the balance
        EXPECT_EQ(rig.Coins(), 0);
        EXPECT_EQ(rig.AnimValue(m.data.info.menuParameter), 2) << "the menu stays open";
        EXPECT_FALSE(rig.Of(m.data).locks[4]->activeSelf());
        EXPECT_EQ(rig.Price(), "0");
        EXPECT_FALSE(rig.Shown("SportBuyBtn"));
        // 3 is the mark of a bought item. The key takes the item first and then the car.
        EXPECT_EQ(rig.prefs().GetInt(m.data.keys.bought(4, 12)), 3);

        // The balance is 0 by now, so neither of these choices can be a new purchase. Going to 0
        // and back to 4 shows that choosing a bought item writes it to the profile without
        // SportiBuySystem.
        rig.Call(m.data.item, 0); // bought: fitted at once
        EXPECT_EQ(rig.prefs().GetInt(m.data.keys.fitted(12)), 0);
        rig.Call(m.data.item, 4);
        EXPECT_EQ(rig.prefs().GetInt(m.data.keys.fitted(12)), 4);
        rig.Call(m.data.info.manager, 1);
        // Leaving the car and returning makes the garage show it again from the profile, so the
        // check does not just see what the last call left on the model.
        rig.ViewCar(11);
        rig.ViewCar(12);
        EXPECT_EQ(rig.ShownVariant(12, m), 4) << "the fitted item comes back with the car";
    }
}

TEST(BodyKit, RestrictedMembersAreCoveredOnCarsWithoutThem) {
    struct Row {
        int car;
        bool rearBumper, roofBox, specialItem; // offered
    };
    const Row rows[] = {
        {0, false, true, false}, {1, true, true, true},   {2, false, true, false},
        {3, false, true, false}, {4, false, true, false}, {5, false, true, false},
        {6, false, true, false}, {7, false, true, false}, {8, false, true, false},
        {9, false, true, false}, {10, true, false, true}, {11, true, true, false},
        {12, true, true, false}, {13, true, true, true},  {14, true, true, false},
    };
    BodyKitRig rig;
    rig.Start();
    for (const Row& row : rows) {
        SCOPED_TRACE("car " + std::to_string(row.car));
        rig.ViewCar(row.car);
        EXPECT_EQ(rig.Covered(kRearBumpers), !row.rearBumper);
        EXPECT_EQ(rig.Covered(kRoofBox), !row.roofBox);
        EXPECT_EQ(rig.Covered(kSpecialItem), !row.specialItem);
        auto& special = rig.Of(kSpecialItem);
        // Each special item menu belongs to one car: slot 0 to car 1, slot 1 to car 10 and slot 2
        // to car 13. On any other car all three must be hidden.
        EXPECT_EQ(Active(special.carMenus[0]), row.specialItem && row.car == 1);
        EXPECT_EQ(Active(special.carMenus[1]), row.specialItem && row.car == 10);
        EXPECT_EQ(Active(special.carMenus[2]), row.specialItem && row.car == 13);
    }
    // A menu left open while stepping to a car without its parts sells nothing there.
    rig.SetCoins(5000);
    // Car 13 offers special items and car 14 does not. With 5000 coins the balance cannot be what
    // stops the purchase; the car has to be.
    rig.ViewCar(13);
    rig.Call("SpecialItemManager", 0);
    rig.Call("SpecialItem", 4);
    rig.ViewCar(14);
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 5000);
    rig.Call("SpecialItemManager", 1);

    rig.ViewCar(3);
    // Cleared before each call, so that a message left by an earlier step cannot satisfy the
    // check.
    rig.Text("ErrorBoxtext").text.clear();
    rig.Call("RoofBoxManager", 3); // offered: still the same notice
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, kItemNotForThisCar);
    rig.Text("ErrorBoxtext").text.clear();
    rig.Call("FrontBumpersManager", 3);
    rig.Call("SideSkirtManager", 3);
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, "") << "front bumpers and skirts have no notice";
}

TEST(BodyKit, ARefreshOfACarWithoutTheMemberLeavesItsVariantsAlone) {
    BodyKitRig rig;
    rig.Start();
    // Car 10 offers no roof box. Variant 3 is switched on by hand while the profile asks for 5, so
    // a refresh that wrongly applied the stored item would turn 3 off and 5 on.
    auto& roof = rig.Record(kZamyad).RoofBox;
    roof[0]->SetActive(false);
    roof[3]->SetActive(true);
    rig.prefs().SetInt(keys::RoofBoxIsBuyed(kZamyad), 5);
    rig.ViewCar(kZamyad);
    EXPECT_TRUE(roof[3]->activeSelf());
    EXPECT_FALSE(roof[5]->activeSelf());
}

TEST(BodyKit, OnCar10TheLightBarRigAndTheCabinExcludeEachOther) {
    BodyKitRig rig;
    rig.SetCoins(10000);
    rig.Start();
    rig.ViewCar(kZamyad);
    auto rig10 = rig.garage->LightBarObJects, cabin = rig.garage->ZamyadCabin;
    ASSERT_TRUE(rig10 && cabin);
    EXPECT_FALSE(rig10->activeSelf());
    EXPECT_TRUE(cabin->activeSelf()) << "a fresh profile shows the cabin";
    EXPECT_TRUE(rig.LogHas("Is Not Light"));

    // A preview changes only what is shown. NissanIsLight changes when an item is bought, or when
    // a bought one is chosen again, and the steps below check the picture and the flag separately
    // for that reason.
    rig.Call("LightBarManager", 0);
    rig.Call("LightBar", 2); // not bought: the rig is previewed, nothing stored
    EXPECT_TRUE(rig10->activeSelf());
    EXPECT_FALSE(cabin->activeSelf());
    EXPECT_FALSE(GetBool(*rig.e, keys::NissanIsLight));
    rig.Call("SportiBuySystem");
    EXPECT_TRUE(GetBool(*rig.e, keys::NissanIsLight));
    EXPECT_TRUE(rig.LogHas("Is Light"));
    rig.Call("LightBarManager", 1);
    EXPECT_TRUE(rig10->activeSelf());

    rig.Call("SpecialItemManager", 0);
    rig.Call("SpecialItem", 2); // the second cabin, not bought
    EXPECT_TRUE(rig10->activeSelf()) << "item 2 does not touch the rig";
    EXPECT_TRUE(rig.garage->BlackColorBtn->activeSelf());
    EXPECT_TRUE(rig.garage->CarBodyColorBtn->activeSelf());
    // Item 1 is the cabin that cannot be shown with the light-bar rig, so previewing it already
    // swaps the two on the model. The stored flag follows only after the purchase.
    rig.Call("SpecialItem", 1);
    EXPECT_FALSE(rig10->activeSelf());
    EXPECT_TRUE(cabin->activeSelf());
    EXPECT_EQ(rig.ShownSpecial(), 1);
    rig.Call("SportiBuySystem");
    EXPECT_FALSE(GetBool(*rig.e, keys::NissanIsLight));
    EXPECT_FALSE(rig.garage->BlackColorBtn->activeSelf()) << "the refresh hides them again";
    rig.Call("SpecialItem", 1); // bought: fitted at once
    EXPECT_TRUE(rig.garage->CarBodyColorBtn->activeSelf());
    rig.Call("SpecialItem", 4); // another car's entry: no cabin buttons
    EXPECT_FALSE(rig.garage->BlackColorBtn->activeSelf());
    // Item 4 was only a preview, so closing returns to item 1, the one that was fitted.
    rig.Call("SpecialItemManager", 1);
    EXPECT_EQ(rig.ShownSpecial(), 1);

    rig.Call("LightBarManager", 0);
    rig.Call("LightBar", 2); // bought before: fitted at once, the rig again
    EXPECT_TRUE(GetBool(*rig.e, keys::NissanIsLight));
    rig.ViewCar(9);
    rig.Call("LightBar", 0); // another car never selects the rig
    EXPECT_TRUE(GetBool(*rig.e, keys::NissanIsLight));
    EXPECT_TRUE(rig10->activeSelf());
}

TEST(BodyKit, TheSpecialItemsRefreshBringsTheStoredCabinColourAndTheGrilleAlong) {
    BodyKitRig rig;
    // The black material and the stored colour 1 are in place before Start. The garage stays on
    // car 0 throughout, so the refresh has to paint these entries without their cars being viewed.
    rig.garage->CabinBlackMaterial = std::make_shared<engine::Material>("CabinBlack", "Paint");
    rig.prefs().SetInt(keys::NissanCabinColor, 1);
    rig.Start();
    auto materialOf = [&](int entry) {
        return rig.garage->SpecialItemObj[static_cast<size_t>(entry)]
            ->GetComponent<engine::MeshRenderer>()
            ->material();
    };
    // A different material is put on the grille first, so the last check can pass only if the
    // refresh replaced it. Materials are compared by address: the grille must share the body's own
    // object, not an equal copy.
    rig.garage->SpecialItemObj[4]->GetComponent<engine::MeshRenderer>()->SetMaterial(
        std::make_shared<engine::Material>("Stale", "Paint"));
    rig.Category<SpecialItemCategory>().Manager(2);
    EXPECT_EQ(materialOf(1), rig.garage->CabinBlackMaterial.get());
    EXPECT_EQ(materialOf(2), rig.garage->CabinBlackMaterial.get());
    EXPECT_EQ(materialOf(4), rig.Record(13).CarBody.get()) << "the grille takes the body's paint";
}

TEST(BodyKit, SpecialItemTenIsNoneAndFree) {
    BodyKitRig rig;
    rig.SetCoins(5000);
    rig.Start();
    rig.ViewCar(1);
    // Item 3 costs 130, which leaves 4870 coins. Having it fitted first means that choosing "none"
    // must really take something off.
    rig.Buy(kSpecialItem, 3);
    EXPECT_EQ(rig.ShownSpecial(), 3);
    int coins = rig.Coins();
    rig.Call("SpecialItem", 10);
    EXPECT_EQ(rig.ShownSpecial(), -1);
    EXPECT_EQ(rig.Coins(), coins);
    EXPECT_EQ(rig.Price(), "0");
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    EXPECT_EQ(rig.prefs().GetInt(keys::SpecialItemIsBuyed(1)), 10);
    EXPECT_EQ(rig.prefs().GetInt(keys::SpecialItem(10, 1)), 3);
    // Closing puts the fitted item back, so an empty result here proves that "none" was stored and
    // item 3 does not return.
    rig.Call("SpecialItemManager", 1);
    EXPECT_EQ(rig.ShownSpecial(), -1);
}

TEST(BodyKit, FrontBumperOneOnCar12SharesItsMarkWithItemElevenOnCar2) {
    BodyKitRig rig;
    rig.SetCoins(5000);
    rig.Start();
    rig.ViewCar(2);
    // The shared mark fits a key that writes the item and then the car with nothing between them:
    // item 11 on car 2 and item 1 on car 12 both end in 112. The test holds this behaviour in
    // place, since changing the key form would lose marks in existing profiles.
    rig.Buy(kFrontBumpers, 11);
    rig.Call("FrontBumpersManager", 1);
    int coins = rig.Coins();
    rig.ViewCar(12);
    rig.Call("FrontBumpersManager", 0);
    EXPECT_FALSE(rig.Of(kFrontBumpers).locks[1]->activeSelf()) << "shown as bought";
    rig.Call("FrontBumpers", 1);
    EXPECT_EQ(rig.Price(), "0");
    EXPECT_EQ(rig.prefs().GetInt(keys::FrontBumpersIsBuyed(12)), 1);
    EXPECT_EQ(rig.Coins(), coins);
}

TEST(BodyKit, AStoredItemOutsideItsRangeReadsAsTheDefault) {
    BodyKitRig rig;
    rig.Start();
    // One value below the range, and two above it for every member. Going to car 12 and back makes
    // car 13 read the stored values afresh each time.
    for (int stored : {-1, 15, 99}) {
        SCOPED_TRACE(stored);
        for (const Member& m : kRigMembers)
            rig.prefs().SetInt(m.data.keys.fitted(13), stored);
        rig.prefs().SetInt(keys::SpecialItemIsBuyed(13), stored);
        rig.ViewCar(12);
        rig.ViewCar(13);
        for (const Member& m : kRigMembers)
            EXPECT_EQ(rig.ShownVariant(13, m), 0) << m.data.item;
        EXPECT_EQ(rig.ShownSpecial(), -1) << "none";
        EXPECT_TRUE(rig.LogHas("RoofBoxIsBuyed13 holds " + std::to_string(stored) +
                               ", which is no item: item 0 is shown"));
    }
    // Stray ids from a script show nothing and store nothing.
    for (int stray : {40, -1}) {
        // The profile still holds 99 from the last round above. Reading a bad value does not
        // rewrite it, and showing a stray id does not either.
        rig.Call("FrontBumpersCheck", stray);
        EXPECT_EQ(rig.ShownVariant(13, kRigMembers[0]), -1);
        EXPECT_EQ(rig.prefs().GetInt(keys::FrontBumpersIsBuyed(13)), 99) << "kept as stored";
    }
}

TEST(Horns, ChoosingPlaysBuyingFitsAndTheCarKeepsTheLastBought) {
    BodyKitRig rig;
    rig.SetCoins(1000);
    rig.Start();
    auto& horns = rig.Category<HornSoundCategory>();
    rig.Call("HornSoundManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 5);
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPriceName").text, HornSoundCategory::kInfo.caption);
    EXPECT_FALSE(horns.locks[0]->activeSelf());
    EXPECT_TRUE(horns.locks[1]->activeSelf());
    rig.e.Frames(1);

    rig.Call("HornSound", 3);
    EXPECT_EQ(horns.CurrentClip->clip, horns.HornClips[3]);
    EXPECT_TRUE(horns.CurrentClip->isPlaying());
    EXPECT_EQ(rig.Price(), "300");
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    // Choosing a horn only plays it: no key exists until the purchase. Body kit items differ,
    // since choosing a bought one fits it at once.
    EXPECT_FALSE(rig.prefs().HasKey(keys::HornSoundIsBuyed(0)));
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 700);
    EXPECT_EQ(rig.prefs().GetInt(keys::HornSoundIsBuyed(0)), 3);
    EXPECT_FALSE(horns.locks[3]->activeSelf());

    rig.Call("HornSound", 0); // bought too, but choosing only plays it
    EXPECT_EQ(horns.CurrentClip->clip, horns.HornClips[0]);
    EXPECT_EQ(rig.Price(), "0");
    EXPECT_EQ(rig.prefs().GetInt(keys::HornSoundIsBuyed(0)), 3);
    // The chosen horn 0 is already owned, so the buy call neither charges nor fits it, and horn 3
    // stays the car's horn.
    rig.Call("SportiBuySystem"); // bought already: nothing happens
    EXPECT_EQ(rig.prefs().GetInt(keys::HornSoundIsBuyed(0)), 3);
    EXPECT_EQ(rig.Coins(), 700);
}

} // namespace
