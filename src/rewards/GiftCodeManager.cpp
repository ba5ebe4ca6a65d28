// Gift codes: fetch, look up, redeem.
#include "rewards/GiftCodeManager.h"

#include "platform/engine/Engine.h"
#include "platform/http/Client.h"
#include "rewards/GiftCodeListText.h"

#include <algorithm>
#include <cctype>

namespace kestrion {

namespace {

// Looks up a typed gift code in a list fetched from the server and redeems it with a second
// request. CheckBtn starts GetCodes, which refills the parallel arrays and hands over to
// CheckCodes; that sets currentId and opens the popup on a match. RiwardBtn then posts the chosen
// entry through SetUsers, and the coins are added once the server accepts it. currentId indexes
// Users and the three GiftCode arrays alike, so these must stay in the same order.
constexpr char kCheckConnection[] = "!ﺪﯿﻨﮐ ﮏﭼ ﺍﺭ ﺖﻧﺮﺘﻨﯾﺍ ﻝﺎﺼﺗﺍ";
constexpr char kCodeNotValid[] = "!ﺖﺳﺍ ﺮﺒﺘﻌﻣﺎﻧ ﺪﮐ";
constexpr char kCodeReceived[] = "♥ !ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻪﯾﺪﻫ ﺪﮐ";

// The server's answers to the used-code form.
constexpr int kRedeemed = 200;
constexpr int kAlreadyUsed = 409;
constexpr int kUnknownCode = 404;

// Works byte by byte. The unsigned char parameter matters because tolower is undefined for
// negative values, which plain char can hold for bytes above 127.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

KES_REFLECT(GiftCodeManager) {
    t.Field("GetDataURL", &GiftCodeManager::GetDataURL);
    t.Field("SetDataURL", &GiftCodeManager::SetDataURL);
    t.Field("Input", &GiftCodeManager::Input);
    t.Field("RiwardCoinValue", &GiftCodeManager::RiwardCoinValue);
    t.Field("RiwardPopUpPanel", &GiftCodeManager::RiwardPopUpPanel);
    t.Field("AllTest", &GiftCodeManager::AllTest);
    t.Field("Users", &GiftCodeManager::Users);
    t.Field("GiftCode_names", &GiftCodeManager::GiftCode_names);
    t.Field("GiftCode_value", &GiftCodeManager::GiftCode_value);
    t.Field("GiftCode_isUse", &GiftCodeManager::GiftCode_isUse);
    t.Field("currentId", &GiftCodeManager::currentId);
    BindWalletField(t, "CoinValue", &GiftCodeManager::wallet, &CoinWallet::coinText);
    BindWalletField(t, "CoinRiward", &GiftCodeManager::wallet, &CoinWallet::coinSound);
    BindWalletField(t, "state", &GiftCodeManager::wallet, &CoinWallet::noticeText);
    t.Handler("CheckBtn", &GiftCodeManager::CheckBtn);
    t.Handler("RiwardBtn", &GiftCodeManager::RiwardBtn);
    t.Handler("CheckCodes", &GiftCodeManager::CheckCodes);
    t.Handler("AddCoin", &GiftCodeManager::AddCoin);
    t.Handler("ErrorBox", &GiftCodeManager::ErrorBox);
}

// The arrays get their full size here because GetCodes writes them by index without growing them.
// The reader's limit of kGiftCodeListRecords keeps those writes in range.
GiftCodeManager::GiftCodeManager()
    : GiftCode_names(kGiftCodeListRecords), GiftCode_value(kGiftCodeListRecords),
      GiftCode_isUse(kGiftCodeListRecords), wallet(*this) {
    wallet.noticeSeconds = 2.5;
}

void GiftCodeManager::Start() {
    wallet.ShowBalance();
}

void GiftCodeManager::CheckBtn() {
    // The lowered text goes back into the field because CheckCodes reads it from there after the
    // answer arrives. List names are compared unchanged, so a code must be in lower case in the
    // list to match.
    if (Input) Input->SetText(Lowered(Input->text()));
    StartCoroutine(GetCodes());
}

engine::Routine GiftCodeManager::GetCodes() {
    auto request = engine().http().Get(GetDataURL);
    co_await engine::WaitUntilDone(request);
    if (!request->succeeded() || request->status() != 200) {
        engine().log().Info(request->succeeded() ? "Not Connected! (status " +
                                                       std::to_string(request->status()) + ")"
                                                 : "Not Connected! " + request->error());
        ErrorBox(kCheckConnection);
    } else {
        engine().log().Info("Connected!");
        fetched_ = true;
        AllTest = request->text();
        GiftCodeListText list = ReadGiftCodeList(AllTest);
        for (const std::string& why : list.skipped)
            engine().log().Warning("Gift code list: skipped " + why);
        Users = std::move(list.pieces);
        // Bounds the search in CheckCodes: after a shorter list, entries left from a longer one
        // stay in the arrays but are not looked at.
        recordCount_ = static_cast<int>(list.records.size());
        for (int i = 0; i < recordCount_; ++i) {
            GiftCode_isUse[i] = list.records[i].isUse;
            GiftCode_names[i] = list.records[i].name;
            GiftCode_value[i] = list.records[i].value;
        }
    }
    // Runs after a failed fetch too. An earlier list of this visit is then searched again, and
    // without one CheckCodes returns at once, leaving the connection message as the last one set.
    CheckCodes();
}

void GiftCodeManager::CheckCodes() {
    currentId = -1;
    if (!fetched_) return; // nothing to look in before the first list of this visit
    std::string typed = Input ? Input->text() : std::string();
    // Unreadable records have empty names, and skipping those keeps an empty input from matching
    // them. The loop does not stop at a match, so of two unused entries with the same name the
    // later one is chosen.
    for (int i = 0; i < recordCount_; ++i)
        if (!GiftCode_names[i].empty() && typed == GiftCode_names[i] && GiftCode_isUse[i] != "1")
            currentId = i;
    if (currentId < 0) {
        engine().log().Info("GiftCode is Not Found!!");
        ErrorBox(kCodeNotValid);
        return;
    }
    engine().log().Info(Users[currentId]);
    if (RiwardPopUpPanel) RiwardPopUpPanel->SetActive(true);
    if (RiwardCoinValue) RiwardCoinValue->text = GiftCode_value[currentId];
}

// 1 redeems the code and 2 only dismisses the popup. Both close it and clear the input at once,
// without waiting for the server.
void GiftCodeManager::RiwardBtn(int id) {
    if (id != 1 && id != 2) return;
    if (id == 1 && currentId >= 0 && !redeeming_)
        StartCoroutine(SetUsers("1", GiftCode_names[currentId], GiftCode_value[currentId]));
    if (RiwardPopUpPanel) RiwardPopUpPanel->SetActive(false);
    if (Input) Input->SetText("");
}

// The strings are taken by value so that they live in the coroutine across the wait, even if a new
// list overwrites the arrays meanwhile.
engine::Routine GiftCodeManager::SetUsers(std::string isuse, std::string name, std::string value) {
    redeeming_ = true;
    auto request = engine().http().PostForm(
        SetDataURL, {{"IsUsePost", isuse}, {"namePost", name}, {"valuePost", value}});
    co_await engine::WaitUntilDone(request);
    // Cleared before the answer is examined, so a refused or failed attempt can be repeated.
    redeeming_ = false;
    // 0 stands for a request that got no answer. It matches none of the known codes, so it ends in
    // the connection message, with the request's own error in the log.
    int status = request->succeeded() ? request->status() : 0;
    if (status == kRedeemed) {
        engine().log().Info("Sended!");
        ErrorBox(kCodeReceived);
        AddCoin(std::stoi(value)); // the list reader admits positive 32-bit values only
    } else if (status == kAlreadyUsed || status == kUnknownCode) {
        engine().log().Info("Sended! The server refused the code (status " +
                            std::to_string(status) + ")");
        ErrorBox(kCodeNotValid);
    } else {
        engine().log().Info(status ? "Not Send! (status " + std::to_string(status) + ")"
                                   : "Not Send! " + request->error());
        ErrorBox(kCheckConnection);
    }
}

} // namespace kestrion
