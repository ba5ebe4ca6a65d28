// The number plate editor: an on-screen plate of eight slots (two digits, a letter, three
// digits, a two-digit city code), a cursor moved slot by slot, a keypad that matches the slot
// under it, and the purchase that puts the plate on the front and rear of the viewed car in
// place of its stock plate. It has a buy button of its own, so no `SportiBuyId`.
//
// Modes of `PelakSystemManager(num)`: 0 open, 1 close, 2 refresh, 3 remove the custom plate,
// 4 buy, 5 cursor forward, 6 cursor back, 7 redraw the cursor buttons and the keypad.
#pragma once

#include "garage/GarageCategory.h"

#include <array>
#include <string>
#include <vector>

namespace kestrion {

class PelakSystemCategory : public GarageCategory {
    KES_COMPONENT(PelakSystemCategory, GarageCategory)

public:
    static constexpr int kSlotCount = 8;
    static constexpr int kLetterSlot = 2;
    static constexpr int kZeroSlot = 7; // the only digit slot that takes 0
    static constexpr CategoryInfo kInfo{CategoryInfo::kNoBuyId, "PelakSystemManager", "",
                                        "PelakMenuAnim"};

    // Plate state per car.
    static constexpr int kFitted = 2, kRemoved = 3;

    explicit PelakSystemCategory(SportiMenuManager& garage) : GarageCategory(garage, kInfo) {}

    std::vector<engine::Ref<engine::Text>> PelakChars; // the on-screen plate, one per slot
    int PelakSlideId = 0;                              // the slot under the cursor
    engine::Ref<engine::Slider> PelakSlider;           // the drawn cursor
    std::vector<float> PelakSlidePositions;            // the cursor's value for each slot
    engine::Ref<engine::GameObject> PelakNextBtn, PelakPrewBtn, PelakBuyButn;
    int PelakTexturePrice = 0;
    std::string PelakCharId; // the letter in the letter slot
    engine::Ref<engine::GameObject> Numbers1_9, Numbers0_9, CharNumbers;
    // Numbers1_9Btn[k] types k + 1, Numbers0_9Btn[k] types k; a letter key's label is its letter.
    std::vector<engine::Ref<engine::Button>> Numbers1_9Btn, Numbers0_9Btn, CharNumbersBtn;
    engine::Color CurrentPelakBtnColor = engine::Color::White();
    int PelakNumber1_9Id = 0; // read by nothing
    // What a slot holds when the profile's character for it is unusable.
    std::vector<std::string> slotDefaults;

    // Digit keys: writes `num` into the slot under the cursor when that slot takes it.
    void Numbers1_9System(int num);
    // Letter keys: writes `txt` into the letter slot when the cursor is on it.
    void CharNumbersSystem(std::string txt);

    // What slot `slot` holds for the plate: its on-screen text when that is a character the
    // slot takes, else the slot's default.
    std::string SlotText(int slot) const;
    // Whether `text` is a character slot `slot` takes: one digit in its range, or a letter of
    // the letter keypad.
    bool Takes(int slot, const std::string& text) const;

protected:
    void Open() override;
    void Close() override;
    void Refresh() override;
    void Special() override; // remove the custom plate
    void Buy() override;
    void OwnMode(int num) override;

private:
    void MoveCursor(int slot);
    void Redraw();
    void ShowCustomPlate(bool custom) const;
    // The four texts of both plates of the viewed car, from the slots.
    void WritePlateTexts() const;
    void SetSlot(int slot, const std::string& text);
    std::string Letter(size_t key) const;
    std::string DefaultOf(int slot) const;
    void HighlightKey(const std::vector<engine::Ref<engine::Button>>& keys, int key) const;
};

} // namespace kestrion
