// The number plate editor on the real car models: the cursor and its buttons, the keypad that
// matches each slot, buying a plate onto both plates of the car, removing it, editing without
// buying, and stored characters the slots cannot show.
#include "garage/GarageRig.h"
#include "garage/PelakSystemCategory.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kestrion;
using testing_support::GarageRig;

namespace {

const std::vector<std::string> kLetters = {"ﺏ", "ﺝ", "ﺩ", "ﺱ"};
const std::vector<float> kPositions = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 0.9f};
const std::vector<std::string> kFirstTexts = {"9", "8", "ﺩ", "7", "6", "5", "4", "0"};
constexpr engine::Color kHighlight{1, 0.5f, 0, 1};

// A garage whose plate editor has its on-screen plate, cursor, buttons and keypads as plain
// objects under the rig's interface, with keys bound the way the menu binds them.
struct PlateRig : GarageRig {
    PelakSystemCategory& plate = Category<PelakSystemCategory>();

    PlateRig() {
        PelakSystemCategory& p = plate;
        p.PelakTexturePrice = 700;
        p.CurrentPelakBtnColor = kHighlight;
        p.PelakSlidePositions = kPositions;
        p.slotDefaults = kFirstTexts;
        for (int slot = 0; slot < 8; ++slot) {
            auto& text = Add("PelakChar" + std::to_string(slot)).AddComponent<engine::Text>();
            text.text = kFirstTexts[static_cast<size_t>(slot)];
            p.PelakChars.emplace_back(text);
        }
        p.PelakSlider = Add("PelakSlider").AddComponent<engine::Slider>();
        p.PelakNextBtn = Add("PelakNextBtn");
        p.PelakPrewBtn = Add("PelakPrewBtn");
        p.PelakBuyButn = Add("PelakBuyButn");
        p.PelakBuyButn->SetActive(false);
        p.Numbers1_9 = Add("Numbers1_9");
        p.Numbers0_9 = Add("Numbers0_9");
        p.CharNumbers = Add("CharNumbers");
        for (int d = 1; d <= 9; ++d)
            p.Numbers1_9Btn.push_back(Key(*p.Numbers1_9, "Numbers1_9System", d, std::to_string(d)));
        for (int d = 0; d <= 9; ++d)
            p.Numbers0_9Btn.push_back(Key(*p.Numbers0_9, "Numbers1_9System", d, std::to_string(d)));
        for (const std::string& letter : kLetters)
            p.CharNumbersBtn.push_back(Key(*p.CharNumbers, "CharNumbersSystem", letter, letter));
    }

