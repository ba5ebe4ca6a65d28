// The coin video's sequence and its payment.
#include "rewards/TapsellVideo.h"

namespace kestrion {

// Connects the page's elements to a wallet, which pays and shows notices, and a video flow, which
// requests and plays. The constructor hooks the flow's callbacks to this component, and the public
// methods call Configure before passing their work on. A reward passes from the flow's onRewarded
// into AddCoin and so into the wallet.
KES_REFLECT(TapsellVideo) {
    t.Field("TAPSELL_KEY", &TapsellVideo::TAPSELL_KEY);
    t.Field("ZONE_ID", &TapsellVideo::ZONE_ID);
    t.Field("CoinTxt", &TapsellVideo::CoinTxt);
    t.Field("state", &TapsellVideo::state);
    t.Field("RiwardCoin", &TapsellVideo::RiwardCoin);
    t.Field("loading", &TapsellVideo::loading);
    t.Field("TapsellNativeScript", &TapsellVideo::TapsellNativeScript);
    t.Handler("Request", &TapsellVideo::Request);
    t.Handler("Show", &TapsellVideo::Show);
    t.Handler("AddCoin", &TapsellVideo::AddCoin);
    t.Handler("ErrorBox", &TapsellVideo::ErrorBox);
}

// The callbacks capture `this`, so they are valid just as long as this component stays at its
// address.
TapsellVideo::TapsellVideo() : wallet_(*this), video_(*this) {
    wallet_.noticeSeconds = 2;
    video_.notice = [this](const std::string& message) { ErrorBox(message); };
    video_.onRewarded = [this](const std::string&) {
        if (state) state->gameObject().SetActive(false);
        ErrorBox(kRewardReceived);
        if (RiwardCoin) RiwardCoin->Play();
        AddCoin(kRewardCoins);
        video_.HideIndicators();
    };
}

// The elements are set as reflected fields after construction, so they are copied over before each
// use; otherwise the helpers would work with unset or outdated ones.
void TapsellVideo::Configure() {
    wallet_.coinText = CoinTxt;
    wallet_.noticeText = state;
    video_.indicators = {loading};
}

void TapsellVideo::Start() {
    Configure();
    // This needs the indicator list that Configure has just filled.
    video_.HideIndicators();
    video_.Initialize(TAPSELL_KEY);
    // The banners ask for an advert after the network has been told to initialise.
    if (TapsellNativeScript) TapsellNativeScript->Request();
}

void TapsellVideo::Request() {
    Configure();
    video_.Request(ZONE_ID);
}

void TapsellVideo::Show() {
    Configure();
    video_.Show(ZONE_ID);
}

void TapsellVideo::AddCoin(int value) {
    Configure();
    wallet_.AddCoin(value);
}

void TapsellVideo::animateCoinsText(int coin, int value) {
    Configure();
    wallet_.animateCoinsText(coin, value);
}

void TapsellVideo::ErrorBox(std::string txt) {
    Configure();
    wallet_.ErrorBox(std::move(txt));
}

} // namespace kestrion
