// The plate menu, laid out as the player reads a plate: the on-screen plate on the left with
// its cursor under the slot being typed, the keypad for that slot on the right.
#include "scenes/garage/PlateMenuBuilder.h"

#include "garage/PelakSystemCategory.h"
#include "platform/ui/ButtonShortcut.h"
#include "scenes/garage/PlateData.h"

#include <algorithm>

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using kestrion::PelakSystemCategory;

// Builds the plate editor's menu and hands its parts to the plate category, which works them
// afterwards. The plate comes first, with a label per slot and a slider whose value places the
// cursor mark; then come three keypads on the same spot, for digits 1 to 9, digits 0 to 9 and
// letters. Keys and action buttons call the garage by handler name with a value. The last step
// hides what does not belong to the first slot, so the menu starts with the 1 to 9 keypad and the
// forward button.
constexpr float kPlateX = -300, kPlateY = 5, kPlateWidth = 440, kPlateHeight = 100;
constexpr float kBandWidth = 36;
constexpr float kActionsY = -78;
constexpr float kKeypadX = 330;
constexpr Color kInk{0.06f, 0.06f, 0.07f, 1};
constexpr Color kPlateWhite{0.97f, 0.97f, 0.95f, 1};
constexpr Color kPlateBlue{0.1f, 0.25f, 0.62f, 1};
constexpr int kSlotFont = 52, kCityFont = 46;

void Shortcut(const engine::Ref<engine::Button>& button, engine::Key key) {
    button->gameObject().AddComponent<engine::ButtonShortcut>().keys = {key};
}

// Turns a position of 0 to 1 into x measured from the plate's centre: 0 gives -220, 1 gives 220
// and 0.136 gives -220 + 59.84 = -160.16. Labels, cursor and city line all use it, so they stay
// aligned.
float SlotX(float position) {
    return -kPlateWidth / 2 + position * kPlateWidth;
}

// Filled by position in the calls below, so a new field or another order has to be carried through
// to each of them.
struct KeyRow {
    const char* handler;
    const char* name; // keys are named this and a number from `firstNumber` on
    int firstNumber;
    int perRow;
    float width, height;
    bool rightToLeft; // each row starts on the right, as letters are read
};

// Keys in rows around the keypad's centre.
std::vector<engine::Ref<engine::Button>> Keys(const GarageUi& g, GameObject& pad,
                                              const std::vector<engine::Value>& values,
                                              const std::vector<std::string>& labels,
                                              const KeyRow& row) {
    constexpr float kGap = 8;
    std::vector<engine::Ref<engine::Button>> keys;
    int count = static_cast<int>(values.size());
    // Rounds up so that a part-filled row counts: 12 letters at 8 per row give (12 + 7) / 8 = 2
    // rows.
    int rows = (count + row.perRow - 1) / row.perRow;
    for (int i = 0; i < count; ++i) {
        int line = i / row.perRow, column = i % row.perRow;
        // The last row may be shorter and is centred on its own count. Of 12 letters it holds
        // min(8, 12 - 8) = 4, which with a step of 70 sit at 105, 35, -35 and -105 when read from
        // the right.
        int inLine = std::min(row.perRow, count - line * row.perRow);
        float x = (static_cast<float>(column) - (static_cast<float>(inLine) - 1) / 2) *
                  (row.width + kGap) * (row.rightToLeft ? -1.f : 1.f);
        float y =
            ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(line)) * (row.height + kGap);
        size_t k = static_cast<size_t>(i);
        // Values and labels are read by the same index, so labels must be at least as long as
        // values.
        keys.emplace_back(ui::Button(pad, row.name + std::to_string(row.firstNumber + i), labels[k],
                                     {{x, y}, {row.width, row.height}}, Color::White(), kInk,
                                     {&g.garage, row.handler, values[k]}));
    }
    return keys;
}

