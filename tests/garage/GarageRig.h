// A garage on the fifteen real car models, with every screen element the controller touches
// as a plain object, and shortcuts to drive it the way its buttons do.
#pragma once

#include "foundation/ProfileKeys.h"
#include "garage/BrakeUpCategory.h"
#include "garage/CarBodyTextureCategory.h"
#include "garage/EngineUpCategory.h"
#include "garage/FlagTextureCategory.h"
#include "garage/GarageCategory.h"
#include "garage/RimsCategory.h"
#include "garage/SportiMenuManager.h"
#include "garage/SteerAngleCategory.h"
#include "garage/TireTextureCategory.h"
#include "garage/WheelSuspentionCategory.h"
#include "garage/WheelWidthCategory.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/cars/CarParts.h"
#include "support/TestEngine.h"

#include <memory>
#include <string>

namespace testing_support {

// Builds a complete garage in its constructor but holds the controller back, so a test can first
// seed the profile through prefs or SetCoins. Start then lets the controller read that profile,
// and Call drives it through its named handlers. Results are read from the screen elements, the
// cars and the stored keys. Locks, prices and markers are parallel lists indexed by item, and
// per-car lists are indexed by car id.
class GarageRig {
public:
    // Declared first so that it is destroyed last. The pointers below refer to objects in its
    // scene and own nothing.
    TestEngine e;
    kestrion::SportiMenuManager* garage = nullptr;
    engine::GameObject* cars = nullptr;
    engine::GameObject* ui = nullptr;

    GarageRig() {
        // The cars come first because the wiring looks them up by id.
        cars = &scenes::BuildCarContainer(e.scene());
        engine::GameObject& root = e.scene().CreateObject("Garage");
        garage = &root.AddComponent<kestrion::SportiMenuManager>();
        // The controller's scene start runs when the test says so.
        garage->SetEnabled(false);
        ui = &root.CreateChild("UI");
        // Runs after the controller and the UI root exist: it fills the controller's categories
        // and hangs its elements under that root.
        Wire();
    }

    // Runs the garage's scene start on the profile as the test has set it up.
    void Start() {
        // Enabling alone is not enough; the frame that follows runs the scene start. Profile
        // values the start should see must be written before this.
        garage->SetEnabled(true);
        e.Frames(1);
    }

    // Named elements.
    engine::Text& Text(const std::string& name) {
        // Child rejects an unknown name, but the component type is up to the caller: the element
        // has to have been created with a Text.
        return *Child(name).GetComponent<engine::Text>();
    }
    engine::Image& Image(const std::string& name) {
        return *Child(name).GetComponent<engine::Image>();
    }
    engine::Slider& Slider(const std::string& name) {
        return *Child(name).GetComponent<engine::Slider>();
    }
    // Reads the object's own active flag, which is what the controller switches, and does not
    // consider its parents.
    bool Shown(const std::string& name) { return Child(name).activeSelf(); }
    // The menus and the error box share one animator, so a parameter name is enough to find their
    // state.
    int AnimValue(const std::string& parameter) { return garage->Anim->GetInteger(parameter); }

    // Script-style calls by the names the buttons are bound to.
    void Call(const std::string& handler, engine::Value argument = {}) {
        const engine::HandlerInfo* h = garage->Type().FindHandler(handler);
        // An unknown name throws, so a renamed handler fails the test loudly instead of turning
        // the call into a no-op that might still pass.
        if (!h) throw std::runtime_error("no handler " + handler);
        h->invoke(*garage, argument);
    }
    void Set(const std::string& field, engine::Value value) {
        const engine::PropertyInfo* p = garage->Type().FindProperty(field);
        // Checks in order that the field exists, that it can be written and that the value was
        // accepted. Any of these failing throws, so a test does not go on with the old value.
        if (!p || !p->set || !p->set(*garage, value))
            throw std::runtime_error("cannot set " + field);
    }
    template <class T> T& Category() { return *garage->Find<T>(); }

    prefs::PrefStore& prefs() { return e->prefs(); }
    // Reads the stored balance, not the text on screen, so it shows what a purchase really saved.
    int Coins() { return prefs().GetInt(kestrion::keys::Coin); }
    void SetCoins(int coins) { prefs().SetInt(kestrion::keys::Coin, coins); }
    engine::GameObject& Car(int id) {
        // A car's id is its position among the container's children, so the order in which the
        // container is built fixes the ids.
        return cars->transform().GetChild(static_cast<size_t>(id))->gameObject();
    }
    vehicle::CarController& Controller(int id) {
        return *Car(id).GetComponent<vehicle::CarController>();
    }
    kestrion::CarSportiManager& Record(int id) {
        return *Car(id).GetComponent<kestrion::CarSportiManager>();
    }

private:
    engine::GameObject& Child(const std::string& name) {
        // Looks directly under the UI root, where Element and Object put what they create. The
        // name given there is therefore the one tests have to use.
        engine::Transform* t = ui->transform().Find(name);
        if (!t) throw std::runtime_error("no element " + name);
        return t->gameObject();
    }
    template <class W> W& Element(const std::string& name) {
        return ui->CreateChild(name).AddComponent<W>();
    }
    engine::GameObject& Object(const std::string& name) { return ui->CreateChild(name); }
    // Creates n objects numbered from 0, such as "RimsLock0" and "RimsLock1". Tests rebuild these
    // names from the item index.
    std::vector<engine::Ref<engine::GameObject>> Objects(const std::string& prefix, int n) {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(Object(prefix + std::to_string(i)));
        return out;
    }

