// The level run's start sequence, countdown, checkpoint indicators, reset, horn, audio mute,
// panel profile and the leave handlers. The clock and the finish live in files of their own.
#include "flow/GamePlayMAnager.h"

#include "flow/LevelGroups.h"
#include "foundation/ProfileKeys.h"
#include "foundation/ProfileValues.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/CarController.h"

namespace kestrion {

using engine::Ref;

// Start turns the stored level id into a layout index, shows that layout, places the car on its
// start point and launches the countdown, whose coroutine outlives Start. levelIDTemp indexes the
// scene's lists, while levelID stays the key for the profile's time limits and reward. The
// countdown and the reset both hold the car by making its body kinematic. A reset hides its button
// and leaves a second coroutine to end the effect and bring the button back.
KES_REFLECT(GamePlayMAnager) {
    t.Field("levelID", &GamePlayMAnager::levelID);
    t.Field("levelIDTemp", &GamePlayMAnager::levelIDTemp);
    t.Field("LevelRiwardTemp", &GamePlayMAnager::LevelRiwardTemp);
    t.Field("LevelStartPoint", &GamePlayMAnager::LevelStartPoint);
    t.Field("LevelFinishPoint", &GamePlayMAnager::LevelFinishPoint);
    t.Field("Levels", &GamePlayMAnager::Levels);
    t.Field("CurrentCar", &GamePlayMAnager::CurrentCar);
    t.Field("Manager", &GamePlayMAnager::Manager);
    t.Field("Win_Screen", &GamePlayMAnager::Win_Screen);
    t.Field("Lose_Screen", &GamePlayMAnager::Lose_Screen);
    t.Field("ContnueLevelbtn", &GamePlayMAnager::ContnueLevelbtn);
    t.Field("Win_Screen_Anim", &GamePlayMAnager::Win_Screen_Anim);
    t.Field("Lose_Screen_Anim", &GamePlayMAnager::Lose_Screen_Anim);
    t.Field("ResetPositionAnim", &GamePlayMAnager::ResetPositionAnim);
    t.Field("StartLevelAnim", &GamePlayMAnager::StartLevelAnim);
    t.Field("IsOffRoad", &GamePlayMAnager::IsOffRoad);
    t.Field("StatedTimer", &GamePlayMAnager::StatedTimer);
    t.Field("IsLevelWin", &GamePlayMAnager::IsLevelWin);
    t.Field("IsLevelStart", &GamePlayMAnager::IsLevelStart);
    t.Field("TimerText", &GamePlayMAnager::TimerText);
    t.Field("Lose_Time_Txt", &GamePlayMAnager::Lose_Time_Txt);
    t.Field("Win_Time_Txt", &GamePlayMAnager::Win_Time_Txt);
    t.Field("Win_Riwarded_Txt", &GamePlayMAnager::Win_Riwarded_Txt);
    t.Field("WinUserName", &GamePlayMAnager::WinUserName);
    t.Field("LoseUserName", &GamePlayMAnager::LoseUserName);
    t.Field("WinCoinValue", &GamePlayMAnager::WinCoinValue);
    t.Field("LoseCoinValue", &GamePlayMAnager::LoseCoinValue);
    t.Field("StarterNumberText", &GamePlayMAnager::StarterNumberText);
    t.Field("StarColor", &GamePlayMAnager::StarColor);
    t.Field("Stars", &GamePlayMAnager::Stars);
    t.Field("time", &GamePlayMAnager::time);
    t.Field("ChackPointColor", &GamePlayMAnager::ChackPointColor);
    t.Field("lastCheckPoint", &GamePlayMAnager::lastCheckPoint);
    t.Field("UIRallyCheckPoint", &GamePlayMAnager::UIRallyCheckPoint);
    t.Field("UIOffRoadCheckPoint", &GamePlayMAnager::UIOffRoadCheckPoint);
    t.Field("OffRoadCheckPointImage", &GamePlayMAnager::OffRoadCheckPointImage);
    t.Field("RallyCheckPointImage", &GamePlayMAnager::RallyCheckPointImage);
    t.Field("ProfileImages", &GamePlayMAnager::ProfileImages);
    t.Field("WinProfileImage", &GamePlayMAnager::WinProfileImage);
    t.Field("LoseProfileImage", &GamePlayMAnager::LoseProfileImage);
    t.Field("ResetPoistinBtn", &GamePlayMAnager::ResetPoistinBtn);
    t.Field("Horns", &GamePlayMAnager::Horns);
    t.Field("CurrentHorn", &GamePlayMAnager::CurrentHorn);
    t.Field("Start_03_Sound", &GamePlayMAnager::Start_03_Sound);
    t.Field("Start_Go_Sound", &GamePlayMAnager::Start_Go_Sound);
    t.Field("LevelWinSound", &GamePlayMAnager::LevelWinSound);
    t.Field("LevelFaildSound", &GamePlayMAnager::LevelFaildSound);
    t.Field("SettingMenuScript", &GamePlayMAnager::SettingMenuScript);
    t.Field("pausedByMenu", &GamePlayMAnager::pausedByMenu);
    t.Handler("ResetPosition", &GamePlayMAnager::ResetPosition);
    t.Handler("PlayHorn", &GamePlayMAnager::PlayHorn);
    t.Handler("SetAudioMute", &GamePlayMAnager::SetAudioMute);
    t.Handler("ProfileSet", &GamePlayMAnager::ProfileSet);
    t.Handler("CheckPointChecker", &GamePlayMAnager::CheckPointChecker);
    t.Handler("DestroyObjects", &GamePlayMAnager::DestroyObjects);
    t.Handler("GoToLevelMenu", &GamePlayMAnager::GoToLevelMenu);
    t.Handler("IsOffRoadChecker", &GamePlayMAnager::IsOffRoadChecker);
    t.Handler("LosToContnue_Level", &GamePlayMAnager::LosToContnue_Level);
    t.Handler("Finished_Level", &GamePlayMAnager::Finished_Level);
    t.Handler("CheckTime", &GamePlayMAnager::CheckTime);
    t.Handler("CheckPointIsCompleted", &GamePlayMAnager::CheckPointIsCompleted);
}

namespace {

// Gives null both for an index outside the list and for an unset entry, so callers need a single
// test. With 18 entries, 17 is the last valid index and 18 gives null.
template <class T> T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void SetActive(const Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Start and finish points are held as transforms, so this overload switches the object that owns
// the transform and accepts the null that At may return.
void SetActive(engine::Transform* t, bool active) {
    if (t) t->gameObject().SetActive(active);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Play(const Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

} // namespace

void GamePlayMAnager::Start() {
    prefs::PrefStore& store = engine().prefs();
    if (engine::GameObject* manager = engine().FindWithTag("Manager")) {
        Manager = manager;
        engine().Destroy(*manager);
    }
    SetAudioMute(false);
    SetActive(ContnueLevelbtn, false);
    if (StartLevelAnim) StartLevelAnim->gameObject().SetActive(true);
    IsLevelStart = true;
    // The coroutine freezes the car only after its first wait of 0.2 s, which falls after the
    // release at the end of Start. Freezing it before that wait would be undone by that release.
    StartCoroutine(Countdown());

    // The horn the garage fitted to the selected car.
    int horn = store.GetInt(keys::HornSoundIsBuyed(store.GetInt(keys::CurrentCarSelected)));
    if (CurrentHorn && horn >= 0 && horn < static_cast<int>(Horns.size()))
        CurrentHorn->clip = Horns[horn];

    levelID = store.GetInt(keys::LevelID);
    // The countdown waits in game time, so a scale of 0 carried over from a pause would hold it at
    // its first wait.
    engine().time().timeScale = 1.f;
    engine().log().Info(std::to_string(levelID));
    levelIDTemp = levelID;

    // Everything is hidden first because IsOffRoadChecker only switches things on; without these
    // loops a layout left active in the scene would show together with the chosen one.
    for (auto& level : Levels)
        SetActive(level, false);
    for (auto& point : LevelFinishPoint)
        SetActive(point.get(), false);
    for (auto& point : LevelStartPoint)
        SetActive(point.get(), false);

    // Level ids come only from the level map; an id outside its groups selects nothing.
    if (auto group = GroupOf(levelID)) {
        // Both values must be set before IsOffRoadChecker runs, which reads them to choose the
        // layout and the indicator panel.
        IsOffRoad = !group->rally;
        levelIDTemp = group->IndexOnMap(levelID);
    }
    IsOffRoadChecker();

    if (engine::GameObject* car = engine().FindWithTag("PlayerCar")) {
        // CarBody looks the body up through CurrentCar, so freezing and releasing have no effect
        // until this is set.
        CurrentCar = car;
        if (engine::Transform* start = At(LevelStartPoint, levelIDTemp))
            car->transform().SetPositionAndRotation(start->position(), start->rotation());
        if (auto* controller = car->GetComponent<vehicle::CarController>())
            controller->StartEngine();
    } else {
        engine().log().Warning("No car tagged PlayerCar in the level");
    }

    // Stays hidden until CheckPointChecker finds a last checkpoint to go back to.
    SetActive(ResetPoistinBtn, false);
    SetCarFrozen(false);
}

// Counted from the start of the coroutine, "3" shows at 0.2 s, "2" at 0.85 s, "1" at 1.65 s and
// "GO" at 2.6 s, so the car is held for 2.4 s. The waits are uneven, so changing one moves all the
// later steps. The level clock is not started here.
engine::Routine GamePlayMAnager::Countdown() {
    co_await engine::WaitForSeconds(0.2);
    SetText(StarterNumberText, "3");
    Play(Start_03_Sound);
    SetCarFrozen(true);
    co_await engine::WaitForSeconds(0.65);
    SetText(StarterNumberText, "2");
    Play(Start_03_Sound);
    co_await engine::WaitForSeconds(0.8);
    SetText(StarterNumberText, "1");
    Play(Start_03_Sound);
    co_await engine::WaitForSeconds(0.95);
    SetText(StarterNumberText, "GO");
    Play(Start_Go_Sound);
    SetCarFrozen(false);
}

// Expects levelIDTemp and IsOffRoad to be settled and the other layouts to be hidden. An index
// outside the lists shows no layout, but one of the two indicator panels still comes on.
void GamePlayMAnager::IsOffRoadChecker() {
    if (auto* level = At(Levels, levelIDTemp)) level->SetActive(true);
    SetActive(At(LevelStartPoint, levelIDTemp), true);
    SetActive(At(LevelFinishPoint, levelIDTemp), true);
    SetActive(UIOffRoadCheckPoint, IsOffRoad);
    SetActive(UIRallyCheckPoint, !IsOffRoad);
}

engine::Rigidbody* GamePlayMAnager::CarBody() const {
    return CurrentCar ? CurrentCar->GetComponent<engine::Rigidbody>() : nullptr;
}

void GamePlayMAnager::SetCarFrozen(bool frozen) {
    // A kinematic body ignores forces and gravity, which holds the car in place without stopping
    // its engine. Without a car or a body this does nothing.
    if (engine::Rigidbody* body = CarBody()) body->SetKinematic(frozen);
}

// The body is kinematic while the car is moved and is released within the same call, so the player
// can drive on while the effect is still playing.
void GamePlayMAnager::ResetPosition() {
    SetCarFrozen(true);
    if (ResetPositionAnim) {
        ResetPositionAnim->gameObject().SetActive(true);
        ResetPositionAnim->SetBool("ResetPosition", true);
    }
    // Without a checkpoint the car keeps its place, though the animation and the button's pause
    // still run.
    if (CurrentCar && lastCheckPoint) {
        engine::Transform& target = lastCheckPoint->transform();
        CurrentCar->transform().SetPosition(target.position());
        // The checkpoint's rotation relative to its parent, as the layout places it.
        CurrentCar->transform().SetRotation(target.localRotation());
    }
    // ResetEffect shows the button again 5 s later, which spaces out repeated resets.
    SetActive(ResetPoistinBtn, false);
    SetCarFrozen(false);
    StartCoroutine(ResetEffect());
}

engine::Routine GamePlayMAnager::ResetEffect() {
    co_await engine::WaitForSeconds(5);
    if (ResetPositionAnim) {
        // The flag is cleared while the animator's object is still active, before the next line
        // switches that object off.
        ResetPositionAnim->SetBool("ResetPosition", false);
        ResetPositionAnim->gameObject().SetActive(false);
    }
    SetActive(ResetPoistinBtn, true);
}

void GamePlayMAnager::PlayHorn() {
    if (CurrentHorn && !CurrentHorn->isPlaying()) CurrentHorn->Play();
}

// Mute is set on each source in the mixer's list at the time of the call; a source that joins
// later keeps its own setting. Start calls this with false to lift a mute still set on those
// sources.
void GamePlayMAnager::SetAudioMute(bool mute) {
    // Copied first: nothing here changes which sources are live, but the list is the mixer's.
    std::vector<engine::AudioSource*> sources = engine().Service<engine::AudioMixer>().sources();
    for (engine::AudioSource* source : sources)
        source->mute = mute;
}

// Fills the win and the lose panel alike, so it does not need to know how the run ended. The
// values are copied as they stand now, and a later change of the coin balance needs another call
// to show.
void GamePlayMAnager::ProfileSet() {
    prefs::PrefStore& store = engine().prefs();
    std::string coins = std::to_string(store.GetInt(keys::Coin));
    SetText(WinCoinValue, coins);
    SetText(LoseCoinValue, coins);
    std::string name = store.GetString(keys::UserName);
    SetText(WinUserName, name);
    SetText(LoseUserName, name);
    int picture = store.GetInt(keys::ProfImadeId);
    // A picture index outside the list leaves the sprites already on the panels.
    if (picture >= 0 && picture < static_cast<int>(ProfileImages.size())) {
        if (WinProfileImage) WinProfileImage->sprite = ProfileImages[picture];
        if (LoseProfileImage) LoseProfileImage->sprite = ProfileImages[picture];
    }
    engine::TextAnchor anchor;
    switch (store.GetInt(keys::ProfileAlignment)) {
    case 0:
        anchor = engine::TextAnchor::MiddleCenter;
        break;
    case 1:
        anchor = engine::TextAnchor::MiddleLeft;
        break;
    case 2:
        anchor = engine::TextAnchor::MiddleRight;
        break;
    default:
        // An unknown alignment value keeps the alignment the texts already have. This return
        // leaves the whole method, so a step added after the switch would be skipped in that case.
        return;
    }
    if (WinUserName) WinUserName->alignment = anchor;
    if (LoseUserName) LoseUserName->alignment = anchor;
}

void GamePlayMAnager::CheckPointChecker() {
    prefs::PrefStore& store = engine().prefs();
    // IsOffRoad picks the list, so only the indicators of the running kind of level are coloured.
    const auto& images = CheckPointImages();
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        engine::Image* image = images[i].get();
        // Both colours must be present, since either index may be needed below; otherwise the
        // image keeps its colour.
        if (!image || ChackPointColor.size() < 2) continue;
        // Only a stored 2 counts as passed: values 2, 0, 2 colour the first and third indicators
        // as passed and the second as not passed.
        image->color = ChackPointColor[store.GetInt(keys::Checkpoint(i)) == 2 ? 1 : 0];
    }
    SetActive(ResetPoistinBtn, static_cast<bool>(lastCheckPoint));
}

void GamePlayMAnager::DestroyObjects() {
    for (engine::GameObject* cars : engine().FindGameObjectsWithTag("Cars"))
        engine().Destroy(*cars);
}

void GamePlayMAnager::GoToLevelMenu() {
    // Only leaves a flag in the profile; no scene is loaded here.
    SetBool(engine(), keys::ToMapOnLoad, true);
}

// Reads with levelID, not levelIDTemp, because the profile keys follow the map's ids rather than
// the scene's layout order. A place other than 1 or 2 gets the third limit.
int GamePlayMAnager::LimitSeconds(int place) const {
    prefs::PrefStore& store = engine().prefs();
    switch (place) {
    case 1:
        return store.GetInt(keys::Time_1nd(levelID));
    case 2:
        return store.GetInt(keys::Time_2nd(levelID));
    default:
        return store.GetInt(keys::Time_3nd(levelID));
    }
}

int GamePlayMAnager::FullReward() const {
    return engine().prefs().GetInt(keys::LevelRiward(levelID));
}

} // namespace kestrion
