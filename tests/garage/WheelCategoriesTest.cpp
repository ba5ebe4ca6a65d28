// Suspension, width and rims on the viewed car's wheels, and the per-car keys they share.
#include "garage/GarageRig.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GarageRig;

namespace {

// The first two entries are the front wheels and the last two the rear ones.
std::array<float, 4> Targets(GarageRig& rig, int car) {
    auto wheels = rig.Controller(car).wheels();
    return {wheels[0]->targetPosition, wheels[1]->targetPosition, wheels[2]->targetPosition,
            wheels[3]->targetPosition};
}

TEST(Suspension, ACarWithoutABoughtSettingGetsTheDefaultOnEveryShow) {
    GarageRig rig;
    auto wheels = rig.Controller(1).wheels();
    float spring = wheels[0]->spring, damper = wheels[0]->damper;
    // Moves the wheels away from the default before the start, so that finding 0.53 later shows
    // that the garage set it.
    for (auto* w : wheels)
        w->targetPosition = 0.9f;
    rig.Start();
    rig.Call("CarChange", 0);
    // The wheel target is 1 minus the slider value, so the default slider position of 0.47 gives
    // 0.53.
    for (float t : Targets(rig, 1))
        EXPECT_FLOAT_EQ(t, 0.53f);
    EXPECT_EQ(wheels[0]->spring, spring);
    EXPECT_EQ(wheels[0]->damper, damper);
    EXPECT_FALSE(rig.Shown("SportBuyBtn") && rig.Shown("SportiBuyMenu") &&
                 rig.garage->SportiBuyId == 9); // a refresh is no purchase offer
}

TEST(Suspension, MovingASliderPreviewsAndClosingWithoutBuyingRestores) {
    GarageRig rig;
    rig.Start();
    rig.Call("WheelSuspentionManager", 0);
    // Opening records the slider positions, and closing without a purchase goes back to them.
    EXPECT_FLOAT_EQ(rig.Category<WheelSuspentionCategory>().LastFrontSuspention, 0.47f);
    EXPECT_TRUE(rig.Category<WheelSuspentionCategory>().isLastest);
    rig.Slider("FrontSuspentionSlider").SetValue(0.8f);
    auto t = Targets(rig, 0);
    // The front slider at 0.8 gives 1 - 0.8 = 0.2 on both front wheels, while the rear pair keeps
    // 0.53.
    EXPECT_FLOAT_EQ(t[0], 0.2f);
    EXPECT_FLOAT_EQ(t[1], 0.2f);
    EXPECT_FLOAT_EQ(t[2], 0.53f);
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "250");
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    rig.Call("WheelSuspentionManager", 1);
    for (float v : Targets(rig, 0))
        EXPECT_FLOAT_EQ(v, 0.53f);
    EXPECT_FALSE(rig.Category<WheelSuspentionCategory>().isLastest);
    EXPECT_EQ(rig.AnimValue("SuspetionMenuAnim"), 3);
}

TEST(Suspension, WhileOpenAnotherCarGetsTheSettingsRecordedAtOpening) {
    GarageRig rig;
    rig.Start();
    rig.Call("WheelSuspentionManager", 0);
    // If this preview were carried over, the rear wheels of car 1 would stand at 1 - 0.1 = 0.9.
    rig.Slider("RearSuspentionSlider").SetValue(0.1f);
    rig.Call("CarChange", 0);
    for (float v : Targets(rig, 1))
        EXPECT_FLOAT_EQ(v, 0.53f);
}

TEST(Suspension, BuyingStoresBothSlidersAndCloses) {
    GarageRig rig;
    // Exactly the price, so the purchase must also succeed when it takes the last coin.
    rig.SetCoins(250);
    rig.Start();
    rig.Call("WheelSuspentionManager", 0);
    rig.Slider("FrontSuspentionSlider").SetValue(0.8f);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::WheelSuspention(0)), 3);
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::FrontWheelSuspention(0)), 0.8f);
    // The rear slider was not moved, but its value is stored as well, since one purchase covers
    // both axles.
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::RearWheelSuspention(0)), 0.47f);
    EXPECT_EQ(rig.AnimValue("SuspetionMenuAnim"), 3);
    // Leaving car 0 and returning sets its wheels again from the stored values.
    rig.Call("CarChange", 0);
    rig.Call("CarChange", 1);
    auto t = Targets(rig, 0);
    EXPECT_FLOAT_EQ(t[0], 0.2f);
    EXPECT_FLOAT_EQ(t[3], 0.53f);
}

