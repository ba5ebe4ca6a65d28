// The paint shop through the garage as a player uses it: factory looks, previews that are put
// back, purchases and their price, the free reset, the decal on the body, the reflection
// sliders, stored colours coming back, and the cabin of car 10.
#include "garage/PaintRig.h"

#include "foundation/ProfileValues.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using engine::Color;
using testing_support::ExpectColor;
using testing_support::PaintRig;

namespace {

// A factory colour on the car: the picker hands colours back through its own hue stops, which
// moves a hue between red and green by up to a few hundredths, and always with alpha 1.
void ExpectFactory(Color factory, Color shown, const std::string& what) {
    ExpectColor({factory.r, factory.g, factory.b, 1}, shown, what, 0.03f);
}

// Car 0 gets stored reflections but no stored colours and car 1 gets neither, so one run covers
// both a stored value and the fallback of 0.5.
TEST(PaintShop, ANeverPaintedCarShowsTheFactoryLookAndTheReflectionFallback) {
    PaintRig rig;
    rig.prefs().SetFloat(keys::CarBodyReflect(0), 0.8f);
    rig.prefs().SetFloat(keys::CarRimReflect(0), 0.2f);
    rig.Start();
    for (int car : {0, 1}) {
        // CarChange with 0 steps to the next car and with 1 to the previous one, so the second
        // round looks at car 1.
        if (car == 1) rig.Call("CarChange", 0);
        ExpectFactory(rig.Record(car).CarBodyDefault->GetColor("_BaseColor"), rig.BodyColor(car),
                      "factory body of car " + std::to_string(car));
        ExpectFactory(rig.Record(car).RimColorDefault->GetColor("_BaseColor"),
                      rig.Record(car).RimColor->GetColor("_BaseColor"), "factory rims");
        // The tint's own alpha gives way to the picker's 1.
        Color tint = PaintRig::kFactoryTint;
        ExpectColor({tint.r, tint.g, tint.b, 1},
                    rig.Record(car).WindowColor->GetColor("_DiffuseColor"), "factory tint");
        // The window reflection lives in the alpha of _BaseColor, apart from the tint in
        // _DiffuseColor. Neither car has a window value stored here, so both show 0.5.
        EXPECT_FLOAT_EQ(0.5f, rig.Record(car).WindowColor->GetColor("_BaseColor").a);
    }
    // Car 1 has nothing stored: the garage's start fallback.
    EXPECT_FLOAT_EQ(0.5f, rig.BodyReflection(1));
    // Looking at a car does not change its paint state. It stays 0 until the body menu is opened
    // on that car, which makes it 2, or a colour is bought, which makes it 3.
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyColorIsBuy(1)), 0);

    // Opening the menus on car 0 takes its reflections as the fallback for the next car seen.
    rig.Call("CarChange", 1);
    EXPECT_FLOAT_EQ(0.8f, rig.BodyReflection(0));
    // Each menu is opened with 0 and closed with 1 before the step to car 1, so what car 1 shows
    // next comes from the remembered reflections and not from a menu still open.
    rig.Call("CarBodyColorManager", 0);
    rig.Call("CarBodyColorManager", 1);
    rig.Call("CarRimColorManager", 0);
    rig.Call("CarRimColorManager", 1);
    rig.Call("CarChange", 0);
    // Car 1 showed 0.5 on the first visit. The 0.8 and 0.2 it shows now are the values that were
    // stored for car 0.
    EXPECT_FLOAT_EQ(0.8f, rig.BodyReflection(1));
    EXPECT_FLOAT_EQ(0.2f, rig.Record(1).RimColor->GetFloat("_ReflectionColor"));
    // The slider has to follow the fallback too, or it would stand at another value than the one
    // the body shows.
    EXPECT_FLOAT_EQ(0.8f, rig.body.slider->value());
}

