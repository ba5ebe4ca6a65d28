// The free-coins panel.
#include "rewards/FreeCoinManager.h"

#include "foundation/ProfileKeys.h"
#include "platform/android/Intents.h"
#include "platform/android/UrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

namespace kestrion {

namespace {

// Handles the panel's buttons by number: it opens or closes the panel, or starts a reward and
// opens the matching page or share sheet. The payment runs apart from that opening, in the
// RiwardCoin coroutine, and takes no result from it. A preference per reward, found through KeyOf,
// remembers the payment, while pending_ covers the short delay before it is written. RefreshMarks
// sets the icons from those same preferences.
constexpr int kRewardCoins = 150;
// Stored under a reward's key once its coins are given. Other values there count as unpaid.
constexpr int kPaid = 2;

// These values are the Num that FreeCoinButtons receives, so they must match what the buttons
// send. 3 is not assigned and falls to the default case, which does nothing.
enum Button { OpenPanel = 0, ClosePanel = 1, Telegram = 2, Instagram = 4, Share = 5 };

const char* KeyOf(int id) {
    switch (id) {
    case Telegram:
        return keys::telegramShare;
    case Instagram:
        return keys::instagramShare;
    case Share:
        return keys::ShareGame;
    default:
        return nullptr;
    }
}

} // namespace

KES_REFLECT(FreeCoinManager) {
    t.Field("FreeCoinMenuAnim", &FreeCoinManager::FreeCoinMenuAnim);
    t.Field("RiwardCoinSound", &FreeCoinManager::RiwardCoinSound);
    t.Field("ShareTelegramRiwardIcon", &FreeCoinManager::ShareTelegramRiwardIcon);
    t.Field("ShareInstagramRiwardIcon", &FreeCoinManager::ShareInstagramRiwardIcon);
    t.Field("ShareGameRiwardIcon", &FreeCoinManager::ShareGameRiwardIcon);
    t.Field("TelegramChannelUrl", &FreeCoinManager::TelegramChannelUrl);
    t.Field("InstagramPageUrl", &FreeCoinManager::InstagramPageUrl);
    t.Field("GameTitle", &FreeCoinManager::GameTitle);
    t.Field("StorePageUrl", &FreeCoinManager::StorePageUrl);
    BindWalletField(t, "CoinTxt", &FreeCoinManager::wallet, &CoinWallet::coinText);
    t.Handler("FreeCoinButtons", &FreeCoinManager::FreeCoinButtons);
    t.Handler("SharingGame", &FreeCoinManager::SharingGame);
    t.Handler("AddCoin", &FreeCoinManager::AddCoin);
}

void FreeCoinManager::Start() {
    RefreshMarks();
}

void FreeCoinManager::FreeCoinButtons(int Num) {
    switch (Num) {
    case OpenPanel:
    case ClosePanel:
        if (FreeCoinMenuAnim) FreeCoinMenuAnim->SetBool("FreeCoinMenuIntro", Num == OpenPanel);
        return;
    case Telegram:
    case Instagram:
    case Share:
        // insert().second is false while the same reward is already waiting, so two presses within
        // the 0.1 s delay pay once. The page or share sheet below opens on each press, paid or
        // not.
        if (engine().prefs().GetInt(KeyOf(Num)) != kPaid && pending_.insert(Num).second)
            StartCoroutine(RiwardCoin(Num));
        if (Num == Share)
            SharingGame();
        else
            engine().Service<android::UrlOpener>().Open(Num == Telegram ? TelegramChannelUrl
                                                                        : InstagramPageUrl);
        return;
    default:
        return;
    }
}

engine::Routine FreeCoinManager::RiwardCoin(int id) {
    co_await engine::WaitForSeconds(0.1);
    // The routine does not suspend between here and SetInt, so dropping the pending entry first
    // leaves no frame in which a second press could find the reward neither pending nor paid.
    pending_.erase(id);
    const char* key = KeyOf(id);
    if (!key || engine().prefs().GetInt(key) == kPaid) co_return;
    if (RiwardCoinSound) RiwardCoinSound->Play();
    AddCoin(kRewardCoins);
    engine().prefs().SetInt(key, kPaid);
    RefreshMarks();
}

std::string FreeCoinManager::ShareText() const {
    return "بازی زیبا و جذاب " + GameTitle + "\n" + "لینک دانلود بازی:" + "\n" + StorePageUrl;
}

void FreeCoinManager::SharingGame() {
    ShareGame(ShareText(), "", "", "");
}

void FreeCoinManager::ShareGame(std::string shareText, std::string imagePath, std::string,
                                std::string subject) {
    android::ShareIntent intent;
    intent.chooserTitle = subject;
    intent.subject = subject;
    intent.text = std::move(shareText);
    intent.mimeType = "image/png";
    intent.attachment = imagePath;
    engine().Service<android::Intents>().Share(intent);
}

void FreeCoinManager::RefreshMarks() {
    prefs::PrefStore& store = engine().prefs();
    auto mark = [&](const engine::Ref<engine::GameObject>& icon, const char* key) {
        // Sets the icon both ways, so one left active in the scene goes off while its reward is
        // unpaid.
        if (icon) icon->SetActive(store.GetInt(key) == kPaid);
    };
    mark(ShareTelegramRiwardIcon, keys::telegramShare);
    mark(ShareInstagramRiwardIcon, keys::instagramShare);
    mark(ShareGameRiwardIcon, keys::ShareGame);
}

} // namespace kestrion
