// Requesting, showing, renewing and clicking the native banner.
#include "rewards/TapsellNative.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/text/RtlShaper.h"

namespace kestrion {

// Keeps two banner places filled from one shared advert in a cycle of request, show and timed
// renewal. Request stores the network's answer in the static nativeAd and calls ShowNativeAd,
// which fills the texts and icons and starts NextAd; after the wait, NextAd drops the advert and
// calls Request again. The static pointer doubles as the state: while it is empty, showing turns
// into a request and a click has no effect.
std::shared_ptr<ads::NativeAd> TapsellNative::nativeAd;

KES_REFLECT(TapsellNative) {
    t.Field("ZONE_ID", &TapsellNative::ZONE_ID);
    t.Field("NativeAdObject", &TapsellNative::NativeAdObject);
    t.Field("NativeAdObject2", &TapsellNative::NativeAdObject2);
    t.Field("Icon", &TapsellNative::Icon);
    t.Field("Icon2", &TapsellNative::Icon2);
    t.Field("Title", &TapsellNative::Title);
    t.Field("Title2", &TapsellNative::Title2);
    t.Field("Decription", &TapsellNative::Decription);
    t.Field("Decription2", &TapsellNative::Decription2);
    t.Field("ButtonTxt", &TapsellNative::ButtonTxt);
    t.Field("ButtonTxt2", &TapsellNative::ButtonTxt2);
    // Reflection sees whether an advert is held, not the advert itself.
    t.Property<bool>("nativeAd", [](TapsellNative&) { return nativeAd != nullptr; });
    t.Handler("Request", &TapsellNative::Request);
    t.Handler("ShowNativeAd", &TapsellNative::ShowNativeAd);
    t.Handler("NativeClick", &TapsellNative::NativeClick);
}

namespace {

void SetText(const engine::Ref<engine::Text>& a, const engine::Ref<engine::Text>& b,
             const std::string& text) {
    // Either element may be unset, so a scene can use one banner place without the other.
    for (const auto& t : {a, b})
        if (t) t->text = text;
}

} // namespace

void TapsellNative::Start() {
    // Both places stay hidden until ShowNativeAd has filled them, so no empty banner appears.
    if (NativeAdObject) NativeAdObject->SetActive(false);
    if (NativeAdObject2) NativeAdObject2->SetActive(false);
}

void TapsellNative::Request() {
    engine::Engine& engine = this->engine();
    ads::Network(engine).RequestNativeBanner(
        *this, ZONE_ID,
        [this, &engine](std::shared_ptr<ads::NativeAd> ad) {
            engine.log().Info("on response");
            nativeAd = std::move(ad);
            ShowNativeAd();
        },
        [&engine](const ads::AdError& error) { engine.log().Info("Error " + error.message); });
}

void TapsellNative::ShowNativeAd() {
    // The answer to this request calls ShowNativeAd again, this time with an advert to show.
    if (!nativeAd) {
        Request();
        return;
    }
    SetText(Title, Title2, text::ShapeForDisplay(nativeAd->title));
    SetText(Decription, Decription2, text::ShapeForDisplay(nativeAd->description));
    SetText(ButtonTxt, ButtonTxt2, text::ShapeForDisplay(nativeAd->callToActionText));
    for (const auto& icon : {Icon, Icon2})
        if (icon) icon->texture = nativeAd->iconImage;
    StartCoroutine(NextAd());
    // The objects are switched on last, after their texts and icons hold the new advert.
    if (NativeAdObject) NativeAdObject->SetActive(true);
    if (NativeAdObject2) NativeAdObject2->SetActive(true);
}

engine::Routine TapsellNative::NextAd() {
    co_await engine::WaitForSeconds(kRenewSeconds);
    // Dropping the advert before asking stops NativeClick from reporting a click on one whose time
    // is over, although its picture is still on screen.
    nativeAd.reset();
    Request();
}

void TapsellNative::NativeClick() {
    if (nativeAd) nativeAd->clicked();
}

} // namespace kestrion
