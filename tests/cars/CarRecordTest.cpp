// The car container as the garage meets it: fifteen models whose rig records are complete and
// point at the parts and materials the models are really drawn with, body-kit variants that
// differ, and the extra parts the garage looks up by name.
#include "CarTestWorld.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/cars/CarCatalog.h"
#include "scenes/cars/CarParts.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using kestrion::CarSportiManager;
using testing_support::TestEngine;

namespace {

using Objects = CarSportiManager::Objects;

// Each test gets a new engine with all the cars built in it, so a test may recolour a material
// without touching the others.
class CarContainer : public ::testing::Test {
protected:
    void SetUp() override {
        container = &scenes::BuildCarContainer(e.scene());
        for (Transform* child : container->transform().children())
            cars.push_back(&child->gameObject());
        // A fatal failure in SetUp keeps the test body from running, so the tests can index cars 0
        // to 14 without checking.
        ASSERT_EQ(cars.size(), 15u);
        // The catalogue is loaded a second time, apart from the build, to have the source values
        // to compare the built cars with.
        catalog = scenes::LoadCarCatalog(*e);
    }
    CarSportiManager& Record(int car) { return *cars[car]->GetComponent<CarSportiManager>(); }
    // The sets in order, so index 0 is Rim1. The pointers lead into the record itself and are good
    // only as long as it lives.
    std::vector<const Objects*> RimSets(const CarSportiManager& r) {
        return {&r.Rim1, &r.Rim2, &r.Rim3,  &r.Rim4,  &r.Rim5,  &r.Rim6,  &r.Rim7,
                &r.Rim8, &r.Rim9, &r.Rim10, &r.Rim11, &r.Rim12, &r.Rim13, &r.Rim14};
    }

    TestEngine e;
    GameObject* container = nullptr;
    // Indexed by car id, which is also the child order in the container. The pointers own nothing;
    // the objects belong to the engine's scene.
    std::vector<GameObject*> cars;
    std::vector<scenes::CarEntry> catalog;
};

// Walks up from the object to the root. An object counts as being under itself, because the walk
// starts at its own transform.
bool IsUnder(const GameObject& go, const GameObject& ancestor) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        if (t == &ancestor.transform()) return true;
    return false;
}

