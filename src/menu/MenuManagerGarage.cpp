// The main menu's way into the garage and back, with the short waits that let the garage
// screen's animation play before its set and interface are switched off.
#include "menu/MenuManager.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
// The set goes after 0.3 seconds and the interface after 0.4, both counted from the same moment.
constexpr float kGarageSetHideSeconds = 0.3f;
constexpr double kGarageUiHideSeconds = 0.4;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void MenuManager::ToGarageButton(int num) {
    if (num == 0) {
        if (FirstmenuAnim) {
            FirstmenuAnim->SetBool("TogarageButton", true);
            FirstmenuAnim->SetBool("GarageToMenuButton", false);
        }
        SetActive(Garage, true);
        SetActive(Cars, true);
        SetActive(SportiUI, true);
        // The controller is enabled after the set, cars and interface are active, so it starts
        // with them present.
        if (spmANAGER) spmANAGER->SetEnabled(true);
        auto& prefs = engine().prefs();
        bool selected = prefs.GetInt(keys::CarId) == prefs.GetInt(keys::CurrentCarSelected);
        // 2 when the viewed car is the selected one, otherwise 3: viewing car 5 with car 3
        // selected gives 3. Leaving the garage also sets 3.
        if (SportAnim) SportAnim->SetInteger("SportiDefaultAnim", selected ? 2 : 3);
        engine().log().Info(selected ? "Areeeeeeeeeee" : "naaaaaaaaaaaaaaaaa");
    } else if (num == 1) {
        if (FirstmenuAnim) {
            FirstmenuAnim->SetBool("TogarageButton", false);
            FirstmenuAnim->SetBool("GarageToMenuButton", true);
            // Clears the profile panel's flag too, or Escape would go on closing that panel before
            // anything else.
            FirstmenuAnim->SetBool("ProfileMenuIntro", false);
        }
        // Both waits run side by side, so the garage is fully off after 0.4 seconds, not 0.7.
        StartCoroutine(Wait(kGarageSetHideSeconds));
        if (SportAnim) SportAnim->SetInteger("SportiDefaultAnim", 3);
        StartCoroutine(BackWait());
    }
}

// The map opens at once, while the garage is still being switched off behind it.
void MenuManager::GarageToMapButton() {
    ToGarageButton(1);
    MapManager(0);
}

engine::Routine MenuManager::Wait(float time) {
    co_await engine::WaitForSeconds(time);
    SetActive(Garage, false);
    SetActive(Cars, false);
}

engine::Routine MenuManager::BackWait() {
    co_await engine::WaitForSeconds(kGarageUiHideSeconds);
    if (spmANAGER) spmANAGER->SetEnabled(false);
    SetActive(SportiUI, false);
}

} // namespace kestrion
