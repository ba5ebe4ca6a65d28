// Body decals, tyre treads and flags on the viewed car: what opening each menu unlocks, how a
// preview, a purchase and a choice of a bought item show on the car and in the keys, the decal
// against the bought paint through "IsTextured" and `BodyColorIsColor`, and stored items out
// of range.
#include "foundation/ProfileValues.h"
#include "garage/GarageRig.h"
#include "garage/PaintRig.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GarageRig;
using testing_support::PaintRig;

namespace {

// The exact text the error box holds when a purchase costs more than the balance. It is compared
// character by character, so it has to match the controller's string.
constexpr char kNotEnough[] = "!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ";

// Returns what the renderer draws with at this moment. The tests compare the pointer with a decal
// or with the car's own paint, so identity counts, not equal colours.
engine::Material* BodyMaterial(GarageRig& rig, int car) {
    return rig.garage->CarsBody[static_cast<size_t>(car)]
        ->GetComponent<engine::MeshRenderer>()
        ->material();
}

// Reads the tread from the car's tyre material and identifies it by the texture name the rig gave
// it, such as "Tread2". A material without a texture reads as "none".
std::string TreadOn(GarageRig& rig, int car) {
    auto& treads = rig.Category<TireTextureCategory>();
    auto texture = treads.CarTireMaterial[static_cast<size_t>(car)]->mainTexture();
    return texture ? texture->name : "none";
}

// Tells which flag the material carries, whether or not the flag object is visible. A hidden flag
// still has a texture, so tests pair this with FlagShown.
std::string FlagOn(GarageRig& rig, int car) {
    auto texture = rig.Record(car).FlagMaterial->mainTexture();
    return texture ? texture->name : "none";
}

bool FlagShown(GarageRig& rig, int car) {
    return rig.Category<FlagTextureCategory>().FlagsObject[static_cast<size_t>(car)]->activeSelf();
}

// Reads the stored choice between decal and paint. BodyColorIsColor is the garage's live state,
// and the two differ during a preview, when the decal is on the body but nothing has been saved.
bool Textured(GarageRig& rig, int car) {
    return GetBool(*rig.e, keys::IsTextured(car));
}

TEST(LooksMenus, OnAFreshProfileOnlyTread0AndNothingElseIsUnlocked) {
    struct Case {
        const char* manager;
        const char* lock;
        // Has to match the number of lock objects the rig creates for the menu, because the loop
        // below looks them up by index.
        int items;
        bool firstFree;
        const char* caption;
    } cases[] = {
        {"CarBodyTextureManager", "TexturesLock", 4, false, "ﻪﻧﺪﺑ ﺐﺴﭼﺮﺑ"},
        {"TireTextureManager", "TiresLock", 3, true, "ﺮﯾﺎﺗ"},
        {"FlagTextureManager", "FlagsLock", 3, false, "ﻢﭼﺮﭘ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manager);
        // A new rig per row gives each menu an untouched profile, so what one menu unlocks cannot
        // carry over to the next.
        GarageRig rig;
        rig.Start();
        rig.Call(c.manager, 0);
        // A lock is expected except on item 0 of a menu whose first item is free. For treads, i =
        // 0 gives false and i = 1 gives true; for decals and flags the result is true throughout.
        for (int i = 0; i < c.items; ++i)
            EXPECT_EQ(rig.Shown(c.lock + std::to_string(i)), !(i == 0 && c.firstFree)) << i;
        EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPriceName").text, c.caption);
        EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "0");
    }
}

TEST(LooksMenus, OpeningHidesTheBuyButtonForDecalsAndThePanelForFlags) {
    GarageRig rig;
    rig.Start();
    rig.Call("CarBodyTextureManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 2);
    // The menu parameter is 2 while the menu is open and 3 once it has been closed. The handler's
    // argument 0 opens and 1 closes.
    EXPECT_EQ(rig.AnimValue("BodyTextureMenuAnim"), 2);
    EXPECT_TRUE(rig.Shown("SportiBuyMenu"));
    // The panel is up, but with no decal chosen yet there is nothing to buy, so its button stays
    // hidden.
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    rig.Call("CarBodyTextureManager", 1);
    EXPECT_EQ(rig.AnimValue("BodyTextureMenuAnim"), 3);

    rig.Call("FlagTextureManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 4);
    EXPECT_FALSE(rig.Shown("SportiBuyMenu"));
    rig.Call("FlagTexture", 1); // choosing a flag brings the panel with its price
    EXPECT_TRUE(rig.Shown("SportiBuyMenu"));
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "350");
}

TEST(Decals, APreviewShowsOnTheBodyAndClosingWithoutBuyingBringsThePaintBack) {
    GarageRig rig;
    rig.SetCoins(5000);
    rig.Start();
    EXPECT_EQ(BodyMaterial(rig, 0), rig.Record(0).CarBody.get());
    rig.Call("CarBodyTextureManager", 0);
    rig.Call("CarBodyTexture", 2);
    // A preview swaps the material on the renderer and clears BodyColorIsColor, while the profile
    // keys checked below stay as they were. That is what lets closing the menu undo it.
    EXPECT_EQ(BodyMaterial(rig, 0), rig.garage->BodyTexturesColor[2].get());
    EXPECT_FALSE(rig.garage->BodyColorIsColor);
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "700");
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    EXPECT_FALSE(rig.prefs().HasKey(keys::BodyTextureIsBuyed(0)));
    EXPECT_FALSE(Textured(rig, 0));
    rig.Call("CarBodyTextureManager", 1);
    EXPECT_EQ(BodyMaterial(rig, 0), rig.Record(0).CarBody.get());
    EXPECT_TRUE(rig.garage->BodyColorIsColor);
    EXPECT_EQ(rig.Coins(), 5000);
}

TEST(Decals, ABoughtDecalStaysOnItsCarThroughEveryRefresh) {
    GarageRig rig;
    rig.SetCoins(1000);
    rig.Start();
    rig.Call("CarBodyTextureManager", 0);
    rig.Call("CarBodyTexture", 1);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 400);
    // Two keys record a purchase: the item's own key becomes 3, which marks it as bought for this
    // car, and the car's key holds the index of the item in use, here 1.
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyTexture(1, 0)), 3);
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyTextureIsBuyed(0)), 1);
    EXPECT_TRUE(Textured(rig, 0));
    EXPECT_FALSE(rig.Shown("TexturesLock1"));
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "0");
    rig.Call("CarBodyTextureManager", 1);
    EXPECT_EQ(BodyMaterial(rig, 0), rig.garage->BodyTexturesColor[1].get());

    // Another car and back: the refresh puts the decal on again.
    rig.Call("CarChange", 0);
    // The next car has bought nothing, so it shows its own paint. Decals belong to a car, not to
    // the player as a whole.
    EXPECT_EQ(BodyMaterial(rig, 1), rig.Record(1).CarBody.get());
    EXPECT_TRUE(rig.garage->BodyColorIsColor);
    rig.Call("CarChange", 1);
    EXPECT_EQ(BodyMaterial(rig, 0), rig.garage->BodyTexturesColor[1].get());
    EXPECT_FALSE(rig.garage->BodyColorIsColor);
}

