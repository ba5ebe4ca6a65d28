// The gift-code field of the shop page: the typed code is lowered and looked up in the list
// the server sends; a match shows its coins in a pop-up, and accepting it sends the used-code
// form. The coins are paid only when the server accepts the form, so a refused, spent or
// offline redemption pays nothing and one code is never paid twice.
#pragma once

#include "foundation/CoinWallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace kestrion {

class GiftCodeManager : public engine::Component {
    KES_COMPONENT(GiftCodeManager, engine::Component)

public:
    GiftCodeManager();

    std::string GetDataURL;
    std::string SetDataURL;
    engine::Ref<engine::InputField> Input;
    engine::Ref<engine::Text> RiwardCoinValue;
    engine::Ref<engine::GameObject> RiwardPopUpPanel;

    std::string AllTest;
    std::vector<std::string> Users;
    std::vector<std::string> GiftCode_names;
    std::vector<std::string> GiftCode_value;
    std::vector<std::string> GiftCode_isUse;
    int currentId = -1;

    CoinWallet wallet; // "CoinValue", "CoinRiward" and the notice "state"

    void Start() override;

    void CheckBtn();
    void RiwardBtn(int id);
    engine::Routine GetCodes();
    void CheckCodes();
    engine::Routine SetUsers(std::string isuse, std::string name, std::string value);
    void AddCoin(int value) { wallet.AddCoin(value); }
    void animateCoinsText(int coin, int value) { wallet.animateCoinsText(coin, value); }
    void ErrorBox(std::string txt) { wallet.ErrorBox(std::move(txt)); }

private:
    bool fetched_ = false;   // a list arrived on this visit
    int recordCount_ = 0;    // records of the last good list
    bool redeeming_ = false; // a used-code form is on its way
};

} // namespace kestrion
