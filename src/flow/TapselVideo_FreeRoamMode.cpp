// The refuel video and what its reward does.
#include "flow/TapselVideo_FreeRoamMode.h"

namespace kestrion {

// Offers a video whose reward refills the free roam car's fuel. Requests and showings go to
// video_, which reports back through two callbacks: one puts its messages into the notice box, the
// other announces the reward and refuels. Start hands over the key before the buttons' requests
// are made.
KES_REFLECT(TapselVideo_FreeRoamMode) {
    t.Field("TAPSELL_KEY", &TapselVideo_FreeRoamMode::TAPSELL_KEY);
    t.Field("FuelFull_ZONE_ID", &TapselVideo_FreeRoamMode::FuelFull_ZONE_ID);
    t.Field("state", &TapselVideo_FreeRoamMode::state);
    t.Field("loading", &TapselVideo_FreeRoamMode::loading);
    t.Field("FuelFullSound", &TapselVideo_FreeRoamMode::FuelFullSound);
    t.Field("FRManager", &TapselVideo_FreeRoamMode::FRManager);
    t.Handler("ReqAndShow", &TapselVideo_FreeRoamMode::ReqAndShow);
    t.Handler("Request", &TapselVideo_FreeRoamMode::Request);
    t.Handler("Show", &TapselVideo_FreeRoamMode::Show);
    t.Handler("ErrorBox", &TapselVideo_FreeRoamMode::ErrorBox);
}

// The callbacks are set here so that they are in place before Start initialises the video. They
// capture this, and video_ is a member of the same object.
TapselVideo_FreeRoamMode::TapselVideo_FreeRoamMode() : notices_(*this), video_(*this) {
    notices_.noticeSeconds = 2;
    video_.notice = [this](const std::string& message) { ErrorBox(message); };
    video_.onRewarded = [this](const std::string&) {
        ErrorBox(kRewardReceived);
        Refuel();
    };
}

void TapselVideo_FreeRoamMode::Start() {
    video_.indicators = {loading};
    video_.HideIndicators();
    video_.Initialize(TAPSELL_KEY);
}

void TapselVideo_FreeRoamMode::ReqAndShow() {
    Request(FuelFull_ZONE_ID);
}

void TapselVideo_FreeRoamMode::Request(std::string zone) {
    // Set again before each use, so the indicator follows the current value of loading.
    video_.indicators = {loading};
    video_.Request(zone);
}

void TapselVideo_FreeRoamMode::Show(std::string zone) {
    video_.indicators = {loading};
    video_.Show(zone);
}

void TapselVideo_FreeRoamMode::ErrorBox(std::string txt) {
    notices_.noticeText = state;
    notices_.ErrorBox(std::move(txt));
}

// The sound is optional, and the refill does not wait for it. Unmuting comes first because a muted
// source would play unheard.
void TapselVideo_FreeRoamMode::Refuel() {
    if (FRManager) FRManager->FullFuel(0);
    if (FuelFullSound) {
        FuelFullSound->mute = false;
        FuelFullSound->Play();
    }
}

} // namespace kestrion
