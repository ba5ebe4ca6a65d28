// The garage controller: car browsing, buying and selecting, the information panel, the tab
// tints and the dispatch to the categories.
#include "garage/SportiMenuManager.h"

#include "foundation/ProfileKeys.h"
#include "garage/BodyLook.h"
#include "garage/GarageCategories.h"
#include "garage/GarageCategory.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

#include <array>
#include <string_view>

namespace kestrion {

namespace {

// Runs the garage around one viewed car, whose id is held both in CarId and in the profile under
// keys::CarId. The two must agree: prices, ownership and names follow the field, while ViewedCar,
// ViewedRecord and ViewedController read the profile. Start makes the selected car the viewed one
// and enters CarChange(2); stepping then changes both ids, redraws the information and buttons,
// and refreshes the categories in a fixed order. The shared purchase button reaches the category
// numbered SportiBuyId only while that category's menu is open.
constexpr int kOwned = 2;
// Values of the per-car selection key; CarBuy(2) keeps a single car at kSelected.
constexpr int kSelected = 2, kOtherSelected = 3;
// Values of the animator's SportiDefaultAnim: 2 while the viewed car is the selected one, 3 for
// any other car, owned or not.
constexpr int kDefaultViewSelected = 2, kDefaultViewOther = 3;
// Divisor for both the engine and the brake bars: a torque of 500 fills a quarter of the bar.
constexpr float kTorqueBarFull = 2000;
constexpr engine::Vector3 kShowroomSpot{0, 0.015f, 0};
// Scroll positions of the bottom strip between the tabs (single precision, strict).
constexpr float kPersonalTabEnd = 0.2498686f, kUpgradeTabStart = 0.7498685f;

// Mode 2 of every category, in this order: each puts a stored choice on the viewed car.
constexpr std::array<std::string_view, 20> kRefreshOrder{
    "CarBodyColorManager", "CarRimColorManager", "CarBodyTextureManager",  "TireTextureManager",
    "FlagTextureManager",  "PelakSystemManager", "HornSoundManager",       "WindowColorManager",
    "RimsManager",         "WheelWidthManager",  "WheelSuspentionManager", "FrontBumpersManager",
    "RearBumpersManager",  "SideSkirtManager",   "RoofBoxManager",         "LightBarManager",
    "SpecialItemManager",  "EngineUpManager",    "BrakeUpManager",         "SteerAngleManager"};

bool IsCarId(int id) {
    return id >= SportiMenuManager::kFirstCar && id <= SportiMenuManager::kLastCar;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Gives a null pointer for an index outside the list, so callers can test and read in one step.
// The sign is checked before the cast, which would turn -1 into a huge index. The pointer refers
// into the list and lasts only until the list is changed.
template <class T> const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

} // namespace

KES_REFLECT(SportiMenuManager) {
    using C = SportiMenuManager;
    t.Field("Cars", &C::Cars);
    t.Field("CarsLogo", &C::CarsLogo);
    t.Field("CarCompanyTxt", &C::CarCompanyTxt);
    t.Field("CarModelTxt", &C::CarModelTxt);
    t.Field("CarsCoinValue", &C::CarsCoinValue);
    t.Field("CarId", &C::CarId);
    t.Field("CurrentCarSelected", &C::CurrentCarSelected);
    t.Field("SportiBuyId", &C::SportiBuyId);
    t.Field("Currentlogo", &C::Currentlogo);
    t.Field("CarCompanyCurrentTxt", &C::CarCompanyCurrentTxt);
    t.Field("CarModelCurrentTxt", &C::CarModelCurrentTxt);
    t.Field("CurrentCarCoin", &C::CurrentCarCoin);
    t.Field("SelectedCarlogo", &C::SelectedCarlogo);
    t.Field("SelectedCar", &C::SelectedCar);
    t.Field("EnginePowerSlider", &C::EnginePowerSlider);
    t.Field("EnginePowerSlider2", &C::EnginePowerSlider2);
    t.Field("BrakePowerSlider", &C::BrakePowerSlider);
    t.Field("BrakePowerSlider2", &C::BrakePowerSlider2);
    t.Field("SteerPowerSlider", &C::SteerPowerSlider);
    t.Field("SteerPowerSlider2", &C::SteerPowerSlider2);
    t.Field("NextCar", &C::NextCar);
    t.Field("PrevCar", &C::PrevCar);
    t.Field("BuyButton", &C::BuyButton);
    t.Field("SelectCarButton", &C::SelectCarButton);
    t.Field("ScreenShotbtn", &C::ScreenShotbtn);
    t.Field("SportiBuyMenu", &C::SportiBuyMenu);
    t.Field("SportBuyBtn", &C::SportBuyBtn);
    t.Field("SportiSelectBtn", &C::SportiSelectBtn);
    t.Field("CurrentCarSpotiBuyPriceName", &C::CurrentCarSpotiBuyPriceName);
    t.Field("CurrentCarSpotiBuyPrice", &C::CurrentCarSpotiBuyPrice);
    t.Field("Anim", &C::Anim);
    t.Field("PersonalBtn", &C::PersonalBtn);
    t.Field("BodyBtn", &C::BodyBtn);
    t.Field("UpgradeBtn", &C::UpgradeBtn);
    t.Field("DownMenuScroll", &C::DownMenuScroll);
    t.Field("SelectMenuColor", &C::SelectMenuColor);
    t.Field("DefultMenuColor", &C::DefultMenuColor);
    t.Field("MenuManagerScript", &C::MenuManagerScript);
    // These three live in the wallet but are registered as fields of the manager itself.
    BindWalletField(t, "CoinTxt", &C::wallet, &CoinWallet::coinText);
    BindWalletField(t, "ErrorBoxtext", &C::wallet, &CoinWallet::dialogText);
    BindWalletField(t, "ErrorDAnim", &C::wallet, &CoinWallet::dialogAnimator);
    t.Field("BodyColorIsColor", &C::BodyColorIsColor);
    t.Field("CarsBody", &C::CarsBody);
    t.Field("BodyTexturesColor", &C::BodyTexturesColor);
    t.Field("CabinBlackMaterial", &C::CabinBlackMaterial);
    t.Handler("CarChange", &C::CarChange);
    t.Handler("CarInfo", &C::CarInfo);
    t.Handler("CarBuy", &C::CarBuy);
    t.Handler("SportiChangeMenuSlide", &C::SportiChangeMenuSlide);
    t.Handler("SportiBuySystem", &C::SportiBuySystem);
    t.Handler("BuyCoin", &C::BuyCoin);
    t.Handler("addcoin", &C::addcoin);
    t.Handler("ErrorBoxWait", &C::ErrorBoxWait);
    t.Field("SpecialItemObj", &C::SpecialItemObj);
    t.Field("LightBarObJects", &C::LightBarObJects);
    t.Field("ZamyadCabin", &C::ZamyadCabin);
    t.Field("BlackColorBtn", &C::BlackColorBtn);
    t.Field("CarBodyColorBtn", &C::CarBodyColorBtn);
    t.Field("ZamyadIsLight", &C::ZamyadIsLight);
    t.Handler("NissanCabinColorManager", &C::NissanCabinColorManager);
    t.Handler("WranglerAngryColorCheck", &C::WranglerAngryColorCheck);
    ReflectGarageCategories(t);
}

// The categories receive a reference to a manager still under construction, so their constructors
// may keep it but must not rely on members initialised after categories_.
SportiMenuManager::SportiMenuManager() : categories_(MakeGarageCategories(*this)) {}

SportiMenuManager::~SportiMenuManager() = default;

void SportiMenuManager::Start() {
    // Sets the text in advance, so a dialog raised through the wallet without Notice speaks of
    // missing coins.
    if (wallet.dialogText) wallet.dialogText->text = kNotEnoughCoinsGarage;
    wallet.ShowBalance();
    prefs::PrefStore& prefs = engine().prefs();
    int selected = prefs.GetInt(keys::CurrentCarSelected);
    // Browsing restarts at the selected car, whatever was viewed last. This must be stored before
    // CarChange(2), which takes its car from the profile.
    prefs.SetInt(keys::CarId, IsCarId(selected) ? selected : kFirstCar);
    CarChange(2);
}

// --- The viewed car ---------------------------------------------------------------------

int SportiMenuManager::ViewedCarId() const {
    // An id outside the car range falls back to the first car, so callers get a valid id, though
    // Cars may still hold no object for it.
    int id = engine().prefs().GetInt(keys::CarId);
    return IsCarId(id) ? id : kFirstCar;
}

engine::GameObject* SportiMenuManager::CarObject(int id) const {
    const engine::Ref<engine::GameObject>* car = At(Cars, id);
    return car ? car->get() : nullptr;
}

engine::GameObject* SportiMenuManager::ViewedCar() const {
    return CarObject(ViewedCarId());
}

CarSportiManager* SportiMenuManager::ViewedRecord() const {
    engine::GameObject* car = ViewedCar();
    return car ? car->GetComponent<CarSportiManager>() : nullptr;
}

vehicle::CarController* SportiMenuManager::ViewedController() const {
    engine::GameObject* car = ViewedCar();
    return car ? car->GetComponent<vehicle::CarController>() : nullptr;
}

// --- Browsing ---------------------------------------------------------------------------

void SportiMenuManager::ShowCar(int id, bool place) {
    engine::GameObject* car = CarObject(id);
    if (!car) return;
    car->SetActive(true);
    // Only stepping places the car; CarChange(2) shows it where it already stands.
    if (place) car->transform().SetPosition(kShowroomSpot);
}

void SportiMenuManager::CarChange(int Num) {
    prefs::PrefStore& prefs = engine().prefs();
    switch (Num) {
    case 2:
        CarId = ViewedCarId();
        // Only the viewed car stands in the showroom.
        for (int id = 0; id < static_cast<int>(Cars.size()); ++id)
            if (id != CarId && Cars[static_cast<size_t>(id)])
                Cars[static_cast<size_t>(id)]->SetActive(false);
        ShowCar(CarId, false);
        SetActive(NextCar, CarId != kLastCar);
        SetActive(PrevCar, CarId != kFirstCar);
        CarInfo();
        // Cars 0 and 1 are owned from the start. The keys are written before CarBuy(1), which
        // reads ownership to choose between the buy and select buttons.
        prefs.SetInt(keys::CarBuy(0), kOwned);
        prefs.SetInt(keys::CarBuy(1), kOwned);
        CarBuy(1);
        // Entering the garage also selects the viewed car, after mode 1 has set up its price and
        // buttons.
        CarBuy(2);
        RefreshAllCategories();
        return;
    case 0:
        return StepCar(+1);
    case 1:
        return StepCar(-1);
    default:
        return;
    }
}

void SportiMenuManager::StepCar(int step) {
    // CarId is a registered field and may hold anything, so an invalid value is replaced by the
    // profile's car before stepping.
    if (!IsCarId(CarId)) CarId = ViewedCarId();
    int next = CarId + step;
    if (!IsCarId(next)) return;
    // Moving away from an end brings back the button that was hidden there: a step forward from
    // the first car shows PrevCar again.
    SetActive(step > 0 ? PrevCar : NextCar, true);
    if (engine::GameObject* old = CarObject(CarId)) old->SetActive(false);
    CarId = next;
    ShowCar(CarId, true);
    // The profile must hold the new id before the calls below, because CarInfo and the categories
    // find the car through it. Stored later, the bars would show the previous car's figures beside
    // the new car's name.
    engine().prefs().SetInt(keys::CarId, CarId);
    CarInfo();
    CarBuy(1);
    RefreshAllCategories();
    // On reaching the last car NextCar is hidden, and on reaching the first PrevCar is, so each
    // button is offered only where a step is possible.
    if (CarId == (step > 0 ? kLastCar : kFirstCar)) SetActive(step > 0 ? NextCar : PrevCar, false);
}

void SportiMenuManager::CarInfo() {
    if (const auto* logo = At(CarsLogo, CarId); logo && Currentlogo) Currentlogo->sprite = *logo;
    if (const auto* maker = At(CarCompanyTxt, CarId); maker && CarCompanyCurrentTxt)
        CarCompanyCurrentTxt->text = *maker;
    if (const auto* model = At(CarModelTxt, CarId); model && CarModelCurrentTxt)
        CarModelCurrentTxt->text = *model;
    vehicle::CarController* controller = ViewedController();
    // The logo and names are already set by now, so a car without a controller only leaves the
    // bars at their previous values.
    if (!controller) return;
    auto fill = [](const engine::Ref<engine::Image>& bar, float amount) {
        if (bar) bar->SetFillAmount(amount);
    };
    fill(EnginePowerSlider, controller->maxEngineTorque / kTorqueBarFull);
    fill(EnginePowerSlider2, controller->maxEngineTorque / kTorqueBarFull);
    fill(BrakePowerSlider, controller->brakeTorque / kTorqueBarFull);
    fill(BrakePowerSlider2, controller->brakeTorque / kTorqueBarFull);
    // This changes the car and not just the display: the linear steering help is overwritten with
    // the angular one. The angular value is used directly as the fill fraction, with no division.
    controller->steerHelperLinear = controller->steerHelperAngular;
    fill(SteerPowerSlider, controller->steerHelperAngular);
    fill(SteerPowerSlider2, controller->steerHelperAngular);
}

// --- Buying and selecting ---------------------------------------------------------------

void SportiMenuManager::CarBuy(int num) {
    prefs::PrefStore& prefs = engine().prefs();
    const int* price = At(CarsCoinValue, CarId);
    bool owned = prefs.GetInt(keys::CarBuy(CarId)) == kOwned;
    switch (num) {
    case 0:
        // An owned car is never paid for again; a car without a price is not for sale.
        if (owned || !price) return;
        // Nothing is charged or stored on this path; the buy button stays up for another try.
        if (!wallet.CanAfford(*price)) {
            SetActive(BuyButton, true);
            Notice(kNotEnoughCoinsGarage);
            SetActive(SelectCarButton, false);
            return;
        }
        wallet.BuyCoin(*price);
        SetActive(BuyButton, false);
        SetActive(SelectCarButton, true);
        prefs.SetInt(keys::CarBuy(CarId), kOwned);
        // A bought car is owned but not yet selected, so the select button is shown and the view
        // is that of an unselected car until mode 2 runs.
        if (Anim) Anim->SetInteger("SportiDefaultAnim", kDefaultViewOther);
        return;
    case 1:
        if (CurrentCarCoin) CurrentCarCoin->text = price ? std::to_string(*price) : "";
        if (owned) {
            SetActive(BuyButton, false);
            if (prefs.GetInt(keys::SelectCar(CarId)) == kSelected) {
                SelectViewedCar();
                // Returning here keeps what SelectViewedCar has set; the lines below would hide
                // the screenshot button and switch the animator from 2 back to 3.
                return;
            }
            SetActive(SelectCarButton, true);
            ShowSelectedCar();
        } else {
            SetActive(BuyButton, true);
            SetActive(SelectCarButton, false);
        }
        if (Anim) Anim->SetInteger("SportiDefaultAnim", kDefaultViewOther);
        SetActive(ScreenShotbtn, false);
        return;
    case 2:
        // All cars are marked unselected first and the viewed one afterwards. With CarId 4 the
        // loop writes 3 to its key and the next line turns it into 2; in reverse order no car
        // would stay selected.
        for (int id = 0; id < static_cast<int>(Cars.size()); ++id)
            prefs.SetInt(keys::SelectCar(id), kOtherSelected);
        prefs.SetInt(keys::SelectCar(CarId), kSelected);
        SelectViewedCar();
        return;
    default:
        return;
    }
}

void SportiMenuManager::SelectViewedCar() {
    SetActive(ScreenShotbtn, true);
    SetActive(SelectCarButton, false);
    CurrentCarSelected = CarId;
    // Stored before ShowSelectedCar, which reads the selection from the profile and not from the
    // field.
    engine().prefs().SetInt(keys::CurrentCarSelected, CurrentCarSelected);
    ShowSelectedCar();
    if (Anim) Anim->SetInteger("SportiDefaultAnim", kDefaultViewSelected);
}

void SportiMenuManager::ShowSelectedCar() {
    int selected = engine().prefs().GetInt(keys::CurrentCarSelected);
    // The panel of the selected car is separate from that of the viewed one and falls back to the
    // first car when the stored id is out of range.
    if (!IsCarId(selected)) selected = kFirstCar;
    if (const auto* logo = At(CarsLogo, selected); logo && SelectedCarlogo)
        SelectedCarlogo->sprite = *logo;
    if (const auto* model = At(CarModelTxt, selected); model && SelectedCar)
        SelectedCar->text = *model;
}

// --- Tabs, notices and categories -------------------------------------------------------

void SportiMenuManager::SportiChangeMenuSlide() {
    if (!DownMenuScroll) return;
    float v = DownMenuScroll->value();
    const engine::Button* highlighted = nullptr;
    // The strip's scroll value picks the tab: 0.1 tints PersonalBtn, 0.5 BodyBtn and 0.9
    // UpgradeBtn.
    if (v < kPersonalTabEnd)
        highlighted = PersonalBtn.get();
    else if (v > kPersonalTabEnd && v < kUpgradeTabStart)
        highlighted = BodyBtn.get();
    else if (v > kUpgradeTabStart)
        highlighted = UpgradeBtn.get();
    else
        return; // exactly on a threshold: the tints stay
    for (const engine::Ref<engine::Button>& tab : {PersonalBtn, BodyBtn, UpgradeBtn})
        if (tab)
            if (auto* image = tab->gameObject().GetComponent<engine::Image>())
                image->color = tab.get() == highlighted ? SelectMenuColor : DefultMenuColor;
}

void SportiMenuManager::NissanCabinColorManager(int num) {
    BodyLook(*this).Cabin(num);
}

void SportiMenuManager::WranglerAngryColorCheck(int num) {
    BodyLook(*this).Grille(num);
}

void SportiMenuManager::Notice(const std::string& message) {
    // The new text replaces the one from Start and remains for later dialogs until another notice
    // changes it.
    if (wallet.dialogText) wallet.dialogText->text = message;
    wallet.ErrorBoxWait();
}

GarageCategory* SportiMenuManager::CategoryByNumber(int number) const {
    // kNoBuyId marks a category without a shared purchase, as the plate editor has, so it must
    // never match even when SportiBuyId holds that value.
    for (const auto& c : categories_)
        if (c->info().number == number && number != CategoryInfo::kNoBuyId) return c.get();
    return nullptr;
}

void SportiMenuManager::SportiBuySystem() {
    GarageCategory* category = CategoryByNumber(SportiBuyId);
    // The shared button buys only in the category whose menu is open.
    if (!category || !category->isOpen()) return;
    category->Manager(4);
}

void SportiMenuManager::RefreshAllCategories() {
    // The outer loop runs over the names, so the order of the table decides and not the order in
    // which the categories were made. A name that no category carries is passed over, and a
    // category missing from the table is not refreshed.
    for (std::string_view manager : kRefreshOrder)
        for (const auto& c : categories_)
            if (manager == c->info().manager) c->Manager(2);
    HidePurchaseWhenNoMenuIsOpen();
}

void SportiMenuManager::HidePurchaseWhenNoMenuIsOpen() {
    // Only menus that use the shared button keep it visible; an open plate editor, which has its
    // own, does not count.
    for (const auto& c : categories_)
        if (c->isOpen() && c->info().number != CategoryInfo::kNoBuyId) return;
    SetActive(SportBuyBtn, false);
    SetActive(SportiBuyMenu, false);
}

} // namespace kestrion