    void Wire() {
        using namespace kestrion;
        SportiMenuManager& g = *garage;
        // Adds one entry per car to each parallel list, so the index is the car id in all of them.
        for (int id = 0; id < scenes::kCarCount; ++id) {
            g.Cars.emplace_back(Car(id));
            g.CarsLogo.push_back(
                std::make_shared<engine::Sprite>("Logo" + std::to_string(id), nullptr));
            g.CarCompanyTxt.push_back("Maker" + std::to_string(id));
            g.CarModelTxt.push_back("Model" + std::to_string(id));
            // The price grows with the id, which makes cars easy to tell apart: car 0 costs 0 and
            // car 3 costs 3000.
            g.CarsCoinValue.push_back(1000 * id);
        }
        g.Currentlogo = Element<engine::Image>("Currentlogo");
        g.CarCompanyCurrentTxt = Element<engine::Text>("CarCompanyCurrentTxt");
        g.CarModelCurrentTxt = Element<engine::Text>("CarModelCurrentTxt");
        g.CurrentCarCoin = Element<engine::Text>("CurrentCarCoin");
        g.SelectedCarlogo = Element<engine::Image>("SelectedCarlogo");
        g.SelectedCar = Element<engine::Text>("SelectedCar");
        g.EnginePowerSlider = Element<engine::Image>("EnginePowerSlider");
        g.EnginePowerSlider2 = Element<engine::Image>("EnginePowerSlider2");
        g.BrakePowerSlider = Element<engine::Image>("BrakePowerSlider");
        g.BrakePowerSlider2 = Element<engine::Image>("BrakePowerSlider2");
        g.SteerPowerSlider = Element<engine::Image>("SteerPowerSlider");
        g.SteerPowerSlider2 = Element<engine::Image>("SteerPowerSlider2");
        g.NextCar = Object("NextCar");
        g.PrevCar = Object("PrevCar");
        g.BuyButton = Object("BuyButton");
        g.SelectCarButton = Object("SelectCarButton");
        g.ScreenShotbtn = Object("ScreenShotbtn");
        g.SportiBuyMenu = Object("SportiBuyMenu");
        g.SportBuyBtn = Object("SportBuyBtn");
        g.SportiSelectBtn = Object("SportiSelectBtn");
        g.CurrentCarSpotiBuyPriceName = Element<engine::Text>("CurrentCarSpotiBuyPriceName");
        g.CurrentCarSpotiBuyPrice = Element<engine::Text>("CurrentCarSpotiBuyPrice");
        g.wallet.coinText = Element<engine::Text>("CoinTxt");
        g.wallet.dialogText = Element<engine::Text>("ErrorBoxtext");
        auto parameters = std::make_shared<engine::AnimatorController>();
        // These two integers belong to no category, so they are declared by hand. They start at 0,
        // like the menu parameters added below.
        for (const char* name : {"SportiDefaultAnim", "ErrorBoxDialog"})
            parameters->parameters.push_back({name, engine::AnimatorParameter::Type::Int, 0});
        // Taking the names from the categories keeps the animator complete when one is added. The
        // categories already exist here because the controller was created before the wiring.
        for (const auto& c : g.categories())
            parameters->parameters.push_back(
                {c->info().menuParameter, engine::AnimatorParameter::Type::Int, 0});
        g.Anim = Element<engine::Animator>("Anim");
        g.Anim->SetController(parameters);
        // The error box plays on the same animator, so this has to follow the assignment of Anim.
        g.wallet.dialogAnimator = g.Anim;
        // Makes a tab with an image and a button on one object and returns the button reference
        // the controller stores.
        auto tab = [&](const char* name) {
            engine::GameObject& o = Object(name);
            o.AddComponent<engine::Image>();
            return engine::Ref<engine::Button>(o.AddComponent<engine::Button>());
        };
        g.PersonalBtn = tab("PersonalBtn");
        g.BodyBtn = tab("BodyBtn");
        g.UpgradeBtn = tab("UpgradeBtn");
        g.DownMenuScroll = Element<engine::Scrollbar>("DownMenuScroll");
        // The two tab colours are clearly different, so a selected tab can be told from the rest
        // by its colour.
        g.SelectMenuColor = {1, 0.8f, 0, 1};
        g.DefultMenuColor = {0.3f, 0.3f, 0.3f, 1};
        WireCategories();
    }

