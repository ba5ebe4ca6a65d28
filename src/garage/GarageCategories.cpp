// The list of categories the garage holds. A new category adds its class here, once.
#include "garage/GarageCategories.h"

#include "garage/BodyKitMembers.h"
#include "garage/BrakeUpCategory.h"
#include "garage/CarBodyColorCategory.h"
#include "garage/CarBodyTextureCategory.h"
#include "garage/CarRimColorCategory.h"
#include "garage/EngineUpCategory.h"
#include "garage/FlagTextureCategory.h"
#include "garage/HornSoundCategory.h"
#include "garage/PelakSystemCategory.h"
#include "garage/RimsCategory.h"
#include "garage/SteerAngleCategory.h"
#include "garage/TireTextureCategory.h"
#include "garage/WheelSuspentionCategory.h"
#include "garage/WheelWidthCategory.h"
#include "garage/WindowColorCategory.h"

namespace kestrion {

namespace {

// Builds the garage's categories and registers their handlers from one list of types, so the two
// cannot drift apart. Make creates one object per type in list order, and Reflect adds one part
// per type, whose accessor looks the object up in a given garage when it is used. That lookup is
// dereferenced directly, so it relies on the garage holding the categories that Make built.
template <class... Category> struct CategoryList {
    static std::vector<std::unique_ptr<GarageCategory>> Make(SportiMenuManager& garage) {
        std::vector<std::unique_ptr<GarageCategory>> all;
        (all.push_back(std::make_unique<Category>(garage)), ...);
        return all;
    }
    static void Reflect(engine::TypeBuilder<SportiMenuManager>& t) {
        (t.Part(Category::StaticType(),
                [](SportiMenuManager& g) -> engine::Object& { return *g.Find<Category>(); }),
         ...);
    }
};

using AllCategories =
    CategoryList<RimsCategory, WheelWidthCategory, WheelSuspentionCategory, EngineUpCategory,
                 BrakeUpCategory, SteerAngleCategory, FrontBumpersCategory, RearBumpersCategory,
                 SideSkirtCategory, RoofBoxCategory, LightBarCategory, SpecialItemCategory,
                 HornSoundCategory, CarBodyColorCategory, CarRimColorCategory, WindowColorCategory,
                 CarBodyTextureCategory, TireTextureCategory, FlagTextureCategory,
                 PelakSystemCategory>;

} // namespace

// The caller owns the objects. They keep a reference to the garage, so it has to outlive them.
std::vector<std::unique_ptr<GarageCategory>> MakeGarageCategories(SportiMenuManager& garage) {
    return AllCategories::Make(garage);
}

// Works on types alone and needs no garage object yet.
void ReflectGarageCategories(engine::TypeBuilder<SportiMenuManager>& t) {
    AllCategories::Reflect(t);
}

} // namespace kestrion