// Whether it shows once the container and the car are shown: its own flag and its parents' up
// to the car.
bool ShownOnCar(const GameObject& go, const GameObject& car) {
    // The walk stops short of the car, so its own flag is not read. The container and cars 1 to 14
    // start hidden, and their parts would otherwise all count as not shown.
    for (const Transform* t = &go.transform(); t && t != &car.transform(); t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// The meshes a variant draws: what makes two variants look different.
std::multiset<const Mesh*> MeshesOf(const GameObject& go) {
    // A multiset keeps repeats, so a variant that draws one mesh twice differs from one that draws
    // it once.
    std::multiset<const Mesh*> meshes;
    // The argument takes in inactive objects, which is needed because every variant but the stock
    // one is hidden.
    for (auto* r : go.GetComponentsInChildren<MeshRenderer>(true))
        meshes.insert(r->mesh.get());
    return meshes;
}

// Gives null for a missing object or one without a renderer, so a comparison with the expected
// material fails instead of crashing.
Material* MaterialOf(const GameObject* go) {
    auto* r = go ? go->GetComponent<MeshRenderer>() : nullptr;
    return r ? r->material() : nullptr;
}

TEST_F(CarContainer, HoldsFifteenCarsWithOnlyTheFirstShown) {
    EXPECT_EQ(container->tag, "Cars");
    // The container is hidden while car 0 keeps its own flag on, so showing the container reveals
    // that one car.
    EXPECT_FALSE(container->activeSelf());
    for (int id = 0; id < 15; ++id) {
        GameObject& car = *cars[id];
        // Ids are padded to two digits: 7 gives "Car07" and 12 gives "Car12".
        EXPECT_EQ(car.name, "Car" + std::string(id < 10 ? "0" : "") + std::to_string(id));
        EXPECT_EQ(car.tag, "PlayerCar");
        EXPECT_EQ(car.activeSelf(), id == 0);
        EXPECT_NE(car.GetComponent<vehicle::CarController>(), nullptr);
        EXPECT_NE(car.GetComponent<CarSportiManager>(), nullptr);
    }
}

TEST_F(CarContainer, RecordsHoldTheCountsTheGarageWalksWithNothingEmpty) {
    for (int id = 0; id < 15; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        CarSportiManager& r = Record(id);
        for (const Objects* rims : RimSets(r))
            EXPECT_EQ(rims->size(), 4u);
        // The exact length expected of each list. Every entry must also be filled, including the
        // stock one at index 0, so code that walks a list can use each entry without a null check.
        const std::pair<const Objects*, size_t> lists[] = {
            {&r.FrontWheel, 2}, {&r.RearWheel, 2}, {&r.FrontBumpers, 15}, {&r.RearBumpers, 10},
            {&r.SideSkirt, 10}, {&r.RoofBox, 11},  {&r.LightBar, 6}};
        for (auto [list, count] : lists) {
            EXPECT_EQ(list->size(), count);
            for (const auto& entry : *list)
                EXPECT_TRUE(entry);
        }
        for (const Objects* rims : RimSets(r))
            for (const auto& rim : *rims)
                EXPECT_TRUE(rim);
        EXPECT_TRUE(r.CarBodyDefault && r.CarBody && r.RimColor && r.RimColorDefault);
        EXPECT_TRUE(r.FlagMaterial && r.WindowColor);
        EXPECT_TRUE(r.FrontWheelCol && r.RearWheelCol);
        for (const auto* text : {&r.FrontCity, &r.FrontNum, &r.FrontNum2, &r.FrontChar, &r.RearCity,
                                 &r.RearNum, &r.RearNum2, &r.RearChar}) {
            // Fatal because the next line reads through the pointer.
            ASSERT_TRUE(*text);
            EXPECT_FALSE((*text)->text.empty());
        }
        ASSERT_TRUE(r.DefaultPelak && r.FrontPelak && r.RearPelak);
        // A fresh car shows its stock plate; the texts sit on the custom plates.
        EXPECT_TRUE(r.DefaultPelak->activeSelf());
        // Both custom plates start hidden. Their texts are children of them, as checked below, and
        // so appear and vanish with the plate.
        EXPECT_FALSE(r.FrontPelak->activeSelf());
        EXPECT_FALSE(r.RearPelak->activeSelf());
        for (const auto* text : {&r.FrontCity, &r.FrontNum, &r.FrontNum2, &r.FrontChar})
            EXPECT_TRUE(IsUnder((*text)->gameObject(), *r.FrontPelak));
        for (const auto* text : {&r.RearCity, &r.RearNum, &r.RearNum2, &r.RearChar})
            EXPECT_TRUE(IsUnder((*text)->gameObject(), *r.RearPelak));
        // At least five steering stages, each a strength above 0 and at most 1. Stage 0 is the one
        // a new car is delivered with.
        EXPECT_GE(r.SteerAngle.size(), 5u);
        for (float strength : r.SteerAngle) {
            EXPECT_GT(strength, 0);
            EXPECT_LE(strength, 1);
        }
    }
}

TEST_F(CarContainer, EachVisualWheelShowsRimSetOneAndFollowsItsWheelCollider) {
    for (int id = 0; id < 15; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        CarSportiManager& r = Record(id);
        auto& c = *cars[id]->GetComponent<vehicle::CarController>();
        // Both arrays run front left, front right, rear left, rear right. The rim sets use the
        // same order, so one index w picks the visual wheel, its collider and its rim.
        GameObject* wheels[4] = {r.FrontWheel[0].get(), r.FrontWheel[1].get(), r.RearWheel[0].get(),
                                 r.RearWheel[1].get()};
        vehicle::WheelCollider* colliders[4] = {c.wheelFL.get(), c.wheelFR.get(), c.wheelRL.get(),
                                                c.wheelRR.get()};
        // The record keeps one collider per axle, the left one: index 0 in front and index 2 at
        // the rear.
        EXPECT_EQ(r.FrontWheelCol.get(), colliders[0]);
        EXPECT_EQ(r.RearWheelCol.get(), colliders[2]);
        for (int w = 0; w < 4; ++w) {
            EXPECT_EQ(colliders[w]->wheelModel.get(), &wheels[w]->transform());
            EXPECT_EQ(wheels[w]->transform().localScale(), Vector3::One()); // the garage's width
            int shown = 0;
            // Counts the separate rim objects on this wheel. Fourteen of them prove that no two
            // sets share an object, so hiding one set cannot hide part of another.
            std::set<const GameObject*> distinct;
            for (const Objects* rims : RimSets(r)) {
                const GameObject& rim = *(*rims)[w];
                EXPECT_EQ(rim.transform().parent(), &wheels[w]->transform());
                distinct.insert(&rim);
                if (rim.activeSelf()) ++shown;
            }
            // Exactly one rim shows and Rim1 is shown, so together the two checks prove that the
            // other thirteen are hidden.
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(r.Rim1[w]->activeSelf());
            EXPECT_EQ(distinct.size(), 14u);
        }
        // The styles are different rims, not one rim fourteen times.
        std::set<const Mesh*> styles;
        // The first wheel is enough to tell the styles apart. Meshes are compared by address, so
        // each set needs a mesh object of its own.
        for (const Objects* rims : RimSets(r))
            styles.insert((*rims)[0]->GetComponent<MeshRenderer>()->mesh.get());
        EXPECT_EQ(styles.size(), 14u);
    }
}

TEST_F(CarContainer, BodyKitListsShowVariantZeroAndTheirVariantsDiffer) {
    for (int id = 0; id < 15; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        CarSportiManager& r = Record(id);
        for (const Objects* list :
             {&r.FrontBumpers, &r.RearBumpers, &r.SideSkirt, &r.RoofBox, &r.LightBar}) {
            // Holds one entry per different look. If two variants drew the same meshes, the set
            // would end up shorter than the list.
            std::set<std::multiset<const Mesh*>> looks;
            for (size_t i = 0; i < list->size(); ++i) {
                const GameObject& variant = *(*list)[i];
                EXPECT_EQ(variant.activeSelf(), i == 0);
                // Only the stock variant may draw nothing, as a car without a roof box does. Any
                // later variant without meshes would look like a part that was never fitted.
                if (i > 0) {
                    EXPECT_FALSE(MeshesOf(variant).empty()) << "variant " << i;
                }
                looks.insert(MeshesOf(variant));
            }
            EXPECT_EQ(looks.size(), list->size());
        }
    }
}

TEST_F(CarContainer, RecordMaterialsAreTheOnesTheModelDrawsWith) {
    scenes::CarGarageParts parts = scenes::FindCarGarageParts(*container);
    ASSERT_EQ(parts.CarsBody.size(), 15u);
    // Body and rim colours together, six channels per car. Two cars may share a body colour as
    // long as their rims differ.
    std::set<std::tuple<float, float, float, float, float, float>> factoryColours;
    for (int id = 0; id < 15; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        CarSportiManager& r = Record(id);
        Material* body = MaterialOf(parts.CarsBody[id].get());
        ASSERT_EQ(body, r.CarBody.get());
        EXPECT_NE(r.CarBody, r.CarBodyDefault); // the factory colour survives a recolour
        // Must be compared before the recolouring below, which changes the car's paint but leaves
        // the factory material as it was.
        EXPECT_EQ(r.CarBody->color(), r.CarBodyDefault->color());
        EXPECT_EQ(r.CarBody->shader, "Paint");
        // Paints through the record and reads the colour back through the drawn part, which shows
        // that a recolour reaches the model with no further step.
        r.CarBody->SetColor("_BaseColor", {0.1f, 0.9f, 0.2f, 1});
        EXPECT_EQ(MaterialOf(parts.CarsBody[id].get())->color(), (Color{0.1f, 0.9f, 0.2f, 1}));

        // All fourteen rim sets draw with one material, so a rim colour stays on when another set
        // is shown.
        for (const Objects* rims : RimSets(r))
            for (const auto& rim : *rims)
                EXPECT_EQ(MaterialOf(rim.get()), r.RimColor.get());
        EXPECT_NE(r.RimColor, r.RimColorDefault);
        Transform* windows = cars[id]->transform().Find("Model/Windows");
        ASSERT_NE(windows, nullptr);
        EXPECT_EQ(MaterialOf(&windows->gameObject()), r.WindowColor.get());
        EXPECT_EQ(r.WindowColor->shader, "Glass");
        EXPECT_TRUE(r.WindowColor->HasProperty("_DiffuseColor"));
        ASSERT_TRUE(parts.FlagsObject[id]);
        EXPECT_FALSE(parts.FlagsObject[id]->activeSelf());
        Transform* cloth = parts.FlagsObject[id]->transform().Find("Cloth");
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(MaterialOf(&cloth->gameObject()), r.FlagMaterial.get());
        ASSERT_TRUE(parts.CarTireMaterial[id]);
        // The four tyres share one material, so a single tread change covers the whole car.
        for (const auto& wheel : {r.FrontWheel[0], r.FrontWheel[1], r.RearWheel[0], r.RearWheel[1]})
            EXPECT_EQ(MaterialOf(&wheel->transform().Find("Tyre")->gameObject()),
                      parts.CarTireMaterial[id].get());

        // Read from the default materials, because the body paint has been green since the
        // recolouring above.
        Color b = r.CarBodyDefault->color(), c = r.RimColorDefault->color();
        factoryColours.insert({b.r, b.g, b.b, c.r, c.g, c.b});
    }
    EXPECT_EQ(factoryColours.size(), 15u);
    // Compared by address: if two cars shared a paint material, recolouring one would recolour the
    // other.
    std::set<Material*> bodies;
    for (int id = 0; id < 15; ++id)
        bodies.insert(Record(id).CarBody.get());
    EXPECT_EQ(bodies.size(), 15u); // every car has its own paint
}

TEST_F(CarContainer, SpecialItemsSitOnTheirCarsHiddenAndPaintedWithTheBody) {
    scenes::CarGarageParts parts = scenes::FindCarGarageParts(*container);
    ASSERT_EQ(parts.SpecialItemObj.size(), 10u);
    // The car that carries each special item, by entry: entry 0 is on car 1, entries 1 and 2 on
    // car 10, entry 4 on car 13.
    const int owner[10] = {1, 10, 10, 1, 13, 1, 1, 1, 1, 1};
    for (int entry = 0; entry < 10; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        GameObject* item = parts.SpecialItemObj[entry].get();
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(IsUnder(*item, *cars[owner[entry]]));
        EXPECT_FALSE(item->activeSelf());
        // The paint shop swaps the material of the item's own renderer.
        EXPECT_NE(MaterialOf(item), nullptr);
    }
    // These entries draw with their car's own paint object, so a body recolour reaches them too.
    for (int entry : {1, 2})
        EXPECT_EQ(MaterialOf(parts.SpecialItemObj[entry].get()), Record(10).CarBody.get());
    EXPECT_EQ(MaterialOf(parts.SpecialItemObj[4].get()), Record(13).CarBody.get());

    // Car 10: the cabin and the light-bar rig exclude each other; its light bars are on the rig.
    ASSERT_TRUE(parts.LightBarObJects && parts.ZamyadCabin);
    EXPECT_TRUE(IsUnder(*parts.LightBarObJects, *cars[10]));
    // Car 10 starts with the cabin on and the rig off. Entries 1 and 2 hang under the cabin and
    // the light bars under the rig, so switching between the two takes the fitted parts along.
    EXPECT_TRUE(parts.ZamyadCabin->activeSelf());
    EXPECT_FALSE(parts.LightBarObJects->activeSelf());
    EXPECT_TRUE(IsUnder(*parts.SpecialItemObj[1], *parts.ZamyadCabin));
    EXPECT_TRUE(IsUnder(*parts.SpecialItemObj[2], *parts.ZamyadCabin));
    for (const auto& bar : Record(10).LightBar)
        EXPECT_TRUE(IsUnder(*bar, *parts.LightBarObJects));
}

TEST_F(CarContainer, FifteenDistinctModelsWithinTheTriangleBudget) {
    std::set<std::string> recipes;
    for (int id = 0; id < 15; ++id) {
        size_t triangles = 0;
        // Inactive objects are included because the container is hidden; the second test then
        // drops what is switched off on the car itself. The budget thus covers one rim set and the
        // stock kit, not all the variants.
        for (auto* r : cars[id]->GetComponentsInChildren<MeshRenderer>(true))
            if (ShownOnCar(r->gameObject(), *cars[id])) triangles += r->mesh->triangleCount();
        EXPECT_LE(triangles, 3000u) << "car " << id;
        // The body name in the catalogue must lead to a known recipe. Distinct names alone would
        // not show that.
        EXPECT_NE(scenes::FindCarRecipe(catalog[id].body), nullptr) << catalog[id].body;
        recipes.insert(catalog[id].body);
    }
    EXPECT_EQ(recipes.size(), 15u); // fifteen shapes, not one shape repainted
}

TEST_F(CarContainer, ControllersAndWheelsCarryTheCatalogueTuning) {
    ASSERT_EQ(catalog.size(), 15u);
    for (int id = 0; id < 15; ++id) {
        SCOPED_TRACE("car " + std::to_string(id));
        const scenes::CarEntry& entry = catalog[id];
        auto& c = *cars[id]->GetComponent<vehicle::CarController>();
        // Exact comparison is right here, since the values are expected to be handed over
        // unchanged, not computed.
        EXPECT_EQ(c.maxEngineTorque, entry.tuning.maxEngineTorque);
        EXPECT_EQ(c.brakeTorque, entry.tuning.brakeTorque);
        EXPECT_EQ(c.driveType, entry.tuning.driveType);
        // Delivered at steering stage 0, both assists equal as the garage keeps them.
        EXPECT_EQ(c.steerHelperAngular, Record(id).SteerAngle[0]);
        EXPECT_EQ(c.steerHelperLinear, Record(id).SteerAngle[0]);
        // The whole table must arrive from the catalogue, not just the first stage that the
        // controller starts with.
        EXPECT_EQ(Record(id).SteerAngle, entry.SteerAngle);
        for (vehicle::WheelCollider* w : c.wheels()) {
            EXPECT_EQ(w->radius, entry.tuning.wheelRadius);
            EXPECT_FLOAT_EQ(w->targetPosition, 0.53f); // the garage's default ride height
        }
        EXPECT_FALSE(entry.maker.empty());
        EXPECT_FALSE(entry.model.empty());
        EXPECT_GE(entry.price, 0);
    }
    EXPECT_EQ(catalog[0].price, 0); // cars 0 and 1 come free with every profile
    EXPECT_EQ(catalog[1].price, 0);
}

TEST(CarCatalogMissing, CarsAreStillBuiltCompleteAndTheFileIsLogged) {
    TestEngine e;
    testing_support::TempDir empty;
    // Set before the cars are built, so that the build looks for its catalogue in an empty folder
    // and has to do without it.
    e->application().assetsPath = empty.path();
    GameObject& container = scenes::BuildCarContainer(e.scene());
    ASSERT_EQ(container.transform().childCount(), 15u);
    bool logged = false;
    // Looks for the file name anywhere in a line, so the wording of the message may change as long
    // as it still names the file.
    for (const std::string& line : e->log().lines())
        if (line.find("cars.json") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
    // The last car stands for the rest: its lists must have their full length and its steering
    // table must not be empty, because other code reads stage 0 without asking where the values
    // came from.
    auto& r = *container.transform().GetChild(14)->gameObject().GetComponent<CarSportiManager>();
    EXPECT_EQ(r.FrontBumpers.size(), 15u);
    EXPECT_EQ(r.Rim14.size(), 4u);
    EXPECT_FALSE(r.SteerAngle.empty());
}

} // namespace
