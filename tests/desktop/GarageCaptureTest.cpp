// The garage screen in a real window: the viewed car stands on the showroom floor behind the
// interface. Captured with the car and once more with it hidden; the car must change a good
// part of the middle of the picture, and the floor must show around it.
#include "VirtualDisplay.h"

#include "flow/GameSceneFixture.h"
#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "garage/BodyKitMembers.h"
#include "garage/CarBodyColorCategory.h"
#include "garage/FlagTextureCategory.h"
#include "garage/PelakSystemCategory.h"
#include "garage/SportiMenuManager.h"
#include "menu/MenuManager.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::shared_ptr<engine::Texture2D> Capture(engine::Engine& engine, desktop::DesktopBackend& backend,
                                           const fs::path& file) {
    fs::remove(file);
    engine.Service<engine::ScreenCapture>().CaptureScreenshot(file);
    backend.Step(1.0 / 60);
    for (int i = 0; i < 200 && !fs::exists(file); ++i)
        usleep(10000);
    return engine::Texture2D::LoadFile(file);
}

float Difference(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The menu scene, then the garage once the menu's screen has slid away.
void OpenGarage(testing_support::GameSceneEngine& e, desktop::DesktopBackend& backend) {
    e->scenes().LoadSceneNow(1);
    for (int i = 0; i < 3; ++i)
        backend.Step(1.0 / 60);
    e.Get<kestrion::MenuManager>().ToGarageButton(0);
    for (int i = 0; i < 40; ++i)
        backend.Step(1.0 / 60);
}

TEST(GarageCapture, TheViewedCarStandsOnTheShowroomFloor) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    OpenGarage(e, backend);
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    auto withCar = Capture(*e, backend, dir / "garage.png");
    ASSERT_TRUE(withCar);
    auto& garage = e.Get<kestrion::SportiMenuManager>();
    ASSERT_NE(garage.ViewedCar(), nullptr);
    EXPECT_TRUE(garage.ViewedCar()->activeInHierarchy());
    garage.ViewedCar()->SetActive(false);
    backend.Step(1.0 / 60);
    auto empty = Capture(*e, backend, dir / "garage-empty.png");
    ASSERT_TRUE(empty);

    // The middle of the screen, between the information panel and the buy button.
    int changed = 0, samples = 0;
    for (int y = 260; y < 500; y += 4)
        for (int x = 420; x < 860; x += 4, ++samples)
            if (Difference(withCar->GetPixel(x, y), empty->GetPixel(x, y)) > 0.15f) ++changed;
    EXPECT_GT(changed, samples / 5) << "the car covers too little of the middle";
    // Where the car stands the lit floor shows once it is gone.
    engine::Color floor = empty->GetPixel(640, 400);
    EXPECT_GT(floor.r + floor.g + floor.b, 0.3f) << "no lit floor under the car";
}

// The second car with a body kit fitted before the menu scene starts: bumper, skirts, roof
// box and lamp pod. The garage's start puts them on; taking them off again (stock parts, no
// special item) must change a good part of the car's picture.
TEST(GarageCapture, AFittedBodyKitShowsOnTheCar) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    prefs::PrefStore& prefs = e->prefs();
    const int car = 1;
    prefs.SetInt(kestrion::keys::CurrentCarSelected, car);
    struct Fitting {
        const kestrion::BodyKitMember& member;
        int item;
    };
    const Fitting kit[] = {{kestrion::kFrontBumpers, 5},
                           {kestrion::kSideSkirt, 3},
                           {kestrion::kRoofBox, 4},
                           {kestrion::kSpecialItem, 7}};
    for (const Fitting& f : kit) {
        prefs.SetInt(f.member.keys.bought(f.item, car), kestrion::kBoughtMark);
        prefs.SetInt(f.member.keys.fitted(car), f.item);
    }
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    OpenGarage(e, backend);
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    auto fitted = Capture(*e, backend, dir / "garage-body-kit.png");
    ASSERT_TRUE(fitted);

    auto& garage = e.Get<kestrion::SportiMenuManager>();
    ASSERT_EQ(garage.ViewedCarId(), car);
    for (const Fitting& f : kit) {
        const engine::HandlerInfo* check = garage.Type().FindHandler(f.member.check);
        ASSERT_NE(check, nullptr) << f.member.check;
        check->invoke(garage, engine::Value{f.member.noneItem >= 0 ? f.member.noneItem : 0});
    }
    backend.Step(1.0 / 60);
    auto stock = Capture(*e, backend, dir / "garage-stock.png");
    ASSERT_TRUE(stock);

    int changed = 0;
    for (int y = 200; y < 560; y += 4)
        for (int x = 300; x < 980; x += 4)
            if (Difference(fitted->GetPixel(x, y), stock->GetPixel(x, y)) > 0.15f) ++changed;
    EXPECT_GT(changed, 400) << "the fitted parts change too little of the car";
}

