// The menu's car container: fifteen car models, each with a vehicle controller and a rig
// record whose lists hold exactly the counts the garage walks.
#include "foundation/CarSportiManager.h"
#include "flow/GameSceneFixture.h"
#include "platform/vehicle/CarController.h"

#include <gtest/gtest.h>

using namespace kestrion;
using testing_support::GameSceneEngine;

namespace {

TEST(CarRigRecord, EveryCarInTheContainerCarriesACompleteRecord) {
    GameSceneEngine e;
    e.Open(1);
    std::vector<engine::GameObject*> containers = e->FindGameObjectsWithTag("Cars");
    ASSERT_TRUE(containers.empty()); // hidden until the garage or a level start shows it
    engine::GameObject* cars = e->Find("/Cars");
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(cars->tag, "Cars");
    ASSERT_EQ(cars->transform().childCount(), 15u);
    for (engine::Transform* child : cars->transform().children()) {
        engine::GameObject& car = child->gameObject();
        auto* record = car.GetComponent<CarSportiManager>();
        ASSERT_NE(record, nullptr) << car.name;
        EXPECT_NE(car.GetComponent<vehicle::CarController>(), nullptr) << car.name;
        for (const auto* rims : {&record->Rim1, &record->Rim7, &record->Rim14})
            EXPECT_EQ(rims->size(), 4u) << car.name;
        EXPECT_EQ(record->FrontWheel.size(), 2u);
        EXPECT_EQ(record->RearWheel.size(), 2u);
        EXPECT_EQ(record->FrontBumpers.size(), 15u);
        EXPECT_EQ(record->RearBumpers.size(), 10u);
        EXPECT_EQ(record->SideSkirt.size(), 10u);
        EXPECT_EQ(record->RoofBox.size(), 11u);
        EXPECT_EQ(record->LightBar.size(), 6u);
        EXPECT_TRUE(record->CarBody && record->CarBodyDefault && record->WindowColor);
        EXPECT_TRUE(record->FrontChar && record->RearNum2 && record->DefaultPelak);
        EXPECT_FALSE(record->SteerAngle.empty());
    }
    // Distinct paint per car model.
    auto body = [&](int i) {
        return cars->transform()
            .GetChild(i)
            ->gameObject()
            .GetComponent<CarSportiManager>()
            ->CarBody;
    };
    EXPECT_NE(body(0)->color(), body(7)->color());
}

} // namespace
