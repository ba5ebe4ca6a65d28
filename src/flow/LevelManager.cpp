// Lock states, the detail panel and the level start.
#include "flow/LevelManager.h"

#include "flow/LevelGroups.h"
#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

#include <cstdlib>

namespace kestrion {

using engine::Ref;

// Turns the profile store into what the level menu shows, and a level choice into a running map
// scene. Start paints the buttons from the stored lock and completion values through
// LevelLockManager. A choice goes to LevelIDChecker, which stores the id and then has the detail
// panel filled part by part from the store and the level tables. LoadLevel reads that id back from
// the store, so LevelIDChecker has to run before it. The lists are indexed by level id, and an
// index outside a list skips that part of the work instead of reading past the end.
KES_REFLECT(LevelManager) {
    t.Field("Anim", &LevelManager::Anim);
    t.Field("Cars", &LevelManager::Cars);
    t.Field("GameCars", &LevelManager::GameCars);
    t.Field("levels", &LevelManager::levels);
    t.Field("levelsCompleteImage", &LevelManager::levelsCompleteImage);
    t.Field("BtnColor", &LevelManager::BtnColor);
    t.Field("Einveronment_Level_Back", &LevelManager::Einveronment_Level_Back);
    t.Field("Stars", &LevelManager::Stars);
    t.Field("LevelRiward", &LevelManager::LevelRiward);
    t.Field("Time_1nd", &LevelManager::Time_1nd);
    t.Field("Time_2nd", &LevelManager::Time_2nd);
    t.Field("Time_3nd", &LevelManager::Time_3nd);
    t.Field("Einveronment_Back", &LevelManager::Einveronment_Back);
    t.Field("LevelTiltle", &LevelManager::LevelTiltle);
    t.Field("LevelIndex", &LevelManager::LevelIndex);
    t.Field("Riward01_txt", &LevelManager::Riward01_txt);
    t.Field("Riward02_txt", &LevelManager::Riward02_txt);
    t.Field("Riward03_txt", &LevelManager::Riward03_txt);
    t.Field("Time_1nd_txt", &LevelManager::Time_1nd_txt);
    t.Field("Time_2nd_txt", &LevelManager::Time_2nd_txt);
    t.Field("Time_3nd_txt", &LevelManager::Time_3nd_txt);
    t.Field("bestTIme_txt", &LevelManager::bestTIme_txt);
    t.Field("LevelID", &LevelManager::LevelID);
    t.Field("LvlLoading", &LevelManager::LvlLoading);
    t.Handler("LevelLockManager", &LevelManager::LevelLockManager);
    t.Handler("LevelIDChecker", &LevelManager::LevelIDChecker);
    t.Handler("SelectLevelMenu", &LevelManager::SelectLevelMenu);
    t.Handler("LoadLevel", &LevelManager::LoadLevel);
    t.Handler("LevelStarManager", &LevelManager::LevelStarManager);
    t.Handler("LevelsRiward", &LevelManager::LevelsRiward);
    t.Handler("LevelBestTime", &LevelManager::LevelBestTime);
}

namespace {

// The magnitude zero-padded to at least `digits` digits, the sign in front.
std::string Padded(int value, int digits) {
    // The sign is taken off here and put back at the end, so the padding counts digits only: -5
    // with two digits becomes "-05".
    std::string number = std::to_string(std::abs(static_cast<long>(value)));
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<size_t>(digits) - number.size(), '0');
    return value < 0 ? "-" + number : number;
}

// Preferred over the next overload for lists of Ref, since it is the more specialized one, so
// callers get the object itself and not a pointer to its Ref.
template <class T> T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

// A pointer lets the caller tell a missing entry from a stored 0. It points into the vector and
// goes stale if the vector is resized.
template <class T> const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[i] : nullptr;
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

// Minutes are not padded and seconds are: 90 gives "1:30" and 605 gives "10:05".
std::string FormatLimit(int seconds) {
    return Padded(seconds / 60, 1) + ":" + Padded(seconds % 60, 2);
}

// Both fields have two digits: 75 gives "01:15". A stored 0, which CheckTime treats as no best
// time yet, shows as "00:00".
std::string FormatBestTime(int seconds) {
    return Padded(seconds / 60, 2) + ":" + Padded(seconds % 60, 2);
}

void LevelManager::Start() {
    LevelLockManager();
}

// Works in one ascending pass, and each level's completion is handled before its lock is read. A
// level completed in the store is therefore open by the time its button is painted, and the unlock
// that level 7 gives to 18 is written before the pass reaches 18.
void LevelManager::LevelLockManager() {
    prefs::PrefStore& store = engine().prefs();
    // The first off-road and rally levels of the first map and the second map's first rally
    // level are always open.
    for (int id : {0, 12, 30})
        store.SetInt(keys::Locklevel(id), 1);
    for (int a = 0; a < static_cast<int>(levels.size()); ++a) {
        engine::GameObject* mark = At(levelsCompleteImage, a);
        if (store.GetInt(keys::Completelevel(a)) == 1) {
            // Winning the eighth off-road level opens the second map's off-road chain.
            if (a == 7) store.SetInt(keys::Locklevel(18), 1);
            if (mark) mark->SetActive(true);
            store.SetInt(keys::Locklevel(a), 1);
        } else if (mark) {
            mark->SetActive(false);
        }
        engine::Button* button = At(levels, a);
        // The lock values above are already stored at this point, so a missing button loses only
        // its own display.
        if (!button) continue;
        auto* image = button->gameObject().GetComponent<engine::Image>();
        int lock = store.GetInt(keys::Locklevel(a));
        if (lock == 0) {
            if (image && !BtnColor.empty()) image->color = BtnColor[0];
            button->SetEnabled(false);
        } else if (lock == 1) {
            button->SetEnabled(true);
            // The colour of an open button comes from its group: id 20 lies in the group starting
            // at 18 and takes BtnColor[2]. Ids past the last group are enabled but keep their
            // colour.
            if (auto group = GroupOf(a); group && image)
                if (const engine::Color* c = At(BtnColor, group->buttonColor)) image->color = *c;
        }
    }
}

// The id is stored first because LoadLevel takes it from the store, not from the argument given
// here.
void LevelManager::LevelIDChecker(int ID) {
    engine().prefs().SetInt(keys::LevelID, ID);
    LevelID = ID;
    engine().log().Info(std::to_string(ID));
    SelectLevelMenu(0);
    LevelStarManager(ID);
    LevelsRiward(ID);
    LevelBestTime(ID);
    ShowGroup(ID);
}

void LevelManager::SelectLevelMenu(int num) {
    if (num == 0) {
        // All cars are hidden before the selected one is shown, so at most one is visible. A
        // stored selection outside the list leaves none.
        for (auto& car : GameCars)
            if (car) car->SetActive(false);
        if (auto* car = At(GameCars, engine().prefs().GetInt(keys::CurrentCarSelected)))
            car->SetActive(true);
        if (Anim) Anim->SetBool("EnterLevelAnim", true);
    } else if (num == 1) {
        if (Anim) Anim->SetBool("EnterLevelAnim", false);
    }
}

void LevelManager::LevelStarManager(int lvlID) {
    const engine::Color* unlit = At(BtnColor, 0);
    const engine::Color* lit = At(BtnColor, 5);
    // Every star is reset first, otherwise going from a three-star level to a one-star level would
    // leave two stars lit.
    for (auto& star : Stars)
        if (star && unlit) star->color = *unlit;
    int n = engine().prefs().GetInt(keys::LevelStar(lvlID));
    if (n < 1 || n > 3 || !lit) return;
    for (int i = 0; i < n; ++i)
        if (auto* star = At(Stars, i)) star->color = *lit;
}

void LevelManager::LevelsRiward(int lvlID) {
    prefs::PrefStore& store = engine().prefs();
    // The value 3 is the paid mark that CheckTime writes, for the reached tier and all slower
    // ones. After a tier 2 finish, the first reward still shows in full while the second and third
    // show the repeat amounts.
    auto paid = [&](int tier) { return store.GetInt(keys::IsLevelRiward(tier, lvlID)) == 3; };
    if (const int* reward = At(LevelRiward, lvlID)) {
        // These fractions match kTiers, from which CheckTime pays, and must change together with
        // it. Once paid, 125 shows 25, 17 and 12.
        int R = *reward;
        // Integer arithmetic, multiplying first: 125 shows 125, 87 and 62.
        SetText(Riward01_txt, std::to_string(paid(1) ? R * 20 / 100 : R));
        SetText(Riward02_txt, std::to_string(paid(2) ? R * 70 / 500 : R * 70 / 100));
        SetText(Riward03_txt, std::to_string(paid(3) ? R * 50 / 500 : R * 50 / 100));
    }
    // A level without a table entry leaves the previous text standing in that field.
    if (const int* t = At(Time_1nd, lvlID)) SetText(Time_1nd_txt, FormatLimit(*t));
    if (const int* t = At(Time_2nd, lvlID)) SetText(Time_2nd_txt, FormatLimit(*t));
    if (const int* t = At(Time_3nd, lvlID)) SetText(Time_3nd_txt, FormatLimit(*t));
}

void LevelManager::LevelBestTime(int lvlID) {
    SetText(bestTIme_txt, FormatBestTime(engine().prefs().GetInt(keys::BestTime(lvlID))));
}

// The number shown restarts in each group: id 20 appears as 3, because its group starts at 18. Ids
// outside the groups leave the panel's title, number and background as they were.
void LevelManager::ShowGroup(int lvlID) {
    auto group = GroupOf(lvlID);
    if (!group) return;
    SetText(LevelTiltle, group->Title());
    SetText(LevelIndex, std::to_string(group->ShownNumber(lvlID)));
    if (Einveronment_Back)
        if (auto* back = At(Einveronment_Level_Back, group->background))
            Einveronment_Back->sprite = *back;
}

void LevelManager::LoadLevel() {
    prefs::PrefStore& store = engine().prefs();
    LevelID = store.GetInt(keys::LevelID);
    int id = LevelID;
    const int *t1 = At(Time_1nd, id), *t2 = At(Time_2nd, id), *t3 = At(Time_3nd, id);
    const int* reward = At(LevelRiward, id);
    // All four entries are checked before the first write, so a gap in one table can't leave the
    // profile with a mix of two levels' limits and reward.
    if (!t1 || !t2 || !t3 || !reward) {
        engine().log().Error("No level table entry for level " + std::to_string(id));
        return;
    }
    // The level run reads only these copies, never the tables.
    store.SetInt(keys::Time_1nd(id), *t1);
    store.SetInt(keys::Time_2nd(id), *t2);
    store.SetInt(keys::Time_3nd(id), *t3);
    store.SetInt(keys::LevelRiward(id), *reward);
    // The object has to be marked as surviving scene changes before the load begins, or it would
    // go away with the menu scene.
    if (Cars) {
        engine().DontDestroyOnLoad(*Cars);
        Cars->SetActive(true);
    }
    // This split repeats mapScene in GroupOf: ids up to 17 load build index 2, higher ones 3.
    // Moving a group to another map means changing both.
    int scene = id > 17 ? 3 : 2;
    engine().log().Info(id > 17 ? "Map2" : "Map1");
    if (LvlLoading) LvlLoading->LoadScreen(scene);
}

} // namespace kestrion
