// The continue and double-coin videos and their rewards.
#include "flow/TapselVideo_LevelMode.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

// Ties a level's two rewarded videos to their rewards: continuing a lost level, and paying the
// finish's coins again. ReqAndShow notes the wanted reward in Mode_ID and requests the matching
// zone from video_. When video_ reports a reward, the callback set in the constructor passes
// Mode_ID to RiwardWithID, which pays it. Coins and messages go through wallet_, and Configure
// hands the component's references to both helpers before they are used.
KES_REFLECT(TapselVideo_LevelMode) {
    t.Field("TAPSELL_KEY", &TapselVideo_LevelMode::TAPSELL_KEY);
    t.Field("LevelFailed_ZONE_ID", &TapselVideo_LevelMode::LevelFailed_ZONE_ID);
    t.Field("DoubleCoin_ZONE_ID", &TapselVideo_LevelMode::DoubleCoin_ZONE_ID);
    t.Field("state", &TapselVideo_LevelMode::state);
    t.Field("state2", &TapselVideo_LevelMode::state2);
    t.Field("ALLCoinTxt", &TapselVideo_LevelMode::ALLCoinTxt);
    t.Field("LevelCoinTxt", &TapselVideo_LevelMode::LevelCoinTxt);
    t.Field("Mode_ID", &TapselVideo_LevelMode::Mode_ID);
    t.Field("loading", &TapselVideo_LevelMode::loading);
    t.Field("loading2", &TapselVideo_LevelMode::loading2);
    t.Field("DoubleRiward_Btn", &TapselVideo_LevelMode::DoubleRiward_Btn);
    t.Field("GPManager", &TapselVideo_LevelMode::GPManager);
    t.Field("RiwardSound", &TapselVideo_LevelMode::RiwardSound);
    t.Handler("ReqAndShow", &TapselVideo_LevelMode::ReqAndShow);
    t.Handler("Request", &TapselVideo_LevelMode::Request);
    t.Handler("Show", &TapselVideo_LevelMode::Show);
    t.Handler("RiwardWithID", &TapselVideo_LevelMode::RiwardWithID);
    t.Handler("AddCoin", &TapselVideo_LevelMode::AddCoin);
    t.Handler("ErrorBox", &TapselVideo_LevelMode::ErrorBox);
}

namespace {
// Any other stored number counts as not yet paid.
constexpr int kPaid = 2;
} // namespace

// The reference fields are still empty during construction, so only fixed settings and callbacks
// are set here; Configure passes the references on later.
TapselVideo_LevelMode::TapselVideo_LevelMode() : wallet_(*this), video_(*this) {
    wallet_.countsUp = false;
    wallet_.countUpPrefix = "+";
    wallet_.noticeSeconds = 2;
    video_.notice = [this](const std::string& message) { ErrorBox(message); };
    // The string argument is ignored: Mode_ID, as the latest ReqAndShow left it, selects the
    // reward.
    video_.onRewarded = [this](const std::string&) {
        ErrorBox(kRewardReceived);
        RiwardWithID(Mode_ID);
    };
}

// Runs again before each wallet or video operation, so a reference changed after Start still
// reaches the helpers. It only assigns, so repeating it costs nothing but the copies.
void TapselVideo_LevelMode::Configure() {
    wallet_.coinText = ALLCoinTxt;
    wallet_.countUpText = LevelCoinTxt;
    wallet_.noticeText = state;
    wallet_.secondNoticeText = state2;
    video_.indicators = {loading, loading2};
}

bool TapselVideo_LevelMode::DoubleCoinsPaid(int levelId) const {
    return engine().prefs().GetInt(keys::LevelVideoRiwarded(levelId)) == kPaid;
}

void TapselVideo_LevelMode::Start() {
    Configure();
    if (DoubleRiward_Btn)
        DoubleRiward_Btn->SetActive(!DoubleCoinsPaid(engine().prefs().GetInt(keys::LevelID)));
    // Needs Configure first, because the indicators to hide are handed over there.
    video_.HideIndicators();
    video_.Initialize(TAPSELL_KEY);
}

// Mode_ID is set before the request, so a reward callback finds it ready. An ID other than the two
// constants requests nothing and leaves Mode_ID alone.
void TapselVideo_LevelMode::ReqAndShow(int ID) {
    if (ID == kContinue) {
        Mode_ID = kContinue;
        Request(LevelFailed_ZONE_ID);
    } else if (ID == kDoubleCoins) {
        Mode_ID = kDoubleCoins;
        Request(DoubleCoin_ZONE_ID);
    }
}

void TapselVideo_LevelMode::Request(std::string zone) {
    Configure();
    video_.Request(zone);
}

void TapselVideo_LevelMode::Show(std::string zone) {
    Configure();
    video_.Show(zone);
}

void TapselVideo_LevelMode::RiwardWithID(int ID) {
    if (!GPManager) return;
    if (ID == kContinue) {
        GPManager->LosToContnue_Level(1);
    } else if (ID == kDoubleCoins) {
        // Once per level ever, even when two videos were asked for before the first paid.
        if (DoubleCoinsPaid(GPManager->levelID)) return;
        const int paid = GPManager->LevelRiwardTemp;
        if (RiwardSound) {
            // Play alone does not lift a mute, so it is cleared first.
            RiwardSound->mute = false;
            RiwardSound->Play();
        }
        // AddCoin changes the stored balance, while the count-up after it only changes text. With
        // a finish worth 300 and a balance of 1000, 1300 is stored and the level text runs from
        // "+315" to "+600".
        AddCoin(paid);
        animateCoinsText(paid, paid);
        // Written under the same level that the check above reads, so a later reward for this
        // level returns before paying.
        engine().prefs().SetInt(keys::LevelVideoRiwarded(GPManager->levelID), kPaid);
        if (DoubleRiward_Btn) DoubleRiward_Btn->SetActive(false);
    }
}

void TapselVideo_LevelMode::AddCoin(int value) {
    Configure();
    wallet_.AddCoinDirect(value);
}

void TapselVideo_LevelMode::animateCoinsText(int coin, int value) {
    Configure();
    wallet_.animateCoinsText(coin, value);
}

void TapselVideo_LevelMode::ErrorBox(std::string txt) {
    Configure();
    wallet_.ErrorBox(std::move(txt));
}

} // namespace kestrion