void Keypads(const GarageUi& g, GameObject& menu, PelakSystemCategory& plate,
             const PlateData& data) {
    // Builds the values sent to the handler and the texts shown on the keys side by side, so that
    // both lists have the same length and order.
    auto digits = [](int from) {
        std::pair<std::vector<engine::Value>, std::vector<std::string>> out;
        for (int d = from; d <= 9; ++d)
            out.first.emplace_back(d), out.second.push_back(std::to_string(d));
        return out;
    };
    GameObject& oneToNine = ui::Node(menu, "Numbers1_9", {{kKeypadX, -5}, {580, 140}});
    auto [values19, labels19] = digits(1);
    plate.Numbers1_9Btn =
        Keys(g, oneToNine, values19, labels19, {"Numbers1_9System", "Digit", 1, 9, 56, 64, false});
    GameObject& zeroToNine = ui::Node(menu, "Numbers0_9", {{kKeypadX, -5}, {580, 140}});
    auto [values09, labels09] = digits(0);
    // Both digit keypads send the digit itself to the same handler; they differ in whether 0 is
    // offered. Ten keys of 50 with gaps of 8 take 572 of the pad's 580 units.
    plate.Numbers0_9Btn = Keys(g, zeroToNine, values09, labels09,
                               {"Numbers1_9System", "Digit", 0, 10, 50, 64, false});
    // The keyboard's digits press the key of the keypad shown.
    auto digitKey = [](int d) {
        // Relies on the digit keys following Digit0 in order in the enum.
        return static_cast<engine::Key>(static_cast<int>(engine::Key::Digit0) + d);
    };
    // This keypad starts at 1, so index 0 belongs to the digit 1; on the other keypad index and
    // digit are the same.
    for (size_t k = 0; k < plate.Numbers1_9Btn.size(); ++k)
        Shortcut(plate.Numbers1_9Btn[k], digitKey(static_cast<int>(k) + 1));
    for (size_t k = 0; k < plate.Numbers0_9Btn.size(); ++k)
        Shortcut(plate.Numbers0_9Btn[k], digitKey(static_cast<int>(k)));
    GameObject& letters = ui::Node(menu, "CharNumbers", {{kKeypadX, -5}, {580, 140}});
    // Each letter key sends its own text, not an index into the list.
    std::vector<engine::Value> letterValues(data.letters.begin(), data.letters.end());
    plate.CharNumbersBtn = Keys(g, letters, letterValues, data.letters,
                                {"CharNumbersSystem", "Letter", 0, 8, 62, 52, true});
    plate.Numbers1_9 = oneToNine;
    plate.Numbers0_9 = zeroToNine;
    plate.CharNumbers = letters;
}

// The plate as it hangs on a car: white, the blue band on the left, the city code in a box of
// its own on the right under the country's name.
void OnScreenPlate(GameObject& menu, PelakSystemCategory& plate, const PlateData& data) {
    // The frame is 8 units larger than the face laid over it, which leaves an ink border 4 units
    // wide all round.
    GameObject& frame =
        ui::Panel(menu, "Pelak", {{kPlateX, kPlateY}, {kPlateWidth + 8, kPlateHeight + 8}}, kInk)
            .gameObject();
    ui::Panel(frame, "Face", {{0, 0}, {kPlateWidth, kPlateHeight}}, kPlateWhite);
    // Centred at (36 - 440) / 2 = -202, so the band's left edge meets the plate's at -220.
    ui::Panel(frame, "Band", {{(kBandWidth - kPlateWidth) / 2, 0}, {kBandWidth, kPlateHeight}},
              kPlateBlue);
    const std::vector<float>& at = data.slidePositions;
    // The line falls halfway between the last main digit and the first city digit. With the
    // default positions that is 0.7115, or x = 93.06, and the box's centre is then halfway from
    // there to 220, about 156.5. This needs at least seven positions.
    float cityEdge = SlotX((at[5] + at[6]) / 2);
    ui::Panel(frame, "CityLine", {{cityEdge, 0}, {3, kPlateHeight - 10}}, kInk);
    float cityCentre = (cityEdge + kPlateWidth / 2) / 2;
    ui::Label(frame, "Country", data.Text("country"), {{cityCentre, 34}, {120, 24}}, 18, kInk);

    // The cursor: a slider the editor moves, drawn as a mark behind and under the slot.
    engine::Image& track =
        ui::Panel(frame, "PelakSlider", {{0, 0}, {kPlateWidth, kPlateHeight}}, {0, 0, 0, 0});
    track.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.interactable = false; // moved by the cursor buttons only
    GameObject& mark = ui::Node(track.gameObject(), "Cursor", {{0, 0}, {46, kPlateHeight}});
    ui::Panel(mark, "Glow", {{0, -4}, {46, 76}},
              {data.highlight.r, data.highlight.g, data.highlight.b, 0.3f})
        .raycastTarget = false;
    ui::Panel(mark, "Line", {{0, -kPlateHeight / 2 + 8}, {38, 5}}, data.highlight).raycastTarget =
        false;
    engine::Ref<engine::Slider> sliderRef(slider);
    auto* markRect = mark.GetComponent<engine::RectTransform>();
    engine::Ref<engine::RectTransform> markRef(*markRect);
    // Holds references that can be tested, so a call after the slider or the mark is gone does
    // nothing. It reads the slider instead of the event's value, which lets the call below pass an
    // empty one.
    auto follow = [sliderRef, markRef](const engine::Value&) {
        if (sliderRef && markRef) markRef->anchoredPosition.x = SlotX(sliderRef->value());
    };
    slider.onValueChanged.AddListener(follow);
    // Setting the value this way does not call the listener, so follow is run once by hand;
    // without that the mark would stay at the plate's centre until the first move.
    slider.SetValueWithoutNotify(at[0]);
    follow({});
    plate.PelakSlider = slider;

    for (int slot = 0; slot < PelakSystemCategory::kSlotCount; ++slot) {
        bool city = slot >= 6;
        // Without texts from the file, the letter slot takes the first letter of the list and the
        // other slots take "1". The letter slot falls back to "1" as well when there are no
        // letters.
        std::string first = static_cast<size_t>(slot) < data.slots.size()
                                ? data.slots[static_cast<size_t>(slot)]
                                : (slot == PelakSystemCategory::kLetterSlot && !data.letters.empty()
                                       ? data.letters.front()
                                       : "1");
        // Defaults and labels are appended together in slot order, so the same index reaches both.
        plate.slotDefaults.push_back(first);
        // City digits are set smaller and 12 units lower to leave room for the country's name
        // above them.
        plate.PelakChars.emplace_back(
            ui::Label(frame, "PelakChar" + std::to_string(slot), first,
                      {{SlotX(at[static_cast<size_t>(slot)]), city ? -12.f : 0.f}, {44, 80}},
                      city ? kCityFont : kSlotFont, kInk));
    }
    plate.PelakSlidePositions = at;
}

} // namespace

