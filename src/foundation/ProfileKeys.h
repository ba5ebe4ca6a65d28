// Every key of the profile store, as named builders. A composed key is its prefix followed by
// the numbers in decimal with no separator: stored profiles depend on exactly this form, so
// Rims(1, 12) and Rims(11, 2) are the same key "Rims112" and share one value.
#pragma once

#include <string>
#include <string_view>

namespace kestrion::keys {

// Turns the name of each profile value, and where needed one or two numbers, into the text the
// preference store keeps it under. Values held once per profile are constants; numbered values are
// functions that hand their own prefix to one of the two Compose overloads. In the two-number keys
// the item, stage or tier comes before the car or level. Nothing here reads or writes the store,
// so the type noted beside a key is a convention that reader and writer must both follow. Numbers
// are not range-checked: -1 simply gives a key that ends in "-1".
inline std::string Compose(std::string_view prefix, int a) {
    return std::string(prefix) + std::to_string(a);
}
// Two non-negative numbers give a unique key as long as the first has one digit, because that
// digit is then the first number and the rest is the second. Body-kit car ids run to 14, so keys
// can meet from item 11 on: item 11 of car 0 and item 1 of car 10 both end in "110".
inline std::string Compose(std::string_view prefix, int a, int b) {
    return std::string(prefix) + std::to_string(a) + std::to_string(b);
}

// Wallet, profile and navigation.
inline constexpr char Coin[] = "Coin";                         // int
inline constexpr char UserName[] = "UserName";                 // string
// The spelling is part of the stored data: a corrected string would no longer find the picture id
// saved under this one.
inline constexpr char ProfImadeId[] = "ProfImadeId";           // int, picture id
inline constexpr char ProfileAlignment[] = "ProfileAlignment"; // int: 0 centre, 1 left, 2 right
// Goes through SetBool and GetBool, so the store holds the integer 1 or 0, and an absent key reads
// false.
inline constexpr char ToMapOnLoad[] = "ToMapOnLoad";           // bool
inline constexpr char FreeeroamNew[] = "FreeeroamNew";         // int, 2 once free roam was entered
inline constexpr char LevelID[] = "LevelID";                   // int
inline constexpr char CarId[] = "CarId";                       // int, car shown in the garage
// Separate from CarId, so looking at car 3 in the garage need not change which car is driven.
inline constexpr char CurrentCarSelected[] = "CurrentCarSelected"; // int, car driven

// Settings.
inline constexpr char Quality[] = "Quality";           // int
inline constexpr char Controller[] = "Controller";     // int
inline constexpr char Sensor[] = "Sensor";             // float
inline constexpr char Vibratee[] = "Vibratee";         // int
inline constexpr char GearSet[] = "GearSet";           // int
inline constexpr char Sfx[] = "Sfx";                   // int
inline constexpr char SFX_Slider[] = "SFX_Slider";     // float
inline constexpr char Sound[] = "Sound";               // int
inline constexpr char Sound_Slider[] = "Sound_Slider"; // float
inline constexpr char Effect[] = "Effect";             // int
inline constexpr char Defer[] = "Defer";               // int, 2 = four-wheel drive

// Levels (id 0..35), all int.
inline std::string Locklevel(int id) {
    return Compose("Locklevel", id);
}
inline std::string Completelevel(int id) {
    return Compose("Completelevel", id);
}
inline std::string LevelStar(int id) {
    return Compose("LevelStar", id);
}
inline std::string BestTime(int id) {
    return Compose("BestTime", id);
}
// The digit belongs to the prefix, and the letters after it keep it apart from the level: level 12
// gives "Time_1nd12".
inline std::string Time_1nd(int id) {
    return Compose("Time_1nd", id);
}
inline std::string Time_2nd(int id) {
    return Compose("Time_2nd", id);
}
inline std::string Time_3nd(int id) {
    return Compose("Time_3nd", id);
}
inline std::string LevelRiward(int id) {
    return Compose("LevelRiward", id);
}
// Tier 1 of level 23 gives "IsLevelRiward123", and so would tier 12 of level 3. Level ids have up
// to two digits, so the keys stay distinct only while tiers have one.
inline std::string IsLevelRiward(int tier, int id) {
    return Compose("IsLevelRiward", tier, id);
}
// The key carries no level number, so checkpoint 2 is the same stored value whichever level is
// being driven.
inline std::string Checkpoint(int index) {
    return Compose("Checkpoint", index);
}
inline std::string LevelVideoRiwarded(int id) {
    return Compose("LevelVideoRiwarded", id);
}

// Free roam.
inline std::string Fuel_Value(int car) {
    return Compose("Fuel_Value", car);
} // float
inline constexpr char NewCollected[] = "NewCollected"; // int

// Garage: cars and performance (int unless noted).
inline std::string CarBuy(int car) {
    return Compose("CarBuy", car);
}
// Holds one value for each car, unlike CurrentCarSelected, which is a single value naming a car.
inline std::string SelectCar(int car) {
    return Compose("SelectCar", car);
}
// Both parameters are ints, so the compiler accepts them swapped: stage 2 of car 5 is
// "EngineUp25", while (5, 2) gives "EngineUp52", which is stage 5 of car 2.
inline std::string EngineUp(int stage, int car) {
    return Compose("EngineUp", stage, car);
}
// Has no stage in its key, so a car has one such value and a later write replaces the earlier one.
// It is a float although the name reads like a flag, whereas EngineUp holds an int for each stage.
inline std::string EngineUpIsBuyed(int car) {
    return Compose("EngineUpIsBuyed", car);
} // float
inline std::string EngineStage(int car) {
    return Compose("EngineStage", car);
}
inline std::string EngineUpIdActivate(int car) {
    return Compose("EngineUpIdActivate", car);
}
inline std::string BrakeUp(int stage, int car) {
    return Compose("BrakeUp", stage, car);
}
inline std::string BrakeUpIsBuyed(int car) {
    return Compose("BrakeUpIsBuyed", car);
} // float
inline std::string BrakeStage(int car) {
    return Compose("BrakeStage", car);
}
inline std::string BrakeUpIdActivate(int car) {
    return Compose("BrakeUpIdActivate", car);
}
inline std::string SteerAngle(int stage, int car) {
    return Compose("SteerAngle", stage, car);
}
inline std::string SteerAngleIsBuyed(int car) {
    return Compose("SteerAngleIsBuyed", car);
} // float
inline std::string SteerStage(int car) {
    return Compose("SteerStage", car);
}
inline std::string SteerAngleIdActivate(int car) {
    return Compose("SteerAngleIdActivate", car);
}

// Garage: wheels, plates, decals and horns (int unless noted).
inline std::string WheelSuspention(int car) {
    return Compose("WheelSuspention", car);
}
// The axle is part of the prefix rather than a number, so the front and rear values of one car
// cannot fall on the same key.
inline std::string FrontWheelSuspention(int car) {
    return Compose("FrontWheelSuspention", car);
} // float
inline std::string RearWheelSuspention(int car) {
    return Compose("RearWheelSuspention", car);
} // float
inline std::string WheelWidth(int car) {
    return Compose("WheelWidth", car);
}
inline std::string FrontWheelWidth(int car) {
    return Compose("FrontWheelWidth", car);
} // float
inline std::string RearWheelWidth(int car) {
    return Compose("RearWheelWidth", car);
} // float
inline std::string Rims(int style, int car) {
    return Compose("Rims", style, car);
}
// Numbered by car alone: it keeps one value per car, where Rims keeps one per style and car.
inline std::string RimsIsBuyed(int car) {
    return Compose("RimsIsBuyed", car);
}
inline std::string CarPelakSystem(int car) {
    return Compose("CarPelakSystem", car);
}
// The prefix ends in a digit that the car number follows directly: car 12 gives "num1_012". It
// still cannot meet a num1_1 key, because the two prefixes differ in their last character.
inline std::string num1_0(int car) {
    return Compose("num1_0", car);
}
inline std::string num1_1(int car) {
    return Compose("num1_1", car);
}
inline std::string CharValue(int car) {
    return Compose("CharValue", car);
} // string
inline std::string num2_0(int car) {
    return Compose("num2_0", car);
}
inline std::string num2_1(int car) {
    return Compose("num2_1", car);
}
inline std::string num2_2(int car) {
    return Compose("num2_2", car);
}
inline std::string City0_0(int car) {
    return Compose("City0_0", car);
}
// Car 0 gives "City0_10" here, while car 10 under City0_0 gives "City0_010"; the extra zero keeps
// them apart.
inline std::string City0_1(int car) {
    return Compose("City0_1", car);
}
inline std::string BodyTexture(int decal, int car) {
    return Compose("BodyTexture", decal, car);
}
inline std::string BodyTextureIsBuyed(int car) {
    return Compose("BodyTextureIsBuyed", car);
}
// Stored as 1 or 0 through the bool accessors, separately from the BodyTexture keys, so changing
// one does not update the other.
inline std::string IsTextured(int car) {
    return Compose("IsTextured", car);
} // bool
inline std::string TireTexture(int tread, int car) {
    return Compose("TireTexture", tread, car);
}
inline std::string TireTextureIsBuyed(int car) {
    return Compose("TireTextureIsBuyed", car);
}
inline std::string FlagTexture(int flag, int car) {
    return Compose("FlagTexture", flag, car);
}
inline std::string FlagTextureIsBuyed(int car) {
    return Compose("FlagTextureIsBuyed", car);
}
inline std::string IsFlag(int car) {
    return Compose("IsFlag", car);
} // bool
inline std::string HornSound(int horn, int car) {
    return Compose("HornSound", horn, car);
}
inline std::string HornSoundIsBuyed(int car) {
    return Compose("HornSoundIsBuyed", car);
}

// Garage: paint. The *Color keys hold colours (the colour accessor); reflections are floats.
inline std::string BodyColorIsBuy(int car) {
    return Compose("BodyColorIsBuy", car);
}
// Holds the Base64 text that EncodeColor makes, not a number. ReadColor tells a car with no stored
// colour from one whose stored colour is (0, 0, 0, 0); GetColor returns the same value for both.
inline std::string BodyLastColor(int car) {
    return Compose("BodyLastColor", car);
}
inline std::string BodyBuyedColor(int car) {
    return Compose("BodyBuyedColor", car);
}
// A plain float, so the colour accessors do not apply to it.
inline std::string CarBodyReflect(int car) {
    return Compose("CarBodyReflect", car);
}
inline std::string RimColorIsBuy(int car) {
    return Compose("RimColorIsBuy", car);
}
inline std::string RimLastColor(int car) {
    return Compose("RimLastColor", car);
}
inline std::string RimBuyedColor(int car) {
    return Compose("RimBuyedColor", car);
}
inline std::string CarRimReflect(int car) {
    return Compose("CarRimReflect", car);
}
inline std::string WindowColorIsBuy(int car) {
    return Compose("WindowColorIsBuy", car);
}
inline std::string WindowLastColor(int car) {
    return Compose("WindowLastColor", car);
}
inline std::string WindowBuyedColor(int car) {
    return Compose("WindowBuyedColor", car);
}
inline std::string CarWindowReflect(int car) {
    return Compose("CarWindowReflect", car);
}
inline constexpr char NissanCabinColor[] = "NissanCabinColor"; // int
// Carries no car number, because only car 10 has the two parts it chooses between: true shows the
// light-bar rig, false the cabin. An absent key reads false, so a new profile starts with the
// cabin.
inline constexpr char NissanIsLight[] = "NissanIsLight";       // bool

// Garage: body kit (int).
inline std::string FrontBumpers(int item, int car) {
    return Compose("FrontBumpers", item, car);
}
inline std::string FrontBumpersIsBuyed(int car) {
    return Compose("FrontBumpersIsBuyed", car);
}
inline std::string RearBumpers(int item, int car) {
    return Compose("RearBumpers", item, car);
}
inline std::string RearBumpersIsBuyed(int car) {
    return Compose("RearBumpersIsBuyed", car);
}
inline std::string SideSkirt(int item, int car) {
    return Compose("SideSkirt", item, car);
}
inline std::string SideSkirtIsBuyed(int car) {
    return Compose("SideSkirtIsBuyed", car);
}
inline std::string RoofBox(int item, int car) {
    return Compose("RoofBox", item, car);
}
inline std::string RoofBoxIsBuyed(int car) {
    return Compose("RoofBoxIsBuyed", car);
}
inline std::string LightBar(int item, int car) {
    return Compose("LightBar", item, car);
}
inline std::string LightBarIsBuyed(int car) {
    return Compose("LightBarIsBuyed", car);
}
inline std::string SpecialItem(int item, int car) {
    return Compose("SpecialItem", item, car);
}
// Has no item number, so writing it for another item of the same car replaces the earlier value,
// while SpecialItem keeps a value for each item.
inline std::string SpecialItemIsBuyed(int car) {
    return Compose("SpecialItemIsBuyed", car);
}

// Rewards.
inline constexpr char _timer[] = "_timer";                 // string
inline constexpr char _date[] = "_date";                   // int
inline constexpr char telegramShare[] = "telegramShare";   // int
inline constexpr char instagramShare[] = "instagramShare"; // int
inline constexpr char ShareGame[] = "ShareGame";           // int

} // namespace kestrion::keys
