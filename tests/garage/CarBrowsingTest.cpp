// The garage controller on its own: the fresh profile, stepping through the cars, buying and
// selecting, the tab tints and what a stored car id out of range reads as.
#include "garage/GarageRig.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GarageRig;

namespace {

// Steps through the garage by its handlers and checks that buttons, texts, the shown car and the
// profile agree after each call. Two stored ids matter: CarId follows the car on view, while
// CurrentCarSelected changes only when a car is selected, and Start opens on the selected one.
// CarBuy holds 2 for an owned car and SelectCar holds 2 for the selected car and 3 for the others.
// Profile values are set before Start, because Start reads and repairs them.
constexpr char kNotEnough[] = "!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ";

TEST(GarageStart, AFreshProfileOpensOnCarZeroOwnedAndSelected) {
    GarageRig rig;
    rig.Start();
    EXPECT_EQ(rig.garage->CarId, 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::CarId), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::CurrentCarSelected), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::CarBuy(0)), 2);
    // Cars 0 and 1 are both owned from the start, though only car 0 is selected; later tests use
    // car 1 as an owned car that needs no purchase.
    EXPECT_EQ(rig.prefs().GetInt(keys::CarBuy(1)), 2);
    EXPECT_EQ(rig.prefs().GetInt(keys::CarBuy(2)), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::SelectCar(0)), 2);
    for (int id = 1; id < 15; ++id)
        EXPECT_EQ(rig.prefs().GetInt(keys::SelectCar(id)), 3) << id;
    EXPECT_TRUE(rig.Car(0).activeSelf());
    EXPECT_FALSE(rig.Shown("PrevCar"));
    EXPECT_TRUE(rig.Shown("NextCar"));
    EXPECT_FALSE(rig.Shown("BuyButton"));
    EXPECT_FALSE(rig.Shown("SelectCarButton"));
    EXPECT_TRUE(rig.Shown("ScreenShotbtn"));
    EXPECT_EQ(rig.AnimValue("SportiDefaultAnim"), 2);
    // The text is already in the box on a fresh start, so its presence alone does not show that a
    // purchase was refused; the CarBuy test looks at the ErrorBoxDialog value for that.
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, kNotEnough);
    EXPECT_EQ(rig.Text("CoinTxt").text, "0");
    EXPECT_EQ(rig.Text("CarModelCurrentTxt").text, "Model0");
}

TEST(GarageStart, OpensOnTheSelectedCarWithOnlyThatCarShown) {
    GarageRig rig;
    rig.prefs().SetInt(keys::CarBuy(6), 2);
    rig.prefs().SetInt(keys::SelectCar(6), 2);
    rig.prefs().SetInt(keys::CurrentCarSelected, 6);
    // Differs from the selected car on purpose: the garage must open on 6, not on the car last
    // viewed, and then overwrite this 3 with 6.
    rig.prefs().SetInt(keys::CarId, 3);
    rig.Start();
    EXPECT_EQ(rig.garage->CarId, 6);
    EXPECT_EQ(rig.prefs().GetInt(keys::CarId), 6);
    for (int id = 0; id < 15; ++id)
        EXPECT_EQ(rig.Car(id).activeSelf(), id == 6) << id;
    EXPECT_EQ(rig.Text("SelectedCar").text, "Model6");
}

TEST(GarageStart, AStoredCarIdOutOfRangeReadsAsCarZero) {
    // Car ids run from 0 to 14, so -1 and 15 are the nearest values outside on either side. The
    // profile itself must be put right as well as the car on view.
    for (int stored : {-1, 15, 1000}) {
        GarageRig rig;
        rig.prefs().SetInt(keys::CurrentCarSelected, stored);
        rig.Start();
        EXPECT_EQ(rig.garage->CarId, 0) << stored;
        EXPECT_EQ(rig.prefs().GetInt(keys::CarId), 0) << stored;
        EXPECT_EQ(rig.prefs().GetInt(keys::CurrentCarSelected), 0) << stored;
    }
}