// Follows one preview from opening to closing: opening records the current colour, dragging
// changes the material directly, and closing puts the recorded colour back without touching the
// coins.
TEST(PaintShop, OpeningShowsThePriceAndClosingWithoutBuyingPutsTheOldColourBack) {
    PaintRig rig;
    rig.SetCoins(5000);
    rig.Start();
    // Read before the menu opens, because the drags below change this same colour on the car.
    Color before = rig.BodyColor(0);
    rig.Call("CarBodyColorManager", 0);
    // The id tells which menu the shared price and buy button belong to: 0 for the body here, 6
    // for the windows, 16 for engine stages and 17 for brake stages.
    EXPECT_EQ(rig.garage->SportiBuyId, 0);
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "1500");
    // Persian labels are held as joined letter shapes in display order, last letter first. The
    // same words typed in normal reading order would not compare equal.
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPriceName").text, "ﻪﻧﺪﺑ ﮓﻧﺭ");
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    EXPECT_FALSE(rig.Shown("SportiSelectBtn"));
    // In these menu animators 2 stands for open and 3 for closed.
    EXPECT_EQ(rig.AnimValue("ColorMenuAnim"), 2);

    // Positions on the hue bar count sixths of the colour circle: 0 is red, 2 is green and 4 is
    // blue.
    rig.DragOnHueBar(*rig.body.CCPScript, 4); // blue
    // The corner at 1, 1 is full saturation and brightness. The hue alone would keep the shade of
    // the old colour, so both drags are needed to reach pure blue.
    rig.DragOnSquare(*rig.body.CCPScript, 1, 1);
    ExpectColor({0, 0, 1, 1}, rig.BodyColor(0), "the drag shows on the car at once");
    rig.body.slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(0.9f, rig.BodyReflection(0));

    rig.Call("CarBodyColorManager", 1);
    // Back as the picker converts it again.
    ExpectColor(before, rig.BodyColor(0), "closed without buying", 0.01f);
    // Nothing is stored for this car, so the previewed 0.9 gives way to the start fallback. The
    // missing key below shows that the slider did not write its value.
    EXPECT_FLOAT_EQ(0.5f, rig.BodyReflection(0));
    EXPECT_FALSE(rig.prefs().HasKey(keys::CarBodyReflect(0)));
    // State 2 means that a last colour is recorded but none is bought. It stays after closing, so
    // later visits read the colour from BodyLastColor.
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyColorIsBuy(0)), 2);
    ExpectColor(before, GetColor(*rig.e, keys::BodyLastColor(0)), "last colour");
    EXPECT_EQ(rig.Coins(), 5000);
    EXPECT_EQ(rig.AnimValue("ColorMenuAnim"), 3);
}

// The coins go from two prices to one and then to zero. The second purchase is therefore made with
// exactly the price in hand, and it is charged although the colour is already owned.
TEST(PaintShop, EveryPurchaseCostsTheFullPriceAndTheLastCoinCounts) {
    PaintRig rig;
    rig.SetCoins(2 * PaintRig::kBodyPrice);
    rig.Start();
    Color bought;
    for (int purchase = 1; purchase <= 2; ++purchase) {
        rig.Call("CarBodyColorManager", 0);
        rig.DragOnSquare(*rig.body.CCPScript, 0.5f, 0.5f); // the same colour both times
        rig.body.slider->SetValue(0.3f);
        // Taken while the preview is still on the car, since the purchase closes the menu and what
        // is stored must match what the player saw.
        bought = rig.BodyColor(0);
        rig.Call("SportiBuySystem");
        EXPECT_EQ(rig.Coins(), (2 - purchase) * PaintRig::kBodyPrice);
        EXPECT_EQ(rig.AnimValue("ColorMenuAnim"), 3) << "a purchase closes the menu";
    }
    // State 3 makes BodyBuyedColor the source of the colour in place of BodyLastColor.
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyColorIsBuy(0)), 3);
    ExpectColor(bought, GetColor(*rig.e, keys::BodyBuyedColor(0)), "the previewed colour is kept");
    EXPECT_FLOAT_EQ(0.3f, rig.prefs().GetFloat(keys::CarBodyReflect(0)));

    // One coin short: the notice, and the preview stays on the car in the open menu.
    rig.SetCoins(PaintRig::kRimPrice - 1);
    rig.Call("CarRimColorManager", 0);
    rig.DragOnSquare(*rig.rim.RimCCPScript, 1, 1);
    Color preview = rig.Record(0).RimColor->GetColor("_BaseColor");
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), PaintRig::kRimPrice - 1);
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, "!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ");
    EXPECT_EQ(rig.AnimValue("RimColorMenuAnim"), 2);
    ExpectColor(preview, rig.Record(0).RimColor->GetColor("_BaseColor"), "preview kept");
    // Opening the rim menu had already set state 2. The refused purchase must not raise it to 3,
    // or the car would look for a bought rim colour that was not stored.
    EXPECT_EQ(rig.prefs().GetInt(keys::RimColorIsBuy(0)), 2);

    // Stepping away and back shows what was bought, and the factory reset is free.
    rig.Call("CarRimColorManager", 1);
    // Going to car 1 and back makes the garage build the look of car 0 again from the stored
    // values, so a colour that was merely left on the material would not be enough.
    rig.Call("CarChange", 0);
    rig.Call("CarChange", 1);
    ExpectColor(bought, rig.BodyColor(0), "bought colour after a car change", 0.01f);
    EXPECT_FLOAT_EQ(0.3f, rig.BodyReflection(0));
    rig.Call("CarBodyColorManager", 0);
    // Mode 3 is the factory reset. It closes the menu itself, so no call with mode 1 follows.
    rig.Call("CarBodyColorManager", 3);
    ExpectFactory(rig.Record(0).CarBodyDefault->GetColor("_BaseColor"), rig.BodyColor(0),
                  "factory colour after the reset");
    // The reset also replaces the bought reflection of 0.3 by 0.5 in the stored values, not just
    // on the car.
    EXPECT_FLOAT_EQ(0.5f, rig.prefs().GetFloat(keys::CarBodyReflect(0)));
    EXPECT_EQ(rig.Coins(), PaintRig::kRimPrice - 1);
    EXPECT_EQ(rig.AnimValue("ColorMenuAnim"), 3);
}

