// The car looks as shipped: every decal, tread and flag of the garage data paints a picture
// with a pattern in it, and a car is built wearing its stored decal, tread and flag.
#include "scenes/cars/CarLooks.h"
#include "foundation/CarSportiManager.h"
#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarFactory.h"
#include "scenes/cars/CarLookArt.h"
#include "scenes/cars/CarParts.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace kestrion;
using scenes::art::LookKind;

// Distinct colours, to the nearest 1/16 per channel.
size_t Tones(const engine::Texture2D& t) {
    // Each channel is cut to a whole number from 0 to 16, which fits in five bits, so the three
    // shifted fields cannot overlap. Red 0.9, green 0.1 and blue 0.1 become 14, 1 and 1, packed as
    // 14369. Alpha is left out.
    std::set<int> tones;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            engine::Color c = t.GetPixel(x, y);
            tones.insert(static_cast<int>(c.r * 16) << 10 | static_cast<int>(c.g * 16) << 5 |
                         static_cast<int>(c.b * 16));
        }
    return tones.size();
}

TEST(CarLooks, EveryPatternPaintsAPatternInTheColoursGiven) {
    // Channels of 0.9 and 0.1 fall into steps 14 and 1, so these four colours stay four different
    // tones when counted.
    const std::vector<engine::Color> colours = {
        {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.9f, 0.1f, 1}, {0.1f, 0.1f, 0.9f, 1}, {0.9f, 0.9f, 0.1f, 1}};
    for (LookKind kind : {LookKind::Decal, LookKind::Tread, LookKind::Flag})
        for (const std::string& pattern : scenes::art::LookPatterns(kind)) {
            SCOPED_TRACE(pattern);
            auto picture = scenes::art::PaintLook(kind, pattern, colours);
            ASSERT_TRUE(picture);
            // Two tones are the least that can form a pattern; blended edges may add more, so
            // there is no upper limit.
            EXPECT_GE(Tones(*picture), 2u) << "a flat picture";
            // With one colour for everything, nothing but that colour shows.
            auto plain = scenes::art::PaintLook(kind, pattern, {colours[0]});
            // A pattern that mixed in a colour of its own, or shaded the given one by a full step,
            // would show a second tone here.
            EXPECT_EQ(Tones(*plain), 1u);
        }
    // A pattern name is looked up within the kind asked for, and an unknown one gives null, not a
    // substitute picture.
    EXPECT_EQ(scenes::art::PaintLook(LookKind::Flag, "camo", colours), nullptr);
}

TEST(CarLooks, TheShippedListsAreComplete) {
    testing_support::TestEngine e;
    const scenes::CarLooks& looks = e->Service<scenes::CarLooks>();
    EXPECT_GE(looks.decals.size(), 6u);
    EXPECT_GE(looks.treads.size(), 4u);
    EXPECT_GE(looks.flags.size(), 6u);
    // Prices are matched to items by position, so each price list must be as long as its item
    // list.
    EXPECT_EQ(looks.decalPrices.size(), looks.decals.size());
    EXPECT_EQ(looks.treadPrices.size(), looks.treads.size());
    EXPECT_EQ(looks.flagPrices.size(), looks.flags.size());
    for (const auto& decal : looks.decals) {
        EXPECT_EQ(decal->shader, "Paint");
        EXPECT_TRUE(decal->mainTexture());
    }
}

TEST(CarLooks, ACarIsBuiltWearingItsStoredLooks) {
    // The first three numbers and two flags are what is stored; the last three are the items
    // expected on the car. Whether the decal is worn depends on the textured flag and not on the
    // number: decal 2 with the flag off still shows the paint.
    struct Case {
        const char* why;
        int decal, tread, flag;
        bool textured, flagged;
        int decalShown, treadShown, flagShown; // -1: the paint
    } cases[] = {
        {"nothing stored", 0, 0, 0, false, false, -1, 0, 0},
        {"decal, tread and flag fitted", 2, 1, 3, true, true, 2, 1, 3},
        {"a decal bought, the paint back on", 2, 0, 0, false, false, -1, 0, 0},
        {"out of range reads as item 0", 99, -4, 1000, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case has its own engine, so no stored choice or built car carries over to the next
        // one.
        testing_support::TestEngine e;
        constexpr int kCar = 4;
        // The choices must be stored before the cars are built, since building is what reads them
        // and nothing here applies them afterwards.
        e->prefs().SetInt(keys::BodyTextureIsBuyed(kCar), c.decal);
        e->prefs().SetInt(keys::TireTextureIsBuyed(kCar), c.tread);
        e->prefs().SetInt(keys::FlagTextureIsBuyed(kCar), c.flag);
        SetBool(*e, keys::IsTextured(kCar), c.textured);
        SetBool(*e, keys::IsFlag(kCar), c.flagged);
        const scenes::CarLooks& looks = e->Service<scenes::CarLooks>();
        engine::GameObject& container = e.scene().CreateObject("Cars");
        // Cars 0 to 4 are all built so that the child index used below equals the car's id.
        for (int id = 0; id <= kCar; ++id)
            scenes::BuildCar(container, id);
        scenes::CarGarageParts parts = scenes::FindCarGarageParts(container);
        auto& record =
            *container.transform().GetChild(kCar)->gameObject().GetComponent<CarSportiManager>();

        engine::Material* body =
            parts.CarsBody[kCar]->GetComponent<engine::MeshRenderer>()->material();
        // Without a decal the body must draw with the record's own paint material, the same
        // object. With one it draws with another material, recognised by the decal's name.
        if (c.decalShown < 0)
            EXPECT_EQ(body, record.CarBody.get());
        else
            EXPECT_EQ(body->name, looks.decals[static_cast<size_t>(c.decalShown)]->name);
        // The tread has no on/off flag, so its texture is expected in every case, item 0 included.
        auto tread = parts.CarTireMaterial[kCar]->mainTexture();
        ASSERT_TRUE(tread);
        EXPECT_EQ(tread->name, looks.treads[static_cast<size_t>(c.treadShown)]->name);
        // The flag's picture is set even while the flag is hidden; the stored switch decides only
        // whether the object shows.
        ASSERT_TRUE(record.FlagMaterial->mainTexture());
        EXPECT_EQ(record.FlagMaterial->mainTexture()->name,
                  looks.flags[static_cast<size_t>(c.flagShown)]->name);
        EXPECT_EQ(parts.FlagsObject[kCar]->activeSelf(), c.flagged);
        // The car before it wears only its own defaults.
        EXPECT_FALSE(parts.FlagsObject[kCar - 1]->activeSelf());
    }
}

} // namespace