TEST(CarChange, StepButtonsStopAtTheFirstAndLastCar) {
    // Press 0 asks for the next car and 1 for the previous one. The two flags are the step buttons
    // expected to be visible afterwards.
    struct Case {
        int from, press, to;
        bool next, prev;
    } cases[] = {
        {0, 0, 1, true, true},    // next from the first car shows the previous button
        {0, 1, 0, true, false},   // previous on car 0 does nothing
        {13, 0, 14, false, true}, // next on car 13 reaches the last car and hides next
        {14, 0, 14, false, true}, // next on car 14 does nothing
        {14, 1, 13, true, true},  {1, 1, 0, true, false},
        {5, 7, 5, true, true}, // values the handler does not list do nothing
    };
    for (const Case& c : cases) {
        GarageRig rig;
        // The starting car is marked as owned and selected so that Start opens on it and the
        // single press begins from there.
        for (int id : {c.from})
            rig.prefs().SetInt(keys::CarBuy(id), 2), rig.prefs().SetInt(keys::SelectCar(id), 2);
        rig.prefs().SetInt(keys::CurrentCarSelected, c.from);
        rig.Start();
        rig.Call("CarChange", c.press);
        SCOPED_TRACE(std::to_string(c.from) + " press " + std::to_string(c.press));
        EXPECT_EQ(rig.garage->CarId, c.to);
        EXPECT_EQ(rig.prefs().GetInt(keys::CarId), c.to);
        EXPECT_EQ(rig.Shown("NextCar"), c.next);
        EXPECT_EQ(rig.Shown("PrevCar"), c.prev);
        EXPECT_TRUE(rig.Car(c.to).activeSelf());
        // Only a real step hides the old car and places the new one. At either end, or for an
        // unknown press, the two ids are equal and the same car must stay visible.
        if (c.to != c.from) {
            EXPECT_FALSE(rig.Car(c.from).activeSelf());
            engine::Vector3 at = rig.Car(c.to).transform().position();
            EXPECT_FLOAT_EQ(at.y, 0.015f);
            EXPECT_EQ(rig.Text("CarModelCurrentTxt").text, "Model" + std::to_string(c.to));
        }
    }
}

TEST(CarBuy, TheBalanceMustCoverThePriceAndBuyingDoesNotSelect) {
    // Car 3 costs 3000, so these are the exact price and one coin less.
    for (int balance : {3000, 2999}) {
        GarageRig rig;
        rig.SetCoins(balance);
        rig.Start();
        rig.Call("CarChange", 0);
        rig.Call("CarChange", 0);
        rig.Call("CarChange", 0); // car 3, price 3000
        ASSERT_TRUE(rig.Shown("BuyButton"));
        EXPECT_EQ(rig.Text("CurrentCarCoin").text, "3000");
        rig.Call("CarBuy", 0);
        bool bought = balance >= 3000;
        SCOPED_TRACE(balance);
        EXPECT_EQ(rig.prefs().GetInt(keys::CarBuy(3)), bought ? 2 : 0);
        EXPECT_EQ(rig.Coins(), bought ? 0 : balance);
        EXPECT_EQ(rig.Shown("BuyButton"), !bought);
        EXPECT_EQ(rig.Shown("SelectCarButton"), bought);
        EXPECT_EQ(rig.AnimValue("ErrorBoxDialog"), bought ? 0 : 2);
        EXPECT_EQ(rig.Text("CoinTxt").text, bought ? "0" : std::to_string(balance));
        // Buying marks the car as owned but leaves car 0 selected; selecting is a separate call,
        // CarBuy with 2.
        EXPECT_EQ(rig.prefs().GetInt(keys::CurrentCarSelected), 0);
        EXPECT_EQ(rig.prefs().GetInt(keys::SelectCar(3)), 3);
        // An owned car is never paid for twice, however the buy is reached.
        rig.SetCoins(5000);
        rig.Call("CarBuy", 0);
        // After the first round the car is owned, so the 5000 coins stay. In the second round the
        // first attempt was refused, so this call is the real purchase and leaves 5000 - 3000 =
        // 2000.
        EXPECT_EQ(rig.Coins(), bought ? 5000 : 2000);
    }
}

