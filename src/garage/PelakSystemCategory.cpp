// The plate editor's modes, its keypads and the plate on the car.
#include "garage/PelakSystemCategory.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"

namespace kestrion {

// Edits an eight-slot plate that exists in three places: the on-screen texts, the profile and the
// text meshes on the viewed car. The on-screen texts are the working copy: Refresh fills them from
// the profile, the keypad handlers overwrite the slot under PelakSlideId, and Buy stores them and
// puts them on the car. Takes decides on each of these paths whether a character fits its slot.
// The cursor modes and both keypads end in Redraw, which picks the keypad and the highlighted key
// from the slot under the cursor.
KES_REFLECT(PelakSystemCategory) {
    using C = PelakSystemCategory;
    RegisterManager(t);
    t.Handler("Numbers1_9System", &C::Numbers1_9System);
    t.Handler("CharNumbersSystem", &C::CharNumbersSystem);
    t.Field("PelakChars", &C::PelakChars);
    t.Field("PelakSlideId", &C::PelakSlideId);
    t.Field("PelakSlider", &C::PelakSlider);
    t.Field("PelakSlidePositions", &C::PelakSlidePositions);
    t.Field("PelakNextBtn", &C::PelakNextBtn);
    t.Field("PelakPrewBtn", &C::PelakPrewBtn);
    t.Field("PelakBuyButn", &C::PelakBuyButn);
    t.Field("PelakTexturePrice", &C::PelakTexturePrice);
    t.Field("PelakCharId", &C::PelakCharId);
    t.Field("Numbers1_9", &C::Numbers1_9);
    t.Field("Numbers0_9", &C::Numbers0_9);
    t.Field("CharNumbers", &C::CharNumbers);
    t.Field("Numbers1_9Btn", &C::Numbers1_9Btn);
    t.Field("Numbers0_9Btn", &C::Numbers0_9Btn);
    t.Field("CharNumbersBtn", &C::CharNumbersBtn);
    t.Field("CurrentPelakBtnColor", &C::CurrentPelakBtnColor);
    t.Field("PelakNumber1_9Id", &C::PelakNumber1_9Id);
    t.Field("PelakSlotDefaults", &C::slotDefaults);
}

namespace {

using SlotKey = std::string (*)(int car);
// The profile key of each slot, in slot order.
constexpr std::array<SlotKey, PelakSystemCategory::kSlotCount> kSlotKeys{
    keys::num1_0, keys::num1_1, keys::CharValue, keys::num2_0,
    keys::num2_1, keys::num2_2, keys::City0_0,   keys::City0_1};
// A bought plate is read back in this order.
constexpr std::array<int, PelakSystemCategory::kSlotCount> kLoadOrder{6, 7, 3, 4, 5, 2, 0, 1};

bool IsSlot(int slot) {
    return slot >= 0 && slot < PelakSystemCategory::kSlotCount;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Tint(const engine::Ref<engine::Button>& key, engine::Color colour) {
    if (!key) return;
    if (auto* image = key->gameObject().GetComponent<engine::Image>()) image->color = colour;
}

} // namespace

// --- Slots ------------------------------------------------------------------------------

bool PelakSystemCategory::Takes(int slot, const std::string& text) const {
    if (!IsSlot(slot)) return false;
    if (slot == kLetterSlot) {
        // With no letter keys bound there is nothing to compare with, so any non-empty text
        // passes; otherwise the text must equal a key's label exactly.
        if (CharNumbersBtn.empty()) return !text.empty();
        for (size_t key = 0; key < CharNumbersBtn.size(); ++key)
            if (Letter(key) == text) return true;
        return false;
    }
    // The length test keeps out numbers such as "10". "0" passes in slot 7 and is refused in the
    // other digit slots, which start at '1'.
    char lowest = slot == kZeroSlot ? '0' : '1';
    return text.size() == 1 && text[0] >= lowest && text[0] <= '9';
}

std::string PelakSystemCategory::Letter(size_t key) const {
    if (key >= CharNumbersBtn.size() || !CharNumbersBtn[key]) return {};
    auto* label = CharNumbersBtn[key]->gameObject().GetComponentInChildren<engine::Text>(true);
    return label ? label->text : std::string();
}

// A configured default must pass the same test as typed text, so a "0" configured for slot 3 is
// ignored and "1" is used, which suits every digit slot. The letter slot falls back to the first
// key's label, or to an empty string when there are no keys.
std::string PelakSystemCategory::DefaultOf(int slot) const {
    size_t i = static_cast<size_t>(slot);
    if (i < slotDefaults.size() && Takes(slot, slotDefaults[i])) return slotDefaults[i];
    if (slot == kLetterSlot) return CharNumbersBtn.empty() ? std::string() : Letter(0);
    return "1";
}

std::string PelakSystemCategory::SlotText(int slot) const {
    size_t i = static_cast<size_t>(slot);
    if (i < PelakChars.size() && PelakChars[i] && Takes(slot, PelakChars[i]->text))
        return PelakChars[i]->text;
    return DefaultOf(slot);
}

// Writes without checking, so callers pass text through Takes or DefaultOf first.
void PelakSystemCategory::SetSlot(int slot, const std::string& text) {
    size_t i = static_cast<size_t>(slot);
    if (i < PelakChars.size() && PelakChars[i]) PelakChars[i]->text = text;
}

// --- The plate on the car ---------------------------------------------------------------

void PelakSystemCategory::ShowCustomPlate(bool custom) const {
    CarSportiManager* record = garage.ViewedRecord();
    if (!record) return;
    SetActive(record->FrontPelak, custom);
    SetActive(record->RearPelak, custom);
    SetActive(record->DefaultPelak, !custom);
}

void PelakSystemCategory::WritePlateTexts() const {
    CarSportiManager* record = garage.ViewedRecord();
    if (!record) return;
    auto write = [](const engine::Ref<engine::TextMesh>& front,
                    const engine::Ref<engine::TextMesh>& rear, const std::string& text) {
        if (front) front->text = text;
        if (rear) rear->text = text;
    };
    // With slots 1, 2, B, 3, 4, 5, 6, 7 the city text is "67", the second number "345", the letter
    // "B" and the first number "12".
    write(record->FrontCity, record->RearCity, SlotText(6) + SlotText(7));
    write(record->FrontNum2, record->RearNum2, SlotText(3) + SlotText(4) + SlotText(5));
    write(record->FrontChar, record->RearChar, SlotText(kLetterSlot));
    write(record->FrontNum, record->RearNum, SlotText(0) + SlotText(1));
}

// --- Modes ------------------------------------------------------------------------------

void PelakSystemCategory::Open() {
    // The buy button stays hidden until a keypad accepts a character.
    SetActive(PelakBuyButn, false);
    SetMenu(2);
    MoveCursor(0);
    // The stored plate first, so the highlighted key is that of the character it shows.
    Refresh();
    Redraw();
}

void PelakSystemCategory::Close() {
    PelakSlideId = 0;
    SetMenu(3);
}

void PelakSystemCategory::Refresh() {
    int car = this->car();
    // Without a fitted plate the stock one is shown and the slots keep their on-screen text.
    if (prefs().GetInt(keys::CarPelakSystem(car)) != kFitted) return ShowCustomPlate(false);
    ShowCustomPlate(true);
    for (int slot : kLoadOrder) {
        std::string key = kSlotKeys[static_cast<size_t>(slot)](car);
        // Digits are stored as integers and the letter as a string. An integer outside one digit,
        // such as 12, becomes "12", fails Takes and is replaced by the slot's default.
        std::string stored =
            slot == kLetterSlot ? prefs().GetString(key) : std::to_string(prefs().GetInt(key));
        if (!Takes(slot, stored)) {
            std::string shown = DefaultOf(slot);
            garage.engine().log().Warning("Plate: " + key + " holds '" + stored +
                                          "', which the slot cannot show; showing '" + shown + "'");
            stored = shown;
        }
        SetSlot(slot, stored);
    }
    // The car's texts are built from the slots, so all eight must be loaded first.
    WritePlateTexts();
}

void PelakSystemCategory::Special() {
    // Only the plate state changes; the eight stored characters stay in the profile.
    prefs().SetInt(keys::CarPelakSystem(car()), kRemoved);
    ShowCustomPlate(false);
    Manager(1);
}

void PelakSystemCategory::Buy() {
    // Payment comes first, so a refused one leaves both the profile and the car as they were.
    if (!Pay(PelakTexturePrice)) return;
    int car = this->car();
    prefs().SetInt(keys::CarPelakSystem(car), kFitted);
    ShowCustomPlate(true);
    WritePlateTexts();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::string key = kSlotKeys[static_cast<size_t>(slot)](car);
        // SlotText gives exactly one digit for a digit slot, which makes the conversion below
        // valid: '7' - '0' stores 7.
        std::string text = SlotText(slot);
        if (slot == kLetterSlot)
            prefs().SetString(key, text);
        else
            prefs().SetInt(key, text[0] - '0');
    }
    Refresh();
    Manager(1);
}

void PelakSystemCategory::OwnMode(int num) {
    // The cursor is also a registered field, so its range is checked before it is used.
    if (!IsSlot(PelakSlideId)) PelakSlideId = 0;
    switch (num) {
    case 5:
        // The cursor stops at the last slot instead of wrapping round, and mode 6 stops at slot 0
        // in the same way.
        if (PelakSlideId < kSlotCount - 1) {
            MoveCursor(PelakSlideId + 1);
            SetActive(PelakPrewBtn, true);
        }
        return Redraw();
    case 6:
        if (PelakSlideId > 0) {
            MoveCursor(PelakSlideId - 1);
            SetActive(PelakNextBtn, true);
        }
        return Redraw();
    case 7:
        return Redraw();
    default:
        return;
    }
}

// --- Cursor and keypads -----------------------------------------------------------------

void PelakSystemCategory::MoveCursor(int slot) {
    PelakSlideId = slot;
    size_t i = static_cast<size_t>(slot);
    // A slot without a listed position still becomes current; only the drawn cursor stays behind.
    if (PelakSlider && i < PelakSlidePositions.size())
        PelakSlider->SetValue(PelakSlidePositions[i]);
}

void PelakSystemCategory::HighlightKey(const std::vector<engine::Ref<engine::Button>>& keys,
                                       int key) const {
    // Every key is whitened first, so at most one stays tinted, and a key of -1 just clears the
    // highlight.
    for (const auto& k : keys)
        Tint(k, engine::Color::White());
    if (key >= 0 && key < static_cast<int>(keys.size()))
        Tint(keys[static_cast<size_t>(key)], CurrentPelakBtnColor);
}

void PelakSystemCategory::Redraw() {
    if (!IsSlot(PelakSlideId)) PelakSlideId = 0;
    int slot = PelakSlideId;
    SetActive(PelakPrewBtn, slot != 0);
    SetActive(PelakNextBtn, slot != kSlotCount - 1);
    SetActive(CharNumbers, slot == kLetterSlot);
    SetActive(Numbers0_9, slot == kZeroSlot);
    SetActive(Numbers1_9, slot != kLetterSlot && slot != kZeroSlot);
    size_t i = static_cast<size_t>(slot);
    // The raw on-screen text is used, not SlotText, so a character the slot does not take
    // highlights no key instead of its default's key.
    std::string text = i < PelakChars.size() && PelakChars[i] ? PelakChars[i]->text : "";
    if (slot == kLetterSlot) {
        PelakCharId = text;
        int match = -1;
        for (size_t key = 0; key < CharNumbersBtn.size() && match < 0; ++key)
            if (Letter(key) == PelakCharId) match = static_cast<int>(key);
        HighlightKey(CharNumbersBtn, match);
        if (match >= 0) Log("text id is :" + std::to_string(match));
        return;
    }
    int digit = Takes(slot, text) ? text[0] - '0' : -1;
    // The two keypads are indexed differently: digit 7 is key 7 on the 0-9 pad but key 6 on the
    // 1-9 pad.
    if (slot == kZeroSlot)
        HighlightKey(Numbers0_9Btn, digit);
    else
        HighlightKey(Numbers1_9Btn, digit < 0 ? -1 : digit - 1);
}

void PelakSystemCategory::Numbers1_9System(int num) {
    std::string digit = std::to_string(num);
    // The letter slot needs its own test, because Takes accepts any non-empty text there, digits
    // included, when no letter keys are bound.
    if (!Takes(PelakSlideId, digit) || PelakSlideId == kLetterSlot)
        return Log("Plate: slot " + std::to_string(PelakSlideId) + " takes no " + digit);
    SetActive(PelakBuyButn, true);
    SetSlot(PelakSlideId, digit);
    Redraw();
}

void PelakSystemCategory::CharNumbersSystem(std::string txt) {
    if (PelakSlideId != kLetterSlot || !Takes(kLetterSlot, txt))
        return Log("Plate: slot " + std::to_string(PelakSlideId) + " takes no letter '" + txt +
                   "'");
    SetActive(PelakBuyButn, true);
    SetSlot(kLetterSlot, txt);
    PelakCharId = txt;
    Redraw();
}

} // namespace kestrion
