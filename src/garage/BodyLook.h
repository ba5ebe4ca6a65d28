// The body's look as the garage shows it: paint or a fitted decal on a car's body mesh, and the
// two synchronisers that copy that look onto extra body parts of two models, the cabin of car
// 10 and the front grille of car 13. Paint, decals and the special items all go through here.
#pragma once

#include "garage/SportiMenuManager.h"

#include <memory>

namespace kestrion {

class BodyLook {
public:
    static constexpr int kCabinCar = 10, kGrilleCar = 13;
    static constexpr int kCabinBodyLook = 0, kCabinBlack = 1;

    explicit BodyLook(SportiMenuManager& garage) : garage_(garage) {}

    // The car's paint material, from its rig record; null where the scene has no such car.
    std::shared_ptr<engine::Material> Paint(int car) const;
    // The decal stored as fitted to the car ("BodyTextureIsBuyed"); a stored number that is no
    // decal reads as decal 0; null when there are no decals at all.
    std::shared_ptr<engine::Material> FittedDecal(int car) const;
    // Whether a decal is on the car's body as stored ("IsTextured").
    bool IsTextured(int car) const;
    // The body mesh shows `material`; nothing happens without a body mesh or a material.
    void ShowOnBody(int car, const std::shared_ptr<engine::Material>& material) const;
    // What the body mesh draws with now.
    std::shared_ptr<engine::Material> OnBody(int car) const;
    // The stored look on the body: the fitted decal when one is on, else the paint; tracks
    // `BodyColorIsColor`.
    void ShowStoredLook(int car) const;

    void Cabin(int num) const;  // NissanCabinColorManager
    void Grille(int num) const; // WranglerAngryColorCheck

private:
    // The decal when one is stored on, else the paint.
    std::shared_ptr<engine::Material> StoredLook(int car) const;
    void ShowOnCabin(const std::shared_ptr<engine::Material>& material) const;
    void ShowOn(int specialItem, const std::shared_ptr<engine::Material>& material) const;

    SportiMenuManager& garage_;
};

} // namespace kestrion