TEST(CarBuy, AnOwnedUnselectedCarOffersSelectWithTheSelectedCarShown) {
    GarageRig rig;
    rig.Start();
    rig.Call("CarChange", 0); // car 1 is always owned
    EXPECT_FALSE(rig.Shown("BuyButton"));
    EXPECT_TRUE(rig.Shown("SelectCarButton"));
    EXPECT_FALSE(rig.Shown("ScreenShotbtn"));
    EXPECT_EQ(rig.Text("SelectedCar").text, "Model0");
    EXPECT_EQ(rig.Image("SelectedCarlogo").sprite, rig.garage->CarsLogo[0]);
    EXPECT_EQ(rig.AnimValue("SportiDefaultAnim"), 3);

    // Argument 2 selects the car on view. The old car's mark must go back to 3 in the same call,
    // so that two cars are never marked as selected.
    rig.Call("CarBuy", 2);
    EXPECT_EQ(rig.prefs().GetInt(keys::CurrentCarSelected), 1);
    EXPECT_EQ(rig.prefs().GetInt(keys::SelectCar(0)), 3);
    EXPECT_EQ(rig.prefs().GetInt(keys::SelectCar(1)), 2);
    EXPECT_FALSE(rig.Shown("SelectCarButton"));
    EXPECT_TRUE(rig.Shown("ScreenShotbtn"));
    EXPECT_EQ(rig.Text("SelectedCar").text, "Model1");
    EXPECT_EQ(rig.AnimValue("SportiDefaultAnim"), 2);

    rig.Call("CarChange", 1); // back on car 0: owned, not selected
    EXPECT_TRUE(rig.Shown("SelectCarButton"));
    EXPECT_EQ(rig.Text("SelectedCar").text, "Model1");
}

TEST(CarInfo, BarsShowTheControllersTorquesAndSteeringAssistance) {
    GarageRig rig;
    // The torque bars are full at 2000: an engine torque of 1000 gives 0.5 and a brake torque of
    // 1500 gives 0.75. The steering value is used as it is.
    rig.Controller(0).maxEngineTorque = 1000;
    rig.Controller(0).brakeTorque = 1500;
    rig.Controller(0).steerHelperAngular = 0.4f;
    rig.Controller(0).steerHelperLinear = 0.9f;
    rig.garage->CarId = 0;
    rig.Call("CarInfo");
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider2").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(rig.Image("BrakePowerSlider").fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(rig.Image("SteerPowerSlider2").fillAmount(), 0.4f);
    // CarInfo also writes to the controller: the linear value of 0.9 is replaced by the angular
    // 0.4, so calling it is more than a display refresh.
    EXPECT_FLOAT_EQ(rig.Controller(0).steerHelperLinear, 0.4f);
    EXPECT_EQ(rig.Text("CarCompanyCurrentTxt").text, "Maker0");
}

TEST(SportiChangeMenuSlide, TabsFollowTheStripWithStrictThresholds) {
    GarageRig rig;
    const engine::Color on = rig.garage->SelectMenuColor, off = rig.garage->DefultMenuColor;
    struct Case {
        // The last two scroll values lie exactly on the thresholds. Neither side includes them, so
        // no tab is chosen and the earlier tint remains.
        float scroll;
        const char* highlighted; // nullptr: the tints stay as they were
    } cases[] = {{0.1f, "PersonalBtn"}, {0.5f, "BodyBtn"},   {0.9f, "UpgradeBtn"},
                 {0.f, "PersonalBtn"},  {1.f, "UpgradeBtn"}, {0.2498686f, nullptr},
                 {0.7498685f, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        // Starting each case from the body tab gives "unchanged" a known meaning: with a null
        // name, BodyBtn must still be the tinted one.
        rig.garage->DownMenuScroll->SetValue(0.5f);
        rig.Call("SportiChangeMenuSlide"); // body highlighted before each case
        rig.garage->DownMenuScroll->SetValue(c.scroll);
        rig.Call("SportiChangeMenuSlide");
        const char* expected = c.highlighted ? c.highlighted : "BodyBtn";
        for (const char* tab : {"PersonalBtn", "BodyBtn", "UpgradeBtn"})
            EXPECT_EQ(rig.Image(tab).color, std::string(tab) == expected ? on : off) << tab;
    }
}

TEST(Wallet, AddcoinAddsAThousandAndShowsIt) {
    GarageRig rig;
    rig.SetCoins(5);
    rig.Start();
    // The thousand is added to the 5 coins already held, and the text must follow at once without
    // another refresh call.
    rig.Call("addcoin");
    EXPECT_EQ(rig.Coins(), 1005);
    EXPECT_EQ(rig.Text("CoinTxt").text, "1005");
}

} // namespace
