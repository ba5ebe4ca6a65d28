// The coin balance under "Coin" and the notices that go with it, as one piece each carrier
// controller owns and configures: which texts show the balance, the count-up prefix, the coin
// sound, the notice elements and how long a notice stays. Routines run on the owner, so they
// end when the owner's object leaves the scene.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <string>

namespace kestrion {

// What the carriers show when a price is above the balance.
inline constexpr char kNotEnoughCoinsGarage[] = "!ﺪﯾﺭﺍﺪﻧ ﯽﻓﺎﮐ ﻪﮑﺳ";
inline constexpr char kNotEnoughCoinsFreeRoam[] = "!ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻪﮑﺳ";

class CoinWallet {
public:
    explicit CoinWallet(engine::Component& owner) : owner_(owner) {}
    CoinWallet(const CoinWallet&) = delete;
    CoinWallet& operator=(const CoinWallet&) = delete;

    // Configuration, set by the carrier (usually through its own registered fields).
    engine::Ref<engine::Text> coinText;         // shows the balance
    engine::Ref<engine::Text> countUpText;      // where count-ups run; coinText when empty
    std::string countUpPrefix;                  // "+" where a gain is counted up
    bool countsUp = true;                       // AddCoin counts up (else refreshes at once)
    engine::Ref<engine::AudioSource> coinSound; // played by a counting AddCoin
    engine::Ref<engine::Text> noticeText;       // the notice element, inactive while idle
    engine::Ref<engine::Text> secondNoticeText; // shows the same message, where there are two
    double noticeSeconds = 2.0;                 // game time a notice stays up
    // The garage's notice dialog instead of the notice element: its text and the animator
    // whose "ErrorBoxDialog" shows (2) and hides (3) it.
    engine::Ref<engine::Text> dialogText;
    engine::Ref<engine::Animator> dialogAnimator;

    int Balance() const;
    // Count-up form: plays the coin sound, counts up from the old balance and stores the new
    // one at once. Or the direct form, as `countsUp` says.
    void AddCoin(int value);
    void AddCoinDirect(int value);
    // Counts the text from `coin` up to `coin + value` in 20 steps of 0.04 s real time.
    void animateCoinsText(int coin, int value);
    // Subtracts without any check and shows the new balance (callers check first).
    void BuyCoin(int value);
    bool CanAfford(int price) const { return Balance() >= price; }
    // Subtracts the price when the balance covers it; otherwise shows the notice (the dialog
    // where there is one) and keeps everything as it was.
    bool Spend(int price, const std::string& notEnoughMessage);
    void ShowBalance();
    // Shows `txt` for `noticeSeconds` of game time. A later notice replaces the text, but the
    // earlier one still hides the element when its own time is up.
    void ErrorBox(std::string txt);
    // Shows the dialog for 1.5 s of game time; the caller has put the message in dialogText.
    void ErrorBoxWait();

private:
    engine::Routine CountUp(int coin, int value);
    engine::Routine Notice(std::string txt);
    engine::Routine Dialog();
    engine::Text* CountUpTarget() const;

    engine::Component& owner_;
};

// Registers a wallet setting under the carrier's own field name, e.g.
// BindWalletField(t, "CoinTxt", &GiftCodeManager::wallet, &CoinWallet::coinText).
template <class C, class F>
void BindWalletField(engine::TypeBuilder<C>& t, std::string name, CoinWallet C::*wallet,
                     F CoinWallet::*setting) {
    t.template Property<F>(
        std::move(name), [wallet, setting](C& c) { return (c.*wallet).*setting; },
        [wallet, setting](C& c, F v) { (c.*wallet).*setting = v; });
}

} // namespace kestrion