// A decal and the paint are two different materials, so the checks compare which material object
// the body wears and not its colour.
TEST(PaintShop, TheBodyMenuShowsThePaintOverADecalAndBuyingOrResettingTakesItOff) {
    PaintRig rig;
    rig.SetCoins(10000);
    // Car 13 is prepared here together with car 0, before the start, although it is not looked at
    // until the grille check at the end.
    for (int car : {0, 13}) {
        SetBool(*rig.e, keys::IsTextured(car), true);
        rig.prefs().SetInt(keys::BodyTextureIsBuyed(car), 7); // no such decal: decal 0
    }
    rig.Start();
    EXPECT_EQ(rig.OnBody(0), rig.decal.get());
    // BodyColorIsColor goes with the material: false while the decal is on the body, true while
    // the paint is.
    EXPECT_FALSE(rig.garage->BodyColorIsColor);

    rig.Call("CarBodyColorManager", 0);
    EXPECT_EQ(rig.OnBody(0), rig.Record(0).CarBody.get());
    EXPECT_TRUE(rig.garage->BodyColorIsColor);
    rig.Call("CarBodyColorManager", 1);
    EXPECT_EQ(rig.OnBody(0), rig.decal.get()) << "closing shows the decal again";

    // Mode 4 buys the previewed colour and mode 3 resets to the factory one. Both end with the
    // decal switched off in the stored values as well as on the car.
    for (int mode : {4, 3}) {
        // The round before has cleared this flag, so without setting it again the second mode
        // would start on a car with no decal and prove nothing.
        SetBool(*rig.e, keys::IsTextured(0), true);
        rig.Call("CarBodyColorManager", 0);
        rig.Call("CarBodyColorManager", mode);
        EXPECT_FALSE(GetBool(*rig.e, keys::IsTextured(0))) << "mode " << mode;
        EXPECT_EQ(rig.OnBody(0), rig.Record(0).CarBody.get()) << "mode " << mode;
        EXPECT_TRUE(rig.garage->BodyColorIsColor);
    }

    // The grille of car 13 carries whatever its body shows.
    rig.prefs().SetInt(keys::CarId, 13);
    // The garage is moved to car 13 by setting its number in the stored values and in the field,
    // then refreshing, which saves thirteen steps through the cars.
    rig.garage->CarId = 13;
    rig.garage->RefreshAllCategories();
    EXPECT_EQ(rig.OnSpecialItem(4), rig.decal.get());
    rig.Call("CarBodyColorManager", 0);
    EXPECT_EQ(rig.OnSpecialItem(4), rig.Record(13).CarBody.get());
}