void BuildPlateMenu(const GarageUi& g) {
    const InterfaceData& look = g.art.ui;
    PlateData data = LoadPlateData(g.garage.engine());
    // The category must already be on the garage; its fields are filled here and in the two
    // helpers.
    auto& plate = *g.garage.Find<PelakSystemCategory>();
    plate.PelakTexturePrice = data.price;
    plate.CurrentPelakBtnColor = data.highlight;
    GameObject& menu = g.CategoryMenu(plate.kInfo, data.Text("plate"));
    OnScreenPlate(menu, plate, data);
    Keypads(g, menu, plate, data);

    Color light = look.Colour("panelLight"), text = look.Colour("text");
    // Not on the arrow keys: they move the interface's focus.
    for (auto [field, name, label, x, mode] :
         {std::tuple{&plate.PelakPrewBtn, "PelakPrewBtn", "<", kPlateX - 262, 6},
          {&plate.PelakNextBtn, "PelakNextBtn", ">", kPlateX + 262, 5}})
        *field = ui::Button(menu, name, label, {{x, kPlateY}, {60, 90}}, light, text,
                            {&g.garage, plate.kInfo.manager, mode})
                     .gameObject();
    // The same handler again, with 3 for remove and 4 for buy below; 0 and 1 are taken by the
    // strip and close buttons.
    ui::Button(menu, "PelakRemoveBtn", data.Text("remove"), {{kPlateX - 150, kActionsY}, {170, 42}},
               light, text, {&g.garage, plate.kInfo.manager, 3});
    ui::Picture(menu, "CoinIcon", {{kPlateX + 12, kActionsY}, {28, 28}}, g.art.coin);
    ui::Label(menu, "PelakPrice", std::to_string(data.price), {{kPlateX - 48, kActionsY}, {90, 36}},
              26, look.Colour("coin"), engine::TextAnchor::MiddleRight);
    plate.PelakBuyButn = ui::Button(menu, "PelakBuyButn", g.data.Text("buy"),
                                    {{kPlateX + 120, kActionsY}, {170, 42}}, look.Colour("accent"),
                                    text, {&g.garage, plate.kInfo.manager, 4})
                             .gameObject();
    // Hidden after everything is built and stored, through the references the category now holds.
    // The cursor starts on slot 0, so there is nothing to step back to.
    plate.PelakBuyButn->SetActive(false);
    plate.Numbers0_9->SetActive(false);
    plate.CharNumbers->SetActive(false);
    plate.PelakPrewBtn->SetActive(false);

    // The last slot, 6, is the left end of the strip.
    g.StripButton(GarageUi::kPersonal, GarageUi::kSlotsPerSection - 1, data.Text("plate"),
                  plate.kInfo);
}

} // namespace scenes