// Pixels of the car's middle where blue clearly leads: the paint a test gives the body.
int BluePixels(const engine::Texture2D& picture) {
    int blue = 0;
    for (int y = 260; y < 500; y += 4)
        for (int x = 420; x < 860; x += 4) {
            engine::Color c = picture.GetPixel(x, y);
            if (c.b > c.r + 0.2f && c.b > c.g + 0.1f) ++blue;
        }
    return blue;
}

// The first car bought in blue through the paint shop, without reflection, then previewed at
// full reflection: the body draws in the bought colour, and the reflection strength changes
// how the painted body looks.
TEST(GarageCapture, APaintedCarShowsItsColourAndItsReflection) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    e->prefs().SetInt(kestrion::keys::Coin, 5000);
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    OpenGarage(e, backend);
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i)
            backend.Step(1.0 / 60);
    };
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    auto factory = Capture(*e, backend, dir / "garage-factory-paint.png");
    ASSERT_TRUE(factory);

    auto& garage = e.Get<kestrion::SportiMenuManager>();
    auto& body = *garage.Find<kestrion::CarBodyColorCategory>();
    ASSERT_TRUE(body.CCPScript && body.slider);
    garage.Type().FindHandler("CarBodyColorManager")->invoke(garage, engine::Value{0});
    body.CCPScript->SetColor({0.1f, 0.3f, 0.95f, 1});
    body.slider->SetValue(0);
    garage.SportiBuySystem();
    EXPECT_EQ(e->prefs().GetInt(kestrion::keys::Coin), 5000 - body.price);
    steps(30); // the menu slides away
    auto painted = Capture(*e, backend, dir / "garage-painted.png");
    ASSERT_TRUE(painted);
    EXPECT_LT(BluePixels(*factory), 20) << "the factory paint is red";
    EXPECT_GT(BluePixels(*painted), 300) << "the bought blue does not show on the body";

    garage.Type().FindHandler("CarBodyColorManager")->invoke(garage, engine::Value{0});
    body.slider->SetValue(1);
    steps(30);
    auto shiny = Capture(*e, backend, dir / "garage-painted-shiny.png");
    ASSERT_TRUE(shiny);
    double change = 0;
    int samples = 0;
    for (int y = 260; y < 500; y += 4)
        for (int x = 420; x < 860; x += 4) {
            engine::Color c = painted->GetPixel(x, y);
            if (c.b > c.r + 0.2f && c.b > c.g + 0.1f)
                change += Difference(c, shiny->GetPixel(x, y)), ++samples;
        }
    ASSERT_GT(samples, 0);
    EXPECT_GT(change / samples, 0.08) << "full reflection looks like none";
}

// Pixels of the car's middle that are flame yellow: the flame decal's core.
int YellowPixels(const engine::Texture2D& picture) {
    int yellow = 0;
    for (int y = 260; y < 500; y += 4)
        for (int x = 420; x < 860; x += 4) {
            engine::Color c = picture.GetPixel(x, y);
            if (c.r > c.b + 0.12f && c.g > c.b + 0.1f && c.g > 0.6f * c.r) ++yellow;
        }
    return yellow;
}

// The first car with the flame decal and a flag fitted before the garage opens: the decal's
// picture covers the body and the flag flies at its rear corner. Taking both off (the paint
// back, the flag removed) must take the flames away and change the flag's corner.
TEST(GarageCapture, AFittedDecalAndFlagShowOnTheCar) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    OpenGarage(e, backend);
    auto& garage = e.Get<kestrion::SportiMenuManager>();
    auto& flags = *garage.Find<kestrion::FlagTextureCategory>();
    auto indexOf = [](const auto& list, const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->name == name) return static_cast<int>(i);
        return -1;
    };
    int flames = indexOf(garage.BodyTexturesColor, "Decal flames");
    int star = indexOf(flags.FlagTextures, "star");
    ASSERT_GE(flames, 0);
    ASSERT_GE(star, 0);
    prefs::PrefStore& prefs = e->prefs();
    prefs.SetInt(kestrion::keys::BodyTextureIsBuyed(0), flames);
    kestrion::SetBool(*e, kestrion::keys::IsTextured(0), true);
    prefs.SetInt(kestrion::keys::FlagTextureIsBuyed(0), star);
    kestrion::SetBool(*e, kestrion::keys::IsFlag(0), true);
    garage.RefreshAllCategories();
    backend.Step(1.0 / 60);
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    auto dressed = Capture(*e, backend, dir / "garage-decal-flag.png");
    ASSERT_TRUE(dressed);

    kestrion::SetBool(*e, kestrion::keys::IsTextured(0), false);
    garage.Type().FindHandler("FlagTextureManager")->invoke(garage, engine::Value{3});
    garage.RefreshAllCategories();
    backend.Step(1.0 / 60);
    auto plain = Capture(*e, backend, dir / "garage-plain.png");
    ASSERT_TRUE(plain);
    // The floor's ring is in both pictures; the flames only in the first.
    EXPECT_GT(YellowPixels(*dressed), YellowPixels(*plain) + 200)
        << "the flames do not show on the body";
    // The flag flies over the rear corner, at the top left of the showroom's first view
    // (pixel rows count from the bottom).
    int changed = 0;
    for (int y = 520; y < 660; y += 2)
        for (int x = 360; x < 460; x += 2)
            if (Difference(dressed->GetPixel(x, y), plain->GetPixel(x, y)) > 0.2f) ++changed;
    EXPECT_GT(changed, 80) << "no flag at the car's rear corner";
}

