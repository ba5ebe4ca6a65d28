// The shop page's coin video: initialises the advertising network as the menu starts (and asks
// the native banners for their first advert), and pays 400 coins for each video watched to its
// end, counted up on the page's coin text.
#pragma once

#include "foundation/CoinWallet.h"
#include "foundation/RewardedVideoFlow.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "rewards/TapsellNative.h"

#include <string>

namespace kestrion {

class TapsellVideo : public engine::Component {
    KES_COMPONENT(TapsellVideo, engine::Component)

public:
    static constexpr int kRewardCoins = 400;

    TapsellVideo();

    std::string TAPSELL_KEY;
    std::string ZONE_ID;
    engine::Ref<engine::Text> CoinTxt;
    engine::Ref<engine::Text> state;
    engine::Ref<engine::AudioSource> RiwardCoin;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<TapsellNative> TapsellNativeScript;

    void Start() override;

    void Request();
    void Show();
    void AddCoin(int value);
    void animateCoinsText(int coin, int value);
    void ErrorBox(std::string txt);

private:
    void Configure();

    CoinWallet wallet_;
    RewardedVideoFlow video_;
};

} // namespace kestrion
