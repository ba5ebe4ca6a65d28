// Engine, brake and steering stages: bought in order, compounding on the controller, previews
// on the second bars, and no purchase however reached that skips or lowers a stage.
#include "garage/GarageRig.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GarageRig;

namespace {

// Gives car 0 round figures, so that the results of each stage can be worked out by hand, and
// enough coins that price matters only where a test lowers them.
struct StagesRig : GarageRig {
    StagesRig() {
        Controller(0).maxEngineTorque = 1000;
        Controller(0).brakeTorque = 1200;
        // Steering stages are plain values picked by stage number, unlike engine and brake stages,
        // which multiply the current torque.
        Record(0).SteerAngle = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
        SetCoins(100000);
        Start();
    }
    // Expects the engine menu to be open already: the first call selects the stage and the second
    // buys what is selected.
    void BuyEngineStage(int id) {
        Call("EngineUp", id);
        Call("SportiBuySystem");
    }
    std::string Price() { return Text("CurrentCarSpotiBuyPrice").text; }
};

TEST(EngineStages, OpeningMarksStageZeroBoughtAndLocksTheRest) {
    StagesRig rig;
    rig.Call("EngineUpManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 16);
    // Stage 0 is what the car comes with. Opening the menu marks it with 3, the same mark a bought
    // item carries, so it shows neither a lock nor a buy button.
    EXPECT_EQ(rig.prefs().GetInt(keys::EngineUp(0, 0)), 3);
    EXPECT_EQ(rig.Text("CurrentCarSpotiBuyPriceName").text, "ﺭﻮﺗﻮﻣ ﺎﻘﺗﺭﺍ");
    EXPECT_EQ(rig.Price(), "0");
    EXPECT_EQ(rig.AnimValue("EngineUpMenuAnim"), 2);
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    EXPECT_FALSE(rig.Shown("EngineUpLock0"));
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(rig.Shown("EngineUpLock" + std::to_string(i))) << i;
    EXPECT_TRUE(rig.Shown("EngineUpActive0"));
    EXPECT_FALSE(rig.Shown("EngineUpActive1"));
    rig.Call("EngineUpManager", 1);
    EXPECT_EQ(rig.AnimValue("EngineUpMenuAnim"), 3);
}

TEST(EngineStages, StagesCompoundInSinglePrecision) {
    StagesRig rig;
    rig.Call("EngineUpManager", 0);
    rig.Call("EngineUp", 1);
    // The second bar previews the stage on a scale of 2000: 1000 raised by 10 percent is 1100, and
    // 1100 / 2000 is 0.55.
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider2").fillAmount(), 0.55f);
    EXPECT_EQ(rig.Price(), "500");
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    rig.Call("SportiBuySystem");
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::EngineUpIsBuyed(0)), 1100);
    EXPECT_FLOAT_EQ(rig.Controller(0).maxEngineTorque, 1100);
    rig.BuyEngineStage(2);
    // Stage 2 adds 20 percent to the torque already reached, 1100 * 1.2 = 1320. Counting from the
    // stock 1000 would give 1200.
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::EngineUpIsBuyed(0)), 1320);
    EXPECT_FLOAT_EQ(rig.Controller(0).maxEngineTorque, 1320);
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider").fillAmount(), 0.66f);
    EXPECT_EQ(rig.prefs().GetInt(keys::EngineStage(0)), 2);
    EXPECT_EQ(rig.prefs().GetInt(keys::EngineUpIdActivate(0)), 2);
    EXPECT_EQ(rig.Coins(), 100000 - 500 - 1000);
    EXPECT_FALSE(rig.Shown("EngineUpLock2"));
    EXPECT_TRUE(rig.Shown("EngineUpActive2"));
    EXPECT_FALSE(rig.Shown("EngineUpActive0"));
    EXPECT_EQ(rig.Price(), "0");
}

// Tries three ways to the purchase of stage 2 while stage 0 is in use: the hidden button, the
// button shown by another category, and mode 4 of the manager.
TEST(EngineStages, AStageCannotBeSkippedOrBoughtTwice) {
    StagesRig rig;
    rig.Call("EngineUpManager", 0);
    rig.Call("EngineUp", 2);
    // The preview counts from the torque in use, so stage 2 seen from stage 0 is 1000 * 1.2 / 2000
    // = 0.6.
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider2").fillAmount(), 0.6f);
    EXPECT_EQ(rig.Price(), "1000");
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    // A slider of another category shows the shared button; it still buys nothing here.
    rig.Call("FrontWheelSuspention");
    ASSERT_TRUE(rig.Shown("SportBuyBtn"));
    rig.Call("SportiBuySystem");
    rig.Call("EngineUpManager", 4);
    EXPECT_EQ(rig.Coins(), 100000);
    EXPECT_EQ(rig.prefs().GetInt(keys::EngineStage(0)), 0);
    EXPECT_FALSE(rig.prefs().HasKey(keys::EngineUpIsBuyed(0)));

    rig.BuyEngineStage(1);
    // Mode 4 is a purchase too. Were it accepted, stage 1 would be charged again and the torque
    // raised from 1100 to 1210.
    rig.Call("EngineUpManager", 4); // the stage in use again
    EXPECT_EQ(rig.Coins(), 100000 - 500);
    EXPECT_FLOAT_EQ(rig.Controller(0).maxEngineTorque, 1100);
}

TEST(EngineStages, TappingTheStageInUseOrALowerOneChangesNothing) {
    StagesRig rig;
    rig.Call("EngineUpManager", 0);
    rig.BuyEngineStage(1);
    // Leaves stage 3 selected with its own price and preview, so that a tap on stage 1 or 0 has
    // something it could wrongly replace.
    rig.Call("EngineUp", 3);
    std::string price = rig.Price();
    float preview = rig.Image("EnginePowerSlider2").fillAmount();
    for (int id : {1, 0}) {
        rig.Call("EngineUp", id);
        EXPECT_EQ(rig.Price(), price) << id;
        EXPECT_EQ(rig.Category<EngineUpCategory>().highlighted, 3) << id;
        EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider2").fillAmount(), preview) << id;
    }
}

