// The free-coins panel: three one-time rewards of 150 coins, for opening the maker's Telegram
// channel, the game's Instagram page and sharing the game. A reward is paid on the press,
// whatever the other app then does, and only the first time.
#pragma once

#include "foundation/CoinWallet.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

#include <set>
#include <string>

namespace kestrion {

class FreeCoinManager : public engine::Component {
    KES_COMPONENT(FreeCoinManager, engine::Component)

public:
    FreeCoinManager() : wallet(*this) { wallet.countsUp = false; }

    engine::Ref<engine::Animator> FreeCoinMenuAnim;
    engine::Ref<engine::AudioSource> RiwardCoinSound;
    engine::Ref<engine::GameObject> ShareTelegramRiwardIcon;
    engine::Ref<engine::GameObject> ShareInstagramRiwardIcon;
    engine::Ref<engine::GameObject> ShareGameRiwardIcon;
    // Configuration.
    std::string TelegramChannelUrl;
    std::string InstagramPageUrl;
    std::string GameTitle;    // the game's Persian title, in logical order
    std::string StorePageUrl; // the game's page in the app store

    CoinWallet wallet; // "CoinTxt", the direct form

    void Start() override;

    void FreeCoinButtons(int Num);
    engine::Routine RiwardCoin(int id);
    void SharingGame();
    void ShareGame(std::string shareText, std::string imagePath, std::string url,
                   std::string subject);
    void AddCoin(int value) { wallet.AddCoinDirect(value); }
    // The three lines handed to the share sheet, in logical order.
    std::string ShareText() const;

private:
    void RefreshMarks();

    std::set<int> pending_; // rewards pressed and not yet paid
};

} // namespace kestrion
