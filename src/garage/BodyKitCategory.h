// The body kit: front bumpers, rear bumpers, side skirts, roof boxes, light bars and special
// items. One category serves all six; a member's names, numbers, keys, variant list, cars and
// extra steps are a BodyKitMember value (BodyKitMembers.h), and BodyKitPart<member> offers the
// category under that member's own names.
//
// Fitting a variant shows it and hides its siblings. Car 10 has a light-bar rig and a cabin that
// exclude each other: fitting a light bar there selects the rig, fitting special item 1 the
// cabin, and the choice ("NissanIsLight") is shown by the refresh of both members.
#pragma once

#include "garage/ItemCategory.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace engine {
class Engine;
}

namespace kestrion {

// The notice of a category the viewed car does not offer.
inline constexpr char kItemNotForThisCar[] = "!ﺖﺴﯿﻧ ﻝﺎﻌﻓ ﺮﻈﻧ ﺩﺭﻮﻣ ﻦﯿﺷﺎﻣ ﯼﺍﺮﺑ ﻢﺘﯾﺁ";

// Car 10's parts that a member also switches.
enum class Car10Part { None, LightBarRig, Cabin };

// A menu shown only while one car is viewed.
struct CarMenu {
    const char* field = nullptr; // its field name; null: no menu
    int car = -1;
};

struct BodyKitMember {
    static constexpr int kCarCount = 15;
    static constexpr uint16_t kAllCars = (1u << kCarCount) - 1;
    static constexpr uint16_t Cars(std::initializer_list<int> ids) {
        uint16_t mask = 0;
        for (int id : ids)
            mask = static_cast<uint16_t>(mask | (1u << id));
        return mask;
    }
    static constexpr uint16_t AllCarsBut(std::initializer_list<int> ids) {
        return static_cast<uint16_t>(kAllCars & ~Cars(ids));
    }

    CategoryInfo info;
    ItemKeys keys;
    // Handler and field names: item handler, check, highlighted item, prices, lock overlays.
    const char *item, *check, *idField, *priceField, *lockField;
    // The variants: this list of the viewed car's rig record, walked by `count`; null for the
    // garage's special-item list, walked by its length.
    CarSportiManager::Objects CarSportiManager::*variants = nullptr;
    int count = 0;
    // The item that means "none": never shown, always bought, the fitted item by default.
    int noneItem = -1;
    uint16_t offeredCars = kAllCars;
    // The category button and its cover, for a member not every car offers.
    const char *buttonField = nullptr, *coverField = nullptr;
    bool freeFirstItem = true;  // opening marks item 0 bought
    bool hideBuyOnOpen = false; // opening hides the buy button
    bool noticeOnMode3 = false; // mode 3 shows kItemNotForThisCar
    Car10Part car10 = Car10Part::None;
    std::array<CarMenu, 3> carMenus{};

    constexpr bool Offers(int car) const {
        return car >= 0 && car < kCarCount && (offeredCars >> car & 1u) != 0;
    }
    int DefaultItem() const { return noneItem >= 0 ? noneItem : 0; }
};

// The item fitted to `car` as stored: the member's default when nothing is stored, and, logged,
// when the stored id is none of the first `variantCount` variants nor the member's "none".
int StoredBodyKitItem(engine::Engine& engine, const BodyKitMember& member, int car,
                      int variantCount);

class BodyKitCategory : public ItemCategory {
    KES_COMPONENT(BodyKitCategory, ItemCategory)

public:
    static constexpr int kZamyad = 10; // the car with the light-bar rig and the cabin

    // Registered under the member's names.
    engine::Ref<engine::Button> categoryButton;
    engine::Ref<engine::GameObject> categoryCover;
    std::array<engine::Ref<engine::GameObject>, 3> carMenus;

    const BodyKitMember& member() const { return member_; }

    // The item handler: highlight, preview and, if bought, fit item `id`.
    void Choose(int id);
    // Shows variant `id` on the viewed car and hides the others.
    void Check(int id);
    // Car 10's rig or cabin as stored, whichever car is viewed.
    void CheckIsLight();

protected:
    BodyKitCategory(SportiMenuManager& garage, const BodyKitMember& member);

    void Fit(int item) override { Check(item); }
    int FittedItem() const override;
    void Fitted(int id) override;
    void Open() override;
    void Refresh() override;
    void Special() override;
    void Buy() override;

private:
    engine::GameObject* Variant(int id) const;
    int VariantCount() const;
    bool IsNone(int id) const { return member_.noneItem >= 0 && id == member_.noneItem; }
    void ShowCar10Parts(int id);
    void ShowCategoryButton(bool offered);
    void CallGarage(const char* handler, int argument);

    const BodyKitMember& member_;
};

// Registers a member's handlers and fields under its names.
template <class T> void RegisterBodyKitMember(engine::TypeBuilder<T>& t, const BodyKitMember& m) {
    t.Handler(m.info.manager, static_cast<void (T::*)(int)>(&T::Manager));
    t.Handler(m.item, static_cast<void (T::*)(int)>(&T::Choose));
    t.Handler(m.check, static_cast<void (T::*)(int)>(&T::Check));
    t.template Field<int>(m.idField, &T::highlighted);
    t.template Field<std::vector<int>>(m.priceField, &T::prices);
    t.template Field<std::vector<engine::Ref<engine::GameObject>>>(m.lockField, &T::locks);
    if (m.buttonField)
        t.template Field<engine::Ref<engine::Button>>(m.buttonField, &T::categoryButton);
    if (m.coverField)
        t.template Field<engine::Ref<engine::GameObject>>(m.coverField, &T::categoryCover);
    for (size_t i = 0; i < m.carMenus.size(); ++i)
        if (m.carMenus[i].field)
            t.Property(m.carMenus[i].field,
                       std::function<engine::Ref<engine::GameObject>(T&)>(
                           [i](T& c) { return c.carMenus[i]; }),
                       std::function<void(T&, engine::Ref<engine::GameObject>)>(
                           [i](T& c, engine::Ref<engine::GameObject> v) { c.carMenus[i] = v; }));
    // One member offers it, so the controller shows it once; both members run it.
    if (m.car10 == Car10Part::LightBarRig)
        t.Handler("CheckIsLight", static_cast<void (T::*)()>(&T::CheckIsLight));
}

// One member of the family: the body-kit category under the member's names.
template <const BodyKitMember& M> class BodyKitPart final : public BodyKitCategory {
public:
    using Super = BodyKitCategory;
    static constexpr CategoryInfo kInfo = M.info;

    explicit BodyKitPart(SportiMenuManager& garage) : BodyKitCategory(garage, M) {}

    static const engine::TypeInfo& StaticType() {
        static const engine::TypeInfo info = [] {
            engine::TypeInfo i(M.info.manager, &Super::StaticType());
            engine::TypeBuilder<BodyKitPart> t(i);
            RegisterBodyKitMember(t, M);
            return i;
        }();
        return info;
    }
    const engine::TypeInfo& Type() const override { return StaticType(); }
};

} // namespace kestrion