TEST(PaintShop, TheWindowSliderStoresAtOnceTheBodyAndRimSlidersOnlyWithAPurchase) {
    PaintRig rig;
    rig.Start();
    rig.Call("WindowColorManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 6);
    rig.window.slider->SetValue(0.9f);
    // No purchase was made, yet the value is already stored. This is why closing the menu below
    // leaves 0.9 on the glass.
    EXPECT_FLOAT_EQ(0.9f, rig.prefs().GetFloat(keys::CarWindowReflect(0)));
    EXPECT_FLOAT_EQ(0.9f, rig.Record(0).WindowColor->GetColor("_BaseColor").a);
    rig.Call("WindowColorManager", 1);
    EXPECT_FLOAT_EQ(0.9f, rig.Record(0).WindowColor->GetColor("_BaseColor").a);

    rig.Call("CarRimColorManager", 0);
    rig.rim.slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(0.1f, rig.Record(0).RimColor->GetFloat("_ReflectionColor"));
    rig.Call("CarRimColorManager", 1);
    // The rim slider is a preview like the body's: 0.1 goes back to the fallback of 0.5 and no key
    // is left behind.
    EXPECT_FLOAT_EQ(0.5f, rig.Record(0).RimColor->GetFloat("_ReflectionColor"));
    EXPECT_FALSE(rig.prefs().HasKey(keys::CarRimReflect(0)));

    // Car 1 shows its own window reflection though the slider already stands on 0.9.
    rig.prefs().SetFloat(keys::CarWindowReflect(1), 0.9f);
    rig.Call("CarChange", 0);
    EXPECT_FLOAT_EQ(0.9f, rig.Record(1).WindowColor->GetColor("_BaseColor").a);
}

TEST(PaintShop, StoredColoursComeBackAsThePickerConvertsThemAndUnreadableOnesAsFactory) {
    // The state picks the key to read: 2 the last colour, 3 the bought one. Pure yellow comes back
    // as 235/255 green and 4/255 blue because the picker answers with its own yellow stop, and a
    // stored alpha of 0.3 comes back as 1.
    struct Case {
        const char* name;
        int state;
        std::string stored; // the text under the state's colour key; empty: no key
        bool factory;
        // Read just for cases whose factory flag is false, so the others leave it empty.
        Color shown;
    } cases[] = {
        {"bought pure yellow",
         3,
         EncodeColor({1, 1, 0, 1}),
         false,
         {1, 0.92156863f, 0.015686275f, 1}},
        {"last colour with a low alpha",
         2,
         EncodeColor({0.2f, 0.4f, 0.6f, 0.3f}),
         false,
         {0.2f, 0.4f, 0.6f, 1}},
        {"bought colour that is not Base64", 3, "not a colour", true, {}},
        {"bought colour of three floats", 3, "AAAAgD8AAAAAAAAAAA==", true, {}},
        {"last colour missing", 2, "", true, {}},
        {"unknown state", 5, EncodeColor({0, 1, 0, 1}), true, {}},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps the stored colour and the log lines of one case out of the
        // next.
        PaintRig rig;
        rig.prefs().SetInt(keys::BodyColorIsBuy(0), c.state);
        // The unknown state 5 puts a readable green under the bought key. The factory colour must
        // then come from the state itself and not from a failed read.
        std::string key = c.state == 2 ? keys::BodyLastColor(0) : keys::BodyBuyedColor(0);
        if (!c.stored.empty()) rig.prefs().SetString(key, c.stored);
        rig.Start();
        Color shown = rig.BodyColor(0);
        if (c.factory)
            ExpectFactory(rig.Record(0).CarBodyDefault->GetColor("_BaseColor"), shown, c.name);
        else
            ExpectColor(c.shown, shown, c.name);
        const auto& log = rig.e->log().lines();
        bool logged = std::find(log.begin(), log.end(),
                                key + " holds no colour: the factory colour is shown") != log.end();
        // A log line is expected when state 2 or 3 finds no usable colour. State 5 shows the
        // factory colour without one.
        EXPECT_EQ(logged, c.factory && c.state != 5) << c.name;
        // Opening keeps the colour as shown, converted.
        rig.Call("CarBodyColorManager", 0);
        ExpectColor(shown, GetColor(*rig.e, keys::BodyLastColor(0)), c.name);
    }
}

TEST(PaintShop, TheCabinOfCar10IsBlackOrFollowsTheBody) {
    PaintRig rig;
    rig.SetCoins(10000);
    rig.prefs().SetInt(keys::CurrentCarSelected, 10);
    rig.Start();
    // Stops the test at once if the two cabin parts are missing, since later lines read materials
    // through them.
    ASSERT_TRUE(rig.garage->SpecialItemObj[1] && rig.garage->SpecialItemObj[2]);
    // Reads both parts anew at each call, so every check sees the materials worn at that moment.
    auto cabins = [&] { return std::pair{rig.OnSpecialItem(1), rig.OnSpecialItem(2)}; };
    auto black = rig.garage->CabinBlackMaterial.get();
    auto paint = rig.Record(10).CarBody.get();

    // Choice 1 is the black cabin and choice 0 the body colour.
    rig.Call("NissanCabinColorManager", 1);
    EXPECT_EQ(cabins(), std::pair(black, black));
    EXPECT_EQ(rig.prefs().GetInt(keys::NissanCabinColor), 1);
    rig.Call("CarBodyColorManager", 0);
    rig.DragOnSquare(*rig.body.CCPScript, 1, 1);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(cabins(), std::pair(black, black)) << "a new body colour leaves the cabin black";

    rig.Call("NissanCabinColorManager", 0);
    EXPECT_EQ(cabins(), std::pair(paint, paint));
    EXPECT_EQ(rig.prefs().GetInt(keys::NissanCabinColor), 0);
    rig.Call("CarBodyColorManager", 0);
    rig.DragOnHueBar(*rig.body.CCPScript, 2);
    // The cabin wears the same material object as the body, and the picker paints that object, so
    // a drag shows on both without a refresh.
    ExpectColor(rig.BodyColor(10), rig.OnSpecialItem(1)->GetColor("_BaseColor"),
                "the cabin follows the drag");

    // With a decal on, the body-coloured cabin wears the decal too.
    rig.Call("CarBodyColorManager", 1);
    SetBool(*rig.e, keys::IsTextured(10), true);
    rig.garage->RefreshAllCategories();
    EXPECT_EQ(cabins(), std::pair(rig.decal.get(), rig.decal.get()));
    rig.prefs().SetInt(keys::NissanCabinColor, 9);
    rig.Call("NissanCabinColorManager", 2); // no such choice: nothing changes
    EXPECT_EQ(cabins(), std::pair(rig.decal.get(), rig.decal.get()));
}

// Buys red for the body, green for the rims and blue for the windows of car 1. A key or material
// shared between categories would show up as a wrong colour.
TEST(PaintShop, EachCategoryAndCarKeepsItsOwnPaint) {
    PaintRig rig;
    rig.SetCoins(100000);
    rig.prefs().SetInt(keys::CurrentCarSelected, 1);
    rig.Start();
    struct Buy {
        const char* manager;
        HsvColorPicker* picker;
        float hue;
    } buys[] = {{"CarBodyColorManager", rig.body.CCPScript.get(), 0},
                {"CarRimColorManager", rig.rim.RimCCPScript.get(), 2},
                {"WindowColorManager", rig.window.WindowCCPScript.get(), 4}};
    for (const Buy& b : buys) {
        rig.Call(b.manager, 0);
        rig.DragOnHueBar(*b.picker, b.hue);
        rig.DragOnSquare(*b.picker, 1, 1);
        rig.Call("SportiBuySystem");
    }
    // Car 11's keys end in the same digit as car 1's.
    for (int step = 0; step < 10; ++step)
        rig.Call("CarChange", 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyColorIsBuy(11)), 0);
    ExpectFactory(rig.Record(11).CarBodyDefault->GetColor("_BaseColor"), rig.BodyColor(11),
                  "car 11 untouched");
    for (int step = 0; step < 10; ++step)
        rig.Call("CarChange", 1);
    ExpectColor({1, 0, 0, 1}, rig.BodyColor(1), "body");
    ExpectColor({0, 1, 0, 1}, rig.Record(1).RimColor->GetColor("_BaseColor"), "rims");
    ExpectColor({0, 0, 1, 1}, rig.Record(1).WindowColor->GetColor("_DiffuseColor"), "windows");
    EXPECT_EQ(rig.Coins(),
              100000 - PaintRig::kBodyPrice - PaintRig::kRimPrice - PaintRig::kWindowPrice);
}