    void Manager(int mode) { Call("PelakSystemManager", mode); }
    void Digit(int d) { Call("Numbers1_9System", d); }
    void Letter(const std::string& letter) { Call("CharNumbersSystem", letter); }
    // Types a whole plate from slot 0 on, moving the cursor with the forward button.
    void Type(const std::string& digits01, const std::string& letter, const std::string& digits345,
              const std::string& city) {
        Manager(0);
        for (char c : digits01 + "L" + digits345 + city) {
            if (c == 'L')
                Letter(letter);
            else
                Digit(c - '0');
            Manager(5);
        }
    }
    std::string OnScreen(int slot) { return plate.PelakChars[static_cast<size_t>(slot)]->text; }
    // The key tinted with the highlight, or -1.
    static int Highlighted(const std::vector<engine::Ref<engine::Button>>& keys) {
        int found = -1;
        for (size_t i = 0; i < keys.size(); ++i) {
            engine::Color c = keys[i]->gameObject().GetComponent<engine::Image>()->color;
            if (c == kHighlight) {
                EXPECT_EQ(found, -1) << "two keys highlighted";
                found = static_cast<int>(i);
            } else {
                EXPECT_EQ(c, engine::Color::White()) << "key " << i;
            }
        }
        return found;
    }
    bool Logged(const std::string& line) {
        const auto& lines = e->log().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
    // What the car shows on one plate: first group, letter, second group, city code.
    static std::vector<std::string> Texts(const engine::Ref<engine::TextMesh>& num,
                                          const engine::Ref<engine::TextMesh>& letter,
                                          const engine::Ref<engine::TextMesh>& num2,
                                          const engine::Ref<engine::TextMesh>& city) {
        return {num->text, letter->text, num2->text, city->text};
    }
    std::vector<std::string> FrontTexts(int car) {
        CarSportiManager& r = Record(car);
        return Texts(r.FrontNum, r.FrontChar, r.FrontNum2, r.FrontCity);
    }
    std::vector<std::string> RearTexts(int car) {
        CarSportiManager& r = Record(car);
        return Texts(r.RearNum, r.RearChar, r.RearNum2, r.RearCity);
    }
    // Custom plates shown and stock plate hidden, or the other way round; never a mix.
    bool ShowsCustomPlate(int car) {
        CarSportiManager& r = Record(car);
        bool custom = r.FrontPelak->activeSelf();
        EXPECT_EQ(custom, r.RearPelak->activeSelf());
        EXPECT_NE(custom, r.DefaultPelak->activeSelf());
        return custom;
    }

private:
    engine::GameObject& Add(const std::string& name) { return ui->CreateChild(name); }
    engine::Ref<engine::Button> Key(engine::GameObject& pad, const char* handler,
                                    engine::Value value, const std::string& label) {
        engine::GameObject& key = pad.CreateChild(label);
        key.AddComponent<engine::Image>();
        auto& button = key.AddComponent<engine::Button>();
        button.onClick.Bind(*garage, handler, value);
        key.CreateChild("Label").AddComponent<engine::Text>().text = label;
        return engine::Ref<engine::Button>(button);
    }
};

TEST(NumberPlate, TheCursorStopsAtBothEndsAndItsButtonsShowWhereItCanMove) {
    PlateRig rig;
    rig.Start();
    rig.Manager(0);
    EXPECT_EQ(rig.plate.PelakSlideId, 0);
    EXPECT_FALSE(rig.Shown("PelakPrewBtn"));
    EXPECT_TRUE(rig.Shown("PelakNextBtn"));
    EXPECT_FALSE(rig.Shown("PelakBuyButn"));
    EXPECT_EQ(rig.AnimValue("PelakMenuAnim"), 2);
    rig.Manager(6); // back on slot 0: only a redraw
    EXPECT_EQ(rig.plate.PelakSlideId, 0);
    EXPECT_FLOAT_EQ(rig.plate.PelakSlider->value(), kPositions[0]);

    for (int slot = 1; slot <= 7; ++slot) {
        rig.Manager(5);
        EXPECT_EQ(rig.plate.PelakSlideId, slot);
        EXPECT_FLOAT_EQ(rig.plate.PelakSlider->value(), kPositions[static_cast<size_t>(slot)]);
        EXPECT_TRUE(rig.Shown("PelakPrewBtn"));
        EXPECT_EQ(rig.Shown("PelakNextBtn"), slot != 7);
    }
    rig.Manager(5); // forward on slot 7: only a redraw
    EXPECT_EQ(rig.plate.PelakSlideId, 7);
    EXPECT_FALSE(rig.Shown("PelakNextBtn"));
    rig.Manager(6);
    EXPECT_EQ(rig.plate.PelakSlideId, 6);
    EXPECT_TRUE(rig.Shown("PelakNextBtn"));

    // Closing puts the cursor back on slot 0; opening again shows it there.
    rig.Manager(1);
    EXPECT_EQ(rig.plate.PelakSlideId, 0);
    EXPECT_EQ(rig.AnimValue("PelakMenuAnim"), 3);
    rig.Manager(0);
    EXPECT_FLOAT_EQ(rig.plate.PelakSlider->value(), kPositions[0]);
}

TEST(NumberPlate, EachSlotShowsItsKeypadWithTheKeyOfItsCharacterHighlighted) {
    PlateRig rig;
    rig.Start();
    rig.Manager(0);
    struct Case {
        int slot;
        const char* keypad;
        int key; // in that keypad
    } cases[] = {
        {0, "Numbers1_9", 8},  // "9": digit k + 1 is key k
        {2, "CharNumbers", 2}, // the letter of the third key
        {5, "Numbers1_9", 4},  // "5"
        {7, "Numbers0_9", 0},  // "0": the only slot that takes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        while (rig.plate.PelakSlideId < c.slot)
            rig.Manager(5);
        for (const char* pad : {"Numbers1_9", "Numbers0_9", "CharNumbers"})
            EXPECT_EQ(rig.Shown(pad), std::string(pad) == c.keypad) << pad;
        const auto& keys = std::string(c.keypad) == "Numbers1_9"   ? rig.plate.Numbers1_9Btn
                           : std::string(c.keypad) == "Numbers0_9" ? rig.plate.Numbers0_9Btn
                                                                   : rig.plate.CharNumbersBtn;
        EXPECT_EQ(PlateRig::Highlighted(keys), c.key);
    }
    EXPECT_EQ(rig.plate.PelakCharId, "ﺩ");
    EXPECT_TRUE(rig.Logged("text id is :2"));

    // Typing moves the highlight with the character; the cursor stays where it is.
    rig.Digit(3);
    EXPECT_EQ(rig.OnScreen(7), "3");
    EXPECT_EQ(rig.plate.PelakSlideId, 7);
    EXPECT_EQ(PlateRig::Highlighted(rig.plate.Numbers0_9Btn), 3);
    rig.Manager(6);
    rig.Manager(6);
    rig.Digit(0); // slot 5 takes 1 to 9 only
    EXPECT_EQ(rig.OnScreen(5), "5");
    while (rig.plate.PelakSlideId > 2)
        rig.Manager(6);
    rig.Letter("ﺱ");
    EXPECT_EQ(rig.plate.PelakCharId, "ﺱ");
    EXPECT_EQ(PlateRig::Highlighted(rig.plate.CharNumbersBtn), 3);
    rig.Digit(4); // no digit in the letter slot
    EXPECT_EQ(rig.OnScreen(2), "ﺱ");
}

TEST(NumberPlate, ABoughtPlateShowsOnBothPlatesAndIsStoredOneDigitPerKey) {
    PlateRig rig;
    rig.SetCoins(700);
    rig.Start();
    EXPECT_FALSE(rig.ShowsCustomPlate(0));
    rig.Type("12", "ﺝ", "345", "67");
    EXPECT_TRUE(rig.Shown("PelakBuyButn"));
    EXPECT_FALSE(rig.ShowsCustomPlate(0)); // typing alone changes no plate on the car
    rig.Manager(4);

    EXPECT_EQ(rig.Coins(), 0);
    EXPECT_EQ(rig.AnimValue("PelakMenuAnim"), 3);
    EXPECT_TRUE(rig.ShowsCustomPlate(0));
    std::vector<std::string> expected{"12", "ﺝ", "345", "67"};
    EXPECT_EQ(rig.FrontTexts(0), expected);
    EXPECT_EQ(rig.RearTexts(0), expected);
    auto& p = rig.prefs();
    EXPECT_EQ(p.GetInt(keys::CarPelakSystem(0)), 2);
    for (auto [key, digit] : {std::pair{keys::num1_0(0), 1},
                              {keys::num1_1(0), 2},
                              {keys::num2_0(0), 3},
                              {keys::num2_1(0), 4},
                              {keys::num2_2(0), 5},
                              {keys::City0_0(0), 6},
                              {keys::City0_1(0), 7}})
        EXPECT_EQ(p.GetInt(key), digit) << key;
    EXPECT_EQ(p.GetString(keys::CharValue(0)), "ﺝ");

    // Another car keeps its stock plate; coming back loads the bought plate onto the slots.
    rig.Manager(0);
    rig.Digit(9);
    rig.Call("CarChange", 0);
    EXPECT_FALSE(rig.ShowsCustomPlate(1));
    rig.Call("CarChange", 1);
    EXPECT_TRUE(rig.ShowsCustomPlate(0));
    EXPECT_EQ(rig.OnScreen(0), "1");
    EXPECT_EQ(rig.FrontTexts(0), expected);

    // Every purchase costs the full price; without it nothing changes.
    rig.Type("99", "ﺏ", "999", "99");
    rig.Manager(4);
    EXPECT_EQ(rig.Coins(), 0);
    EXPECT_EQ(rig.Text("ErrorBoxtext").text, kNotEnoughCoinsGarage);
    EXPECT_TRUE(rig.Shown("PelakBuyButn"));
    EXPECT_EQ(rig.FrontTexts(0), expected);
    EXPECT_EQ(p.GetInt(keys::num1_0(0)), 1);
}

TEST(NumberPlate, RemovingShowsTheStockPlateAtOnceAndBuyingAgainStoresTheScreen) {
    PlateRig rig;
    rig.SetCoins(1400);
    rig.Start();
    rig.Type("12", "ﺝ", "345", "67");
    rig.Manager(4);
    rig.Manager(0);
    rig.Manager(3);
    EXPECT_FALSE(rig.ShowsCustomPlate(0));
    EXPECT_EQ(rig.AnimValue("PelakMenuAnim"), 3);
    EXPECT_EQ(rig.prefs().GetInt(keys::CarPelakSystem(0)), 3);
    EXPECT_EQ(rig.prefs().GetInt(keys::num2_0(0)), 3); // kept, no longer loaded
    rig.Call("CarChange", 0);
    rig.Call("CarChange", 1);
    EXPECT_FALSE(rig.ShowsCustomPlate(0));

    rig.Manager(0);
    rig.Manager(5);
    rig.Digit(8);
    rig.Manager(4);
    EXPECT_EQ(rig.Coins(), 0);
    EXPECT_TRUE(rig.ShowsCustomPlate(0));
    EXPECT_EQ(rig.FrontTexts(0), (std::vector<std::string>{"18", "ﺝ", "345", "67"}));
}

TEST(NumberPlate, EditingWithoutBuyingLeavesTheCarAndKeepsTheEditOnScreen) {
    PlateRig rig;
    rig.SetCoins(5000);
    rig.Start();
    std::vector<std::string> stock = rig.FrontTexts(0);
    rig.Manager(0);
    rig.Digit(3);
    EXPECT_TRUE(rig.Shown("PelakBuyButn"));
    rig.Manager(1);
    EXPECT_FALSE(rig.ShowsCustomPlate(0));
    EXPECT_EQ(rig.FrontTexts(0), stock);
    EXPECT_EQ(rig.Coins(), 5000);
    EXPECT_FALSE(rig.prefs().HasKey(keys::CarPelakSystem(0)));
    // The editor is shared: another car without a plate opens on the same edit.
    rig.Call("CarChange", 0);
    rig.Manager(0);
    EXPECT_EQ(rig.OnScreen(0), "3");
    EXPECT_FALSE(rig.Shown("PelakBuyButn"));
}

TEST(NumberPlate, StoredCharactersASlotCannotShowReadAsItsDefault) {
    PlateRig rig;
    auto& p = rig.prefs();
    p.SetInt(keys::CarPelakSystem(0), 2);
    p.SetInt(keys::num1_0(0), 0); // 1..9 only
    p.SetInt(keys::num1_1(0), 2); // fine
    p.SetString(keys::CharValue(0), "Q");
    p.SetInt(keys::num2_0(0), 3);   // fine
    p.SetInt(keys::num2_1(0), -4);  // negative
    p.SetInt(keys::num2_2(0), 5);   // fine
    p.SetInt(keys::City0_0(0), 6);  // fine
    p.SetInt(keys::City0_1(0), 12); // two digits
    rig.Start();
    EXPECT_TRUE(rig.ShowsCustomPlate(0));
    std::vector<std::string> expected{"92", "ﺩ", "365", "60"};
    EXPECT_EQ(rig.FrontTexts(0), expected);
    EXPECT_EQ(rig.RearTexts(0), expected);
    EXPECT_TRUE(rig.Logged("City0_10 holds '12'"));
    // The keypads still highlight a key for every slot.
    rig.Manager(0);
    EXPECT_EQ(PlateRig::Highlighted(rig.plate.Numbers1_9Btn), 8);
}

} // namespace