TEST(Decals, ABodyColourBoughtAfterADecalBringsThePaintBackAndTheDecalReturnsForFree) {
    PaintRig rig;
    rig.SetCoins(3000);
    rig.Start();
    rig.Call("CarBodyTextureManager", 0);
    rig.Call("CarBodyTexture", 0);
    rig.Call("SportiBuySystem");
    rig.Call("CarBodyTextureManager", 1);
    EXPECT_EQ(rig.OnBody(0), rig.decal.get());
    EXPECT_EQ(rig.Coins(), 2500);

    // Opening the colour menu is enough to have something to buy; no colour has to be picked
    // before the purchase.
    rig.Call("CarBodyColorManager", 0);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 2500 - PaintRig::kBodyPrice);
    // Buying paint clears the stored decal flag, so the paint stays on the body. The decal itself
    // remains bought, which the free choice below relies on.
    EXPECT_FALSE(Textured(rig, 0));
    EXPECT_EQ(rig.OnBody(0), rig.Record(0).CarBody.get());
    EXPECT_TRUE(rig.garage->BodyColorIsColor);

    rig.Call("CarBodyTextureManager", 0);
    rig.Call("CarBodyTexture", 0);
    EXPECT_EQ(rig.OnBody(0), rig.decal.get());
    EXPECT_FALSE(rig.garage->BodyColorIsColor);
    // Choosing a bought decal is saved at once, without a purchase call, so closing the menu
    // afterwards leaves it on.
    EXPECT_TRUE(Textured(rig, 0));
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "0");
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    rig.Call("CarBodyTextureManager", 1);
    EXPECT_EQ(rig.OnBody(0), rig.decal.get());
    EXPECT_EQ(rig.Coins(), 2500 - PaintRig::kBodyPrice);
}