    void WireCategories() {
        using namespace kestrion;
        auto& rims = Category<RimsCategory>();
        // Style i costs 100 * i, so style 0 is free and style 3 costs 300. Prices and locks share
        // kStyleCount, which keeps them the same length.
        for (int i = 0; i < RimsCategory::kStyleCount; ++i)
            rims.prices.push_back(100 * i);
        rims.locks = Objects("RimsLock", RimsCategory::kStyleCount);
        auto slider = [&](const std::string& name, float min, float max, float value,
                          const char* handler) {
            auto& s = Element<engine::Slider>(name);
            s.minValue = min, s.maxValue = max;
            // The start value is set without notification and before the handler is bound, so
            // wiring does not call into a controller that has not started yet.
            s.SetValueWithoutNotify(value);
            s.onValueChanged.Bind(*garage, handler);
            return engine::Ref<engine::Slider>(s);
        };
        auto& suspension = Category<WheelSuspentionCategory>();
        suspension.WheelSuspentionPrice = 250;
        suspension.FrontSuspentionSlider =
            slider("FrontSuspentionSlider", 0, 1, 0.47f, "FrontWheelSuspention");
        suspension.RearSuspentionSlider =
            slider("RearSuspentionSlider", 0, 1, 0.47f, "RearWheelSuspention");
        auto& width = Category<WheelWidthCategory>();
        width.WheelWidthPrice = 300;
        // Width starts at 1, the lower end of its range, so a test can move it up to 1.5 but not
        // below the start.
        width.FrontwidthSlider = slider("FrontwidthSlider", 1, 1.5f, 1, "FrontWheelWidth");
        width.RearwidthSlider = slider("RearwidthSlider", 1, 1.5f, 1, "RearWheelWidth");
        // Works on the common stage base, so the engine, brake and steering upgrades get the same
        // five prices, locks and markers. Stage 0 costs nothing and stage 3 costs 2000.
        auto stages = [&](StageCategory& c, const std::string& name) {
            c.prices = {0, 500, 1000, 2000, 4000};
            c.locks = Objects(name + "Lock", 5);
            c.inUseMarkers = Objects(name + "Active", 5);
        };
        stages(Category<EngineUpCategory>(), "EngineUp");
        stages(Category<BrakeUpCategory>(), "BrakeUp");
        stages(Category<SteerAngleCategory>(), "SteerAngle");
        // Has one entry per stage, in step with the prices above: stage 3 carries 30. The engine
        // upgrade alone has this list.
        Category<EngineUpCategory>().EngineUp_Levels = {0, 10, 20, 30, 40};
        WireLooks();
    }

    // Four decals, three treads and three flags on the cars' own bodies, tyres and flags.
    void WireLooks() {
        using namespace kestrion;
        // Finds the bodies, tyre materials and flag objects on the cars themselves, so what a menu
        // changes can be seen on the car.
        scenes::CarGarageParts parts = scenes::FindCarGarageParts(*cars);
        garage->CarsBody = parts.CarsBody;
        auto& decals = Category<CarBodyTextureCategory>();
        for (int i = 0; i < 4; ++i)
            garage->BodyTexturesColor.push_back(
                std::make_shared<engine::Material>("Decal" + std::to_string(i), "Paint"));
        decals.prices = {500, 600, 700, 800};
        decals.locks = Objects("TexturesLock", 4);
        // The numbered name is how tests recognise a picture once it is on a material, as in
        // "Tread1" or "Flag2".
        auto pictures = [](const std::string& name, int n) {
            std::vector<std::shared_ptr<engine::Texture2D>> out;
            for (int i = 0; i < n; ++i)
                out.push_back(std::make_shared<engine::Texture2D>(4, 4, name + std::to_string(i)));
            return out;
        };
        auto& treads = Category<TireTextureCategory>();
        treads.TireTextures = pictures("Tread", 3);
        // The first tread costs 0, in line with the tests that choose it without buying. Treads 1
        // and 2 cost 200 and 300.
        treads.prices = {0, 200, 300};
        treads.locks = Objects("TiresLock", 3);
        treads.CarTireMaterial = parts.CarTireMaterial;
        auto& flags = Category<FlagTextureCategory>();
        flags.FlagTextures = pictures("Flag", 3);
        // Unlike the treads, the flags have no free first item: prices start at 300.
        flags.prices = {300, 350, 400};
        flags.locks = Objects("FlagsLock", 3);
        // One flag object per car. The menu shows or hides it, separately from the texture on the
        // flag's material.
        flags.FlagsObject = parts.FlagsObject;
    }
};

} // namespace testing_support
