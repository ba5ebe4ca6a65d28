// The menu's native banner: one house advert from the network shown in two places at once, its
// texts shaped for right-to-left display, replaced by a fresh one 20 seconds after each is
// shown. Between the replacement's request and its answer a click does nothing, and a failed
// request leaves the old advert showing.
#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace kestrion {

class TapsellNative : public engine::Component {
    KES_COMPONENT(TapsellNative, engine::Component)

public:
    static constexpr double kRenewSeconds = 20;

    std::string ZONE_ID;
    // The advert held now, shared by every banner and kept across scenes; empty between a
    // renewal's request and its answer.
    static std::shared_ptr<ads::NativeAd> nativeAd;
    engine::Ref<engine::GameObject> NativeAdObject, NativeAdObject2;
    engine::Ref<engine::RawImage> Icon, Icon2;
    engine::Ref<engine::Text> Title, Title2;
    engine::Ref<engine::Text> Decription, Decription2;
    engine::Ref<engine::Text> ButtonTxt, ButtonTxt2;

    void Start() override;

    void Request();
    void ShowNativeAd();
    void NativeClick();

private:
    engine::Routine NextAd();
};

} // namespace kestrion