// The open menu has to move its target along with the car: the picker, the purchase and the stored
// keys must all mean car 1 after the step.
TEST(PaintShop, SteppingToAnotherCarWithTheMenuOpenPaintsThatCar) {
    PaintRig rig;
    rig.SetCoins(5000);
    rig.Start();
    rig.Call("CarBodyColorManager", 0);
    Color first = rig.BodyColor(0);
    rig.Call("CarChange", 0);
    EXPECT_EQ(rig.AnimValue("ColorMenuAnim"), 2) << "the menu stays open";
    // The picker holds the material it paints, so it must be handed the new car's, or the drags
    // below would still colour car 0.
    EXPECT_EQ(rig.body.CCPScript->CarMat, rig.Record(1).CarBody);
    rig.DragOnHueBar(*rig.body.CCPScript, 4);
    rig.DragOnSquare(*rig.body.CCPScript, 1, 1);
    rig.Call("SportiBuySystem");
    ExpectColor({0, 0, 1, 1}, GetColor(*rig.e, keys::BodyBuyedColor(1)), "car 1 bought blue");
    ExpectColor(first, rig.BodyColor(0), "car 0 untouched", 0.01f);
    // State 2 comes from opening the menu on car 0. A 3 here would mean that the purchase was
    // booked on the car left behind.
    EXPECT_EQ(rig.prefs().GetInt(keys::BodyColorIsBuy(0)), 2);
    EXPECT_EQ(rig.Coins(), 5000 - PaintRig::kBodyPrice);
}

} // namespace
