// Adding, counting up, spending and notices on the "Coin" balance.
#include "foundation/CoinWallet.h"

#include "foundation/ProfileKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {
// Keeps the coin balance in the profile store and reports changes on the owner's texts. The
// balance is never cached: operations read it from the store again, so wallets of different owners
// agree. Count-ups, notices and the dialog are routines started on the owner and change only what
// is displayed, never the stored amount.
constexpr int kCountUpSteps = 20;
constexpr double kCountUpStepSeconds = 0.04;
constexpr double kDialogSeconds = 1.5;
constexpr int kDialogShow = 2, kDialogHide = 3;

void Show(engine::Text* text, int amount, const std::string& prefix = {}) {
    if (text) text->text = prefix + std::to_string(amount);
}
} // namespace

int CoinWallet::Balance() const {
    return owner_.engine().prefs().GetInt(keys::Coin);
}

void CoinWallet::AddCoin(int value) {
    if (!countsUp) return AddCoinDirect(value);
    if (coinSound) coinSound->Play();
    // Read before the new balance is stored, so that the count-up starts from the old one.
    int before = Balance();
    animateCoinsText(before, value);
    // Stored without waiting for the count-up, so no coins are lost if the routine ends early.
    owner_.engine().prefs().SetInt(keys::Coin, before + value);
}

void CoinWallet::AddCoinDirect(int value) {
    owner_.engine().prefs().SetInt(keys::Coin, Balance() + value);
    ShowBalance();
}

void CoinWallet::animateCoinsText(int coin, int value) {
    owner_.StartCoroutine(CountUp(coin, value));
}

engine::Text* CoinWallet::CountUpTarget() const {
    return countUpText ? countUpText.get() : coinText.get();
}

engine::Routine CoinWallet::CountUp(int coin, int value) {
    // Single precision on purpose: the steps are the truncated multiples of value / 20.
    float part = static_cast<float>(value) / static_cast<float>(kCountUpSteps);
    for (int i = 0; i < kCountUpSteps; ++i) {
        // Using i + 1 makes the first step show a gain already. From 100 with a value of 50, part
        // is 2.5 and the text shows 102, 105, 107 and so on up to 150.
        float gained = part * static_cast<float>(i + 1);
        Show(CountUpTarget(), coin + static_cast<int>(gained), countUpPrefix);
        co_await engine::WaitForSecondsRealtime(kCountUpStepSeconds);
    }
}

void CoinWallet::BuyCoin(int value) {
    owner_.engine().prefs().SetInt(keys::Coin, Balance() - value);
    ShowBalance();
}

bool CoinWallet::Spend(int price, const std::string& notEnoughMessage) {
    int balance = Balance();
    // A price equal to the balance passes and leaves 0.
    if (balance < price) {
        if (dialogAnimator) {
            if (dialogText) dialogText->text = notEnoughMessage;
            ErrorBoxWait();
        } else {
            ErrorBox(notEnoughMessage);
        }
        return false;
    }
    // The balance text is not refreshed here; a caller that displays it has to call ShowBalance.
    owner_.engine().prefs().SetInt(keys::Coin, balance - price);
    return true;
}

void CoinWallet::ShowBalance() {
    Show(coinText.get(), Balance());
}

void CoinWallet::ErrorBox(std::string txt) {
    owner_.StartCoroutine(Notice(std::move(txt)));
}

// The text is taken by value so that the routine owns it after ErrorBox has returned.
engine::Routine CoinWallet::Notice(std::string txt) {
    for (engine::Text* element : {noticeText.get(), secondNoticeText.get()})
        if (element) {
            element->text = txt;
            element->gameObject().SetActive(true);
        }
    co_await engine::WaitForSeconds(noticeSeconds);
    // The references are looked up again, because an element may have gone during the wait.
    for (engine::Text* element : {noticeText.get(), secondNoticeText.get()})
        if (element) element->gameObject().SetActive(false);
}

void CoinWallet::ErrorBoxWait() {
    owner_.StartCoroutine(Dialog());
}

engine::Routine CoinWallet::Dialog() {
    if (dialogAnimator) dialogAnimator->SetInteger("ErrorBoxDialog", kDialogShow);
    co_await engine::WaitForSeconds(kDialogSeconds);
    // Checked again for the same reason as in Notice: the animator may be gone after the wait.
    if (dialogAnimator) dialogAnimator->SetInteger("ErrorBoxDialog", kDialogHide);
}

} // namespace kestrion