// A plate bought for the first car before the garage opens is drawn on the car: blanking its
// texts changes the car's picture. The plate menu slid up shows the white on-screen plate and
// the 1-9 keypad with the key of the slot under the cursor (the plate's first "1") highlighted.
TEST(GarageCapture, ABoughtPlateShowsOnTheCarAndItsMenuHighlightsTheSlotsKey) {
    KES_REQUIRE_DISPLAY();
    testing_support::GameSceneEngine e;
    prefs::PrefStore& prefs = e->prefs();
    using namespace kestrion::keys;
    prefs.SetInt(CarPelakSystem(0), kestrion::PelakSystemCategory::kFitted);
    for (auto [key, digit] : {std::pair{num1_0(0), 1},
                              {num1_1(0), 2},
                              {num2_0(0), 3},
                              {num2_1(0), 4},
                              {num2_2(0), 5},
                              {City0_0(0), 6},
                              {City0_1(0), 7}})
        prefs.SetInt(key, digit);
    prefs.SetString(CharValue(0), "ﺝ");
    desktop::DesktopBackend backend(*e, {.audio = false});
    ASSERT_TRUE(backend.Open()) << backend.error();
    OpenGarage(e, backend);
    auto& garage = e.Get<kestrion::SportiMenuManager>();
    kestrion::CarSportiManager* record = garage.ViewedRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->FrontPelak->activeInHierarchy());
    EXPECT_EQ(record->FrontNum2->text, "345");
    fs::path dir = fs::path(KESTRION_BINARY).parent_path() / "captures";
    fs::create_directories(dir);
    auto withPlate = Capture(*e, backend, dir / "garage-plate.png");
    ASSERT_TRUE(withPlate);
    for (auto* text :
         {&record->FrontNum, &record->FrontChar, &record->FrontNum2, &record->FrontCity,
          &record->RearNum, &record->RearChar, &record->RearNum2, &record->RearCity})
        (*text)->text.clear();
    backend.Step(1.0 / 60);
    auto blank = Capture(*e, backend, dir / "garage-plate-blank.png");
    ASSERT_TRUE(blank);
    int changed = 0;
    for (int y = 150; y < 560; y += 2)
        for (int x = 300; x < 1000; x += 2)
            if (Difference(withPlate->GetPixel(x, y), blank->GetPixel(x, y)) > 0.3f) ++changed;
    EXPECT_GT(changed, 25) << "the plate's texts hardly show on the car";

    garage.Type().FindHandler("PelakSystemManager")->invoke(garage, engine::Value{0});
    for (int i = 0; i < 30; ++i)
        backend.Step(1.0 / 60);
    auto menu = Capture(*e, backend, dir / "garage-plate-menu.png");
    ASSERT_TRUE(menu);
    const auto& plate = *garage.Find<kestrion::PelakSystemCategory>();
    // The keys are 64 apart with digit 5 centred at (970, 105); looked at beside their labels.
    auto key = [&](int digit) { return menu->GetPixel(970 + (digit - 5) * 64 - 20, 130); };
    EXPECT_LT(Difference(plate.CurrentPelakBtnColor, key(1)), 0.15f) << "the slot's key";
    EXPECT_LT(Difference(engine::Color::White(), key(2)), 0.15f) << "another key";
    EXPECT_LT(Difference(engine::Color::White(), key(9)), 0.15f) << "the last key";
    // The on-screen plate's face, above its first group and its letter.
    engine::Color face = menu->GetPixel(245, 153);
    EXPECT_GT(face.r + face.g + face.b, 2.6f) << "no white plate on the screen";
}

} // namespace