TEST(Treads, ACarWithoutABoughtTreadShowsTread0AndAPreviewGoesOnClose) {
    GarageRig rig;
    rig.SetCoins(250);
    rig.Start();
    EXPECT_EQ(TreadOn(rig, 0), "Tread0");
    rig.Call("TireTextureManager", 0);
    rig.Call("TireTexture", 2);
    EXPECT_EQ(TreadOn(rig, 0), "Tread2");
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "300");
    rig.Call("SportiBuySystem"); // 50 coins short
    // A refused purchase shows the message and leaves coins, key and lock alone. The preview is
    // still on the tyre until the menu closes.
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, kNotEnough);
    EXPECT_EQ(rig.Coins(), 250);
    EXPECT_NE(rig.prefs().GetInt(keys::TireTexture(2, 0)), 3);
    EXPECT_TRUE(rig.Shown("TiresLock2"));
    rig.Call("TireTextureManager", 1);
    EXPECT_EQ(TreadOn(rig, 0), "Tread0");

    // Exactly the balance buys it; tread 0 stays free and can be chosen back.
    rig.Call("TireTextureManager", 0);
    rig.Call("TireTexture", 1);
    // Lowers the balance to the exact price of tread 1 after the preview, so the purchase tests
    // the boundary: 200 coins for a price of 200 leaves 0.
    rig.SetCoins(200);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::TireTextureIsBuyed(0)), 1);
    rig.Call("TireTexture", 0);
    // Tread 0 needs no purchase: choosing it stores index 0 straight away, replacing the bought
    // tread 1 as the one in use.
    EXPECT_EQ(rig.prefs().GetInt(keys::TireTextureIsBuyed(0)), 0);
    rig.Call("TireTextureManager", 1);
    EXPECT_EQ(TreadOn(rig, 0), "Tread0");
    rig.Call("CarChange", 0);
    EXPECT_EQ(TreadOn(rig, 1), "Tread0"); // another car has bought nothing
}

TEST(Flags, RemovingAFlagHidesItAndKeepsItBought) {
    GarageRig rig;
    rig.SetCoins(1000);
    rig.Start();
    EXPECT_FALSE(FlagShown(rig, 0));
    rig.Call("FlagTextureManager", 0);
    rig.Call("FlagTexture", 2);
    EXPECT_TRUE(FlagShown(rig, 0));
    EXPECT_EQ(FlagOn(rig, 0), "Flag2");
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 600);
    EXPECT_TRUE(GetBool(*rig.e, keys::IsFlag(0)));
    EXPECT_EQ(rig.prefs().GetInt(keys::FlagTextureIsBuyed(0)), 2);

    // Argument 3 takes the flag off. It clears IsFlag and hides the object, but the item's key
    // stays at 3, so putting the flag back costs nothing.
    rig.Call("FlagTextureManager", 3);
    EXPECT_FALSE(FlagShown(rig, 0));
    EXPECT_FALSE(rig.Shown("SportiBuyMenu"));
    EXPECT_FALSE(GetBool(*rig.e, keys::IsFlag(0)));
    EXPECT_EQ(rig.prefs().GetInt(keys::FlagTexture(2, 0)), 3);
    // Going to the next car and back makes the garage apply the stored state again, which shows
    // that the removal was saved and not just drawn.
    rig.Call("CarChange", 0);
    rig.Call("CarChange", 1);
    EXPECT_FALSE(FlagShown(rig, 0));

    rig.Call("FlagTexture", 2);
    EXPECT_TRUE(FlagShown(rig, 0));
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "0");
    EXPECT_TRUE(GetBool(*rig.e, keys::IsFlag(0)));
    EXPECT_EQ(rig.Coins(), 600);
}

TEST(Flags, APreviewOnACarWithItsFlagOffIsHiddenAgainOnClose) {
    GarageRig rig;
    rig.SetCoins(1000);
    rig.Start();
    rig.Call("FlagTextureManager", 0);
    rig.Call("FlagTexture", 0);
    rig.Call("SportiBuySystem");
    rig.Call("FlagTextureManager", 3);
    rig.Call("FlagTexture", 1); // not bought: a preview
    EXPECT_TRUE(FlagShown(rig, 0));
    EXPECT_EQ(FlagOn(rig, 0), "Flag1");
    rig.Call("FlagTextureManager", 1);
    // Closing has to restore two things: the object is hidden because the flag was switched off,
    // and the material returns to the bought Flag0 even though it cannot be seen.
    EXPECT_FALSE(FlagShown(rig, 0));
    EXPECT_EQ(FlagOn(rig, 0), "Flag0");
    EXPECT_EQ(rig.Coins(), 700);
}

TEST(LooksMenus, AStoredItemOutsideTheListReadsAsItem0) {
    // Below the range, just past the last of the four decals, and far outside. The value 4 is also
    // beyond the three treads and three flags.
    for (int stored : {-1, 4, 99}) {
        SCOPED_TRACE(stored);
        GarageRig rig;
        rig.prefs().SetInt(keys::BodyTextureIsBuyed(0), stored);
        // Without this flag and IsFlag below, the car would show paint and no flag, and the stored
        // index would not be put to use.
        SetBool(*rig.e, keys::IsTextured(0), true);
        rig.prefs().SetInt(keys::TireTextureIsBuyed(0), stored);
        rig.prefs().SetInt(keys::FlagTextureIsBuyed(0), stored);
        SetBool(*rig.e, keys::IsFlag(0), true);
        rig.Start();
        EXPECT_EQ(BodyMaterial(rig, 0), rig.garage->BodyTexturesColor[0].get());
        EXPECT_EQ(TreadOn(rig, 0), "Tread0");
        EXPECT_EQ(FlagOn(rig, 0), "Flag0");
        EXPECT_TRUE(FlagShown(rig, 0));
    }
}

} // namespace
