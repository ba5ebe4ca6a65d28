// The main menu's way into free roam.
#include "menu/MenuManager.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
constexpr int kFreeRoamScene = 4;
constexpr int kSeen = 2;
} // namespace

void MenuManager::ReflectFreeRoam(engine::TypeBuilder<MenuManager>& t) {
    t.Handler("FreeRoamManager", &MenuManager::FreeRoamManager);
}

void MenuManager::FreeRoamManager() {
    prefs::PrefStore& store = engine().prefs();
    if (Cars) {
        // Kept across the scene load, so the player's car travels into free roam with its
        // container.
        engine().DontDestroyOnLoad(*Cars);
        Cars->SetActive(true);
    }
    if (FreeRoamNewImage) FreeRoamNewImage->SetActive(false);
    if (store.GetInt(keys::FreeeroamNew) != kSeen) store.SetInt(keys::FreeeroamNew, kSeen);
    // All cars are hidden first, since the one last viewed in the garage need not be the selected
    // one.
    for (auto& car : GameCars)
        if (car) car->SetActive(false);
    int selected = store.GetInt(keys::CurrentCarSelected);
    // An index outside the list or an empty slot leaves every car hidden.
    if (selected >= 0 && selected < static_cast<int>(GameCars.size()) && GameCars[selected])
        GameCars[selected]->SetActive(true);
    // Comes last, once the container and the seen mark are in place.
    if (LvlLoading) LvlLoading->LoadScreen(kFreeRoamScene);
}

} // namespace kestrion