TEST(Width, SlidersScaleTheWheelsAndClampWhatIsRecorded) {
    GarageRig rig;
    rig.SetCoins(1000);
    rig.Start();
    auto& front = rig.Record(0).FrontWheel;
    // Never opened: the recorded 0 is clamped to the slider's minimum.
    EXPECT_FLOAT_EQ(rig.Slider("FrontwidthSlider").value(), 1.f);
    EXPECT_FLOAT_EQ(front[1]->transform().localScale().x, 1.f);
    rig.Call("WheelWidthManager", 0);
    rig.Slider("FrontwidthSlider").SetValue(1.3f);
    EXPECT_FLOAT_EQ(front[0]->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(front[1]->transform().localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(rig.Record(0).RearWheel[0]->transform().localScale().x, 1.f);
    // A value of 9 lies beyond the slider's range and ends at its maximum of 1.5. The same 1.5 is
    // stored by the purchase below.
    rig.Slider("RearwidthSlider").SetValue(9.f);
    EXPECT_FLOAT_EQ(rig.Record(0).RearWheel[1]->transform().localScale().x, 1.5f);
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.prefs().GetInt(keys::WheelWidth(0)), 3);
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::FrontWheelWidth(0)), 1.3f);
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::RearWheelWidth(0)), 1.5f);
    EXPECT_EQ(rig.Coins(), 700);
}

TEST(Rims, RimCheckShowsOneStyleOnAllFourWheels) {
    GarageRig rig;
    rig.Start();
    auto& r = rig.Record(0);
    rig.Call("RimCheck", 13);
    // The handler counts styles from 0 and the record's names from 1, so style 13 is Rim14.
    for (int wheel = 0; wheel < 4; ++wheel) {
        EXPECT_TRUE(r.Rim14[wheel]->activeSelf());
        EXPECT_FALSE(r.Rim1[wheel]->activeSelf());
    }
    // The valid styles run from 0 to 13. Numbers just outside on either side are ignored and the
    // wheels keep the style they have.
    for (int outside : {14, -1}) {
        rig.Call("RimCheck", outside);
        EXPECT_TRUE(r.Rim14[2]->activeSelf()) << outside;
    }
}

TEST(Rims, StyleZeroIsFreeAndAChosenBoughtStyleIsFittedAtOnce) {
    GarageRig rig;
    rig.SetCoins(300);
    rig.Start();
    EXPECT_TRUE(rig.Record(0).Rim1[0]->activeSelf()); // no stored style shows style 0
    rig.Call("RimsManager", 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::Rims(0, 0)), 3);
    EXPECT_FALSE(rig.Shown("RimsLock0"));
    EXPECT_TRUE(rig.Shown("RimsLock3"));
    rig.Call("Rims", 3);
    EXPECT_TRUE(rig.Record(0).Rim4[0]->activeSelf());
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPrice").text, "300");
    rig.Call("SportiBuySystem");
    EXPECT_EQ(rig.Coins(), 0);
    // RimsIsBuyed holds the number of the fitted style, here style 3, while the 3 under Rims(0, 0)
    // above is the mark of a bought item.
    EXPECT_EQ(rig.prefs().GetInt(keys::RimsIsBuyed(0)), 3);
    EXPECT_FALSE(rig.Shown("RimsLock3"));
    // No coins are left at this point, so the change back to style 0 also shows that fitting an
    // owned style costs nothing.
    rig.Call("Rims", 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::RimsIsBuyed(0)), 0);
    rig.Call("Rims", 5); // previewed, not bought: the next refresh takes it off
    rig.Call("RimsManager", 1);
    EXPECT_TRUE(rig.Record(0).Rim1[0]->activeSelf());
    EXPECT_FALSE(rig.Record(0).Rim6[0]->activeSelf());
}

// The key joins the item number and the car number with nothing between them, so 1 with 12 and 11
// with 2 both end in 112. Changing this form would lose touch with rims already stored.
TEST(Rims, ItemOneOfCarTwelveAndItemElevenOfCarTwoShareAKey) {
    GarageRig rig;
    rig.prefs().SetInt(keys::CarBuy(12), 2);
    rig.prefs().SetInt(keys::SelectCar(12), 2);
    rig.prefs().SetInt(keys::CurrentCarSelected, 12);
    // Style 1 costs 100, so the balance of 0 below confirms the purchase before the keys are
    // compared.
    rig.SetCoins(100);
    rig.Start();
    rig.Call("RimsManager", 0);
    rig.Call("Rims", 1);
    rig.Call("SportiBuySystem");
    ASSERT_EQ(rig.Coins(), 0);
    EXPECT_EQ(keys::Rims(1, 12), keys::Rims(11, 2));
    EXPECT_EQ(rig.prefs().GetInt(keys::Rims(11, 2)), 3);
}

} // namespace