TEST(EngineStages, TooFewCoinsShowTheNoticeAndChangeNothing) {
    StagesRig rig;
    // One coin less than the 500 that stage 1 costs.
    rig.SetCoins(499);
    rig.Call("EngineUpManager", 0);
    rig.BuyEngineStage(1);
    EXPECT_EQ(rig.Coins(), 499);
    EXPECT_EQ(rig.AnimValue("ErrorBoxDialog"), 2);
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, "!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ");
    EXPECT_FLOAT_EQ(rig.Controller(0).maxEngineTorque, 1000);
    rig.Call("EngineUpManager", 3);
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, "!ﺪﺷﺎﺒﯿﻣ ﻞﻔﻗ ﺮﻈﻧ ﺩﺭﻮﻣ ﻢﺘﯾﺁ");
}

TEST(BrakeStages, StageOneRaisesTheBrakeTorqueByTheEnginePercentage) {
    StagesRig rig;
    rig.Call("BrakeUpManager", 0);
    EXPECT_EQ(rig.garage->SportiBuyId, 17);
    rig.Call("BrakeUp", 1);
    // Stage 1 adds 10 percent here as well: 1200 * 1.1 = 1320, shown on the same scale of 2000.
    EXPECT_FLOAT_EQ(rig.Image("BrakePowerSlider2").fillAmount(), 1320.f / 2000);
    rig.Call("SportiBuySystem");
    EXPECT_FLOAT_EQ(rig.Controller(0).brakeTorque, 1320);
    EXPECT_FLOAT_EQ(rig.prefs().GetFloat(keys::BrakeUpIsBuyed(0)), 1320);
    EXPECT_EQ(rig.prefs().GetInt(keys::BrakeStage(0)), 1);
    EXPECT_FLOAT_EQ(rig.Controller(0).maxEngineTorque, 1000);
}

TEST(SteeringStages, BoughtStagesCanBeChosenAgainWithoutLoweringTheNextOne) {
    StagesRig rig;
    rig.Call("SteerAngleManager", 0);
    for (int id : {1, 2}) {
        rig.Call("SteerAngle", id);
        rig.Call("SportiBuySystem");
    }
    // Stage 2 picks the third value, 0.5, and both steering helpers receive it.
    EXPECT_FLOAT_EQ(rig.Controller(0).steerHelperAngular, 0.5f);
    EXPECT_FLOAT_EQ(rig.Controller(0).steerHelperLinear, 0.5f);
    // A bought stage is fitted by the tap alone. SteerStage keeps the highest stage bought, 2,
    // while SteerAngleIdActivate holds the one in use, 0.
    rig.Call("SteerAngle", 0);
    EXPECT_FLOAT_EQ(rig.Controller(0).steerHelperAngular, 0.3f);
    EXPECT_FLOAT_EQ(rig.Controller(0).steerHelperLinear, 0.3f);
    EXPECT_EQ(rig.prefs().GetInt(keys::SteerAngleIdActivate(0)), 0);
    EXPECT_EQ(rig.prefs().GetInt(keys::SteerStage(0)), 2);
    EXPECT_EQ(rig.Price(), "0");
    EXPECT_FALSE(rig.Shown("SportBuyBtn"));
    rig.Call("SportiBuySystem"); // stage 0 again would lower the stage: nothing happens
    EXPECT_EQ(rig.prefs().GetInt(keys::SteerStage(0)), 2);
    rig.Call("SteerAngle", 3);
    // Stage 3 follows the highest bought stage and not the stage in use, so it can be bought
    // although stage 0 is fitted.
    EXPECT_TRUE(rig.Shown("SportBuyBtn"));
    EXPECT_FLOAT_EQ(rig.Image("SteerPowerSlider2").fillAmount(), 0.6f);
}

TEST(StoredStages, ValuesAreReappliedOnEveryShowAndBadStagesReadAsZero) {
    StagesRig rig;
    // An odd figure, so the check further down can tell the stored torque from one worked out from
    // the stage number.
    rig.prefs().SetFloat(keys::EngineUpIsBuyed(2), 1777);
    rig.prefs().SetInt(keys::EngineUpIdActivate(2), 99);
    rig.prefs().SetInt(keys::EngineStage(2), -4);
    // Two steps bring car 2 into view, and showing it is what puts the stored torque on its
    // controller.
    rig.Call("CarChange", 0);
    rig.Call("CarChange", 0);
    EXPECT_FLOAT_EQ(rig.Controller(2).maxEngineTorque, 1777);
    EXPECT_TRUE(rig.Shown("EngineUpActive0"));
    rig.Call("EngineUpManager", 0);
    rig.Call("EngineUp", 1);
    EXPECT_TRUE(rig.Shown("SportBuyBtn")); // out-of-range stage 99 and -4 read as stage 0
}

// The counterpart of the test above: a missing key must not be read as a torque of 0 and written
// to the controller.
TEST(StoredStages, ACarWithoutStoredValuesKeepsItsSceneValues) {
    StagesRig rig;
    float torque = rig.Controller(4).maxEngineTorque;
    for (int i = 0; i < 4; ++i)
        rig.Call("CarChange", 0);
    EXPECT_FLOAT_EQ(rig.Controller(4).maxEngineTorque, torque);
    EXPECT_FLOAT_EQ(rig.Image("EnginePowerSlider").fillAmount(), torque / 2000);
}

} // namespace
