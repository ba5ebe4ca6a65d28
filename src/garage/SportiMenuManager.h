// The garage controller: shows one of the fifteen cars at a time, steps through them, buys and
// selects cars, fills the information panel and tints the category tabs. The tuning
// categories are objects of their own (GarageCategory.h) that the controller holds, dispatches
// by number and refreshes in a fixed order; their handlers and fields are offered under the
// controller's name, as one component.
#pragma once

#include "foundation/CarSportiManager.h"
#include "foundation/CoinWallet.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrion {

class GarageCategory;

class SportiMenuManager : public engine::Component {
    KES_COMPONENT(SportiMenuManager, engine::Component)

public:
    static constexpr int kFirstCar = 0, kLastCar = 14;

    SportiMenuManager();
    ~SportiMenuManager() override;

    // Car catalogue, indexed by car id.
    std::vector<engine::Ref<engine::GameObject>> Cars;
    std::vector<std::shared_ptr<engine::Sprite>> CarsLogo;
    std::vector<std::string> CarCompanyTxt;
    std::vector<std::string> CarModelTxt;
    std::vector<int> CarsCoinValue;

    int CarId = 0;              // the viewed car
    int CurrentCarSelected = 0; // the car driven in levels and free roam
    int SportiBuyId = 0;        // the category whose menu was opened last

    // Information panel.
    engine::Ref<engine::Image> Currentlogo;
    engine::Ref<engine::Text> CarCompanyCurrentTxt, CarModelCurrentTxt, CurrentCarCoin;
    engine::Ref<engine::Image> SelectedCarlogo;
    engine::Ref<engine::Text> SelectedCar;
    // Bars: the value in use, then the previewed one.
    engine::Ref<engine::Image> EnginePowerSlider, EnginePowerSlider2;
    engine::Ref<engine::Image> BrakePowerSlider, BrakePowerSlider2;
    engine::Ref<engine::Image> SteerPowerSlider, SteerPowerSlider2;

    engine::Ref<engine::GameObject> NextCar, PrevCar, BuyButton, SelectCarButton, ScreenShotbtn;
    // The shared purchase panel of the categories.
    engine::Ref<engine::GameObject> SportiBuyMenu, SportBuyBtn, SportiSelectBtn;
    engine::Ref<engine::Text> CurrentCarSpotiBuyPriceName, CurrentCarSpotiBuyPrice;
    engine::Ref<engine::Animator> Anim; // "SportiDefaultAnim" and the category menus

    // Category tabs over the bottom strip.
    engine::Ref<engine::Button> PersonalBtn, BodyBtn, UpgradeBtn;
    engine::Ref<engine::Scrollbar> DownMenuScroll;
    engine::Color SelectMenuColor = engine::Color::White();
    engine::Color DefultMenuColor = engine::Color::White();
    engine::Ref<engine::Component> MenuManagerScript; // set in the scene, read by nothing

    // Balance text "CoinTxt", dialog text "ErrorBoxtext" and dialog animator "ErrorDAnim".
    CoinWallet wallet{*this};

    // The parts the paint shop and the body kit share: the special items (one list for all
    // cars; entries 1 and 2 are car 10's cabin, entry 4 car 13's grille), car 10's light-bar
    // rig and cabin (one of them shown), and the cabin's two colour buttons.
    std::vector<engine::Ref<engine::GameObject>> SpecialItemObj;
    engine::Ref<engine::GameObject> LightBarObJects, ZamyadCabin;
    engine::Ref<engine::GameObject> BlackColorBtn, CarBodyColorBtn;
    bool ZamyadIsLight = false; // set in the scene, read by nothing

    // The body's look, shared by paint, decals and the cabin and grille that follow the body.
    bool BodyColorIsColor = true; // the viewed car's body shows its paint, not a decal
    std::vector<engine::Ref<engine::GameObject>> CarsBody;            // body mesh by car id
    std::vector<std::shared_ptr<engine::Material>> BodyTexturesColor; // the decal materials
    std::shared_ptr<engine::Material> CabinBlackMaterial;             // car 10's black cabin

    void Start() override;

    void CarChange(int Num);
    void CarInfo();
    void CarBuy(int num);
    void SportiChangeMenuSlide();
    void SportiBuySystem();
    void BuyCoin(int value) { wallet.BuyCoin(value); }
    void addcoin() { wallet.AddCoinDirect(1000); }
    void ErrorBoxWait() { wallet.ErrorBoxWait(); }
    // Car 10's cabin: 0 body look, 1 black, 2 the stored choice, 3 again after the body changed.
    void NissanCabinColorManager(int num);
    // Car 13's grille: 3 the viewed body's look, 0 car 13's stored look.
    void WranglerAngryColorCheck(int num);
    // The garage dialog with a message.
    void Notice(const std::string& message);
    // Refreshes (mode 2) every category there is, in the garage's order.
    void RefreshAllCategories();
    // The shared purchase panel and its buy button belong to an open category menu.
    void HidePurchaseWhenNoMenuIsOpen();

    // The viewed car as the categories see it: "CarId" as stored, read as car 0 when out of
    // range, and that car's parts; null where the scene has no such car.
    int ViewedCarId() const;
    engine::GameObject* ViewedCar() const;
    CarSportiManager* ViewedRecord() const;
    vehicle::CarController* ViewedController() const;

    GarageCategory* CategoryByNumber(int number) const;
    template <class T> T* Find() const {
        for (const auto& c : categories_)
            if (auto t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<GarageCategory>>& categories() const { return categories_; }

private:
    engine::GameObject* CarObject(int id) const;
    void ShowCar(int id, bool place);
    void StepCar(int step);
    void SelectViewedCar();
    void ShowSelectedCar();

    std::vector<std::unique_ptr<GarageCategory>> categories_;
};

} // namespace kestrion
