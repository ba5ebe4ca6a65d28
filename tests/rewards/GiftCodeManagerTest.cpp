// Gift codes through real requests: the lowered input, the lookup in the list, the pop-up,
// and payment only when the server accepts the used-code form.
#include "rewards/FixedAnswerServer.h"
#include "rewards/RewardsFixture.h"

#include "foundation/ProfileKeys.h"

namespace rewards_test {

namespace keys = kestrion::keys;
using kestrion::GiftCodeManager;

// Walks a gift code through its two requests: the lookup that opens the pop-up, and the form sent
// when the player accepts. Each test compares the notice, the saved coins and, where a code was
// added, its state in the server's database. Most tests talk to the fixture's real server, while
// the table of odd lists gets a FixedAnswerServer for each row. Check has to come before
// AcceptAndWait, since accepting needs the pop-up that Check waits for.
constexpr char kCodeNotValid[] = "!ﺖﺳﺍ ﺮﺒﺘﻌﻣﺎﻧ ﺪﮐ";
constexpr char kCheckConnection[] = "!ﺪﯿﻨﮐ ﮏﭼ ﺍﺭ ﺖﻧﺮﺘﻨﯾﺍ ﻝﺎﺼﺗﺍ";
// Like the two above, this text is kept in display order with ready-joined letter shapes, and the
// tests compare it exactly. Retyping it in normal Persian would look alike but not match.
constexpr char kCodeReceived[] = "♥ !ﺪﺷ ﺖﻓﺎﯾﺭﺩ ﺖﯿﻘﻓﻮﻣ ﺎﺑ ﻪﯾﺪﻫ ﺪﮐ";

class GiftCodeTest : public RewardsFixture {
public:
    using RewardsFixture::server;
    using RewardsFixture::Store;

protected:
    // Types the code, presses check and waits for the lookup's pop-up or notice.
    void Check(GiftCodeManager& gifts, const std::string& typed) {
        gifts.Input->Type(typed);
        // The wait below ends on any notice, so one left from an earlier check would end it before
        // the new answer came.
        gifts.wallet.noticeText->text.clear();
        gifts.CheckBtn();
        // A failed ASSERT leaves only this helper and the test carries on, so callers still check
        // what they need.
        ASSERT_TRUE(RunUntil([&] {
            return gifts.RiwardPopUpPanel->activeSelf() || !gifts.wallet.noticeText->text.empty();
        }));
    }
    bool PopUpShown(GiftCodeManager& gifts) { return gifts.RiwardPopUpPanel->activeSelf(); }
    std::string Notice(GiftCodeManager& gifts) { return gifts.wallet.noticeText->text; }
    void AcceptAndWait(GiftCodeManager& gifts) {
        gifts.wallet.noticeText->text.clear();
        // Button 1 accepts and button 2 closes. The pop-up and the typed code are gone at once,
        // before the server has answered the form.
        gifts.RiwardBtn(1);
        EXPECT_FALSE(PopUpShown(gifts));
        EXPECT_EQ(gifts.Input->text(), "");
        // A paid code and a refused one both end in a notice, so one wait serves either outcome.
        ASSERT_TRUE(RunUntil([&] { return !Notice(gifts).empty(); }));
    }
};

TEST_F(GiftCodeTest, AnAcceptedCodePaysItsCoinsAndIsSpentOnTheServer) {
    AddCode("gift50", 50);
    GiftCodeManager& gifts = MakeGiftCodes(base());
    engine.Frames(1);
    Check(gifts, "GIFT50");
    // The code was typed in capitals and is stored in small letters; the field itself shows the
    // lowered form.
    EXPECT_EQ(gifts.Input->text(), "gift50");
    ASSERT_TRUE(PopUpShown(gifts));
    EXPECT_EQ(gifts.RiwardCoinValue->text, "50");
    EXPECT_TRUE(Logged("IsUse:0|Name:gift50|Value:50"));

    AcceptAndWait(gifts);
    EXPECT_EQ(Notice(gifts), kCodeReceived);
    EXPECT_TRUE(Logged("Sended!"));
    EXPECT_EQ(prefs().GetInt(keys::Coin), 50);
    EXPECT_EQ(CodeState("gift50"), "used") << "posted IsUsePost 1, namePost gift50, valuePost 50";

    Check(gifts, "gift50");
    EXPECT_FALSE(PopUpShown(gifts)) << "a spent code reads like an unknown one";
    EXPECT_EQ(Notice(gifts), kCodeNotValid);
    EXPECT_TRUE(Logged("GiftCode is Not Found!!"));
}

TEST_F(GiftCodeTest, ClosingThePopUpPaysAndPostsNothing) {
    AddCode("gift50", 50);
    GiftCodeManager& gifts = MakeGiftCodes(base());
    engine.Frames(1);
    Check(gifts, "gift50");
    gifts.RiwardBtn(2);
    // These frames give a payment or a form sent by mistake time to show before the checks.
    engine.Frames(30);
    EXPECT_FALSE(PopUpShown(gifts));
    EXPECT_EQ(prefs().GetInt(keys::Coin), 0);
    EXPECT_EQ(CodeState("gift50"), "open");
}

// The server's answer to the form decides: a code spent or removed meanwhile, or a server
// gone, pays nothing, so going offline cannot pay one code twice.
TEST_F(GiftCodeTest, ARefusedOrUnsentFormPaysNothing) {
    struct Case {
        const char* code;
        // The step takes the fixture as a GiftCodeTest, and through that type only public members
        // can be reached. That is why the class makes server and Store public.
        std::function<void(GiftCodeTest&)> meanwhile;
        const char* notice;
        const char* stateAfter;
    } cases[] = {
        {"spent", [](GiftCodeTest& f) { f.Store().Redeem("spent", 50); }, kCodeNotValid, "used"},
        {"removed", [](GiftCodeTest& f) { f.Store().Remove("removed"); }, kCodeNotValid, "absent"},
        // Last: the server stays down.
        {"offline", [](GiftCodeTest& f) { f.server.reset(); }, kCheckConnection, "open"},
    };
    // Taken while the server is up, because base() cannot be called once the last case has
    // destroyed it.
    std::string url = base();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AddCode(c.code, 50);
        GiftCodeManager& gifts = MakeGiftCodes(url);
        engine.Frames(1);
        Check(gifts, c.code);
        // The lookup has to succeed first, so that the refusal comes from the form and not from
        // the lookup.
        ASSERT_TRUE(PopUpShown(gifts));
        c.meanwhile(*this);
        AcceptAndWait(gifts);
        EXPECT_EQ(Notice(gifts), c.notice);
        EXPECT_EQ(prefs().GetInt(keys::Coin), 0);
        // This reads the database file directly, so it works in the last case too, with the server
        // gone.
        EXPECT_EQ(CodeState(c.code), c.stateAfter);
    }
}

TEST_F(GiftCodeTest, NoConnectionPaysNothing) {
    GiftCodeManager& gifts = MakeGiftCodes(kOffline);
    engine.Frames(1);
    Check(gifts, "gift50");
    EXPECT_EQ(Notice(gifts), kCheckConnection);
    EXPECT_TRUE(LoggedStartingWith("Not Connected!"));
    EXPECT_FALSE(PopUpShown(gifts));
}

TEST_F(GiftCodeTest, TheListDecidesAsItIsWritten) {
    struct Case {
        const char* list;
        const char* typed;
        bool found;
        // Compared only for rows that are found; the others leave it empty.
        const char* value;
        const char* why;
    } cases[] = {
        {"IsUse:0|Name:gift50|Value:50", "gift50", false, "", "no final \";\": no records"},
        {"IsUse:1|Name:twice|Value:10;IsUse:0|Name:twice|Value:20;", "twice", true, "20",
         "listed spent and open: the open record"},
        {"IsUse:0|Name:twice|Value:10;IsUse:0|Name:twice|Value:20;", "twice", true, "20",
         "the last open record wins"},
        {"IsUse:0|Name:bad|Value:x;IsUse:0|Name:good|Value:5;", "bad", false, "",
         "a record with a broken value is skipped"},
        {"IsUse:0|Name:bad|Value:x;IsUse:0|Name:good|Value:5;", "good", true, "5",
         "the records after it still count"},
        {"garbage without markers;", "garbage", false, "", "a record without markers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The server has to outlive the lookup, so it lives for the whole round. Each row gets a
        // new one with its own list.
        FixedAnswerServer list(c.list);
        GiftCodeManager& gifts = MakeGiftCodes(list.baseUrl());
        engine.Frames(1);
        Check(gifts, c.typed);
        EXPECT_EQ(PopUpShown(gifts), c.found);
        if (c.found) {
            EXPECT_EQ(gifts.RiwardCoinValue->text, c.value);
        } else {
            EXPECT_EQ(Notice(gifts), kCodeNotValid);
        }
    }
}

} // namespace rewards_test
