// What every gift code store must do, run against each of them from one table of cases: the
// SQLite file of a single machine and the PostgreSQL database that several servers share.
#include "server/SharedPostgres.h"
#include "server/TempDirectory.h"
#include "server/lib/GiftCodeList.h"
#include "server/lib/OpenGiftCodeStore.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using server::GiftCode;
using server::GiftCodeStore;
using server::RedeemOutcome;
using Codes = std::vector<GiftCode>;

enum class Kind { Sqlite, Postgres };

class GiftCodeStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Postgres) {
            KESTRION_REQUIRE_POSTGRES();
        }
    }

    // A fresh, empty store of the kind under test.
    std::unique_ptr<GiftCodeStore> FreshStore() {
        if (GetParam() == Kind::Sqlite) {
            auto path = directory_.path() / ("codes" + std::to_string(++stores_) + ".db");
            return server::OpenGiftCodeStore(path);
        }
        auto& cluster = server_test::SharedPostgres();
        return server::OpenGiftCodeStore(cluster.Uri(cluster.CreateDatabase()));
    }

    server_test::TempDirectory directory_;
    int stores_ = 0;
};

TEST_P(GiftCodeStoreTest, BehavesAlikeWhateverTheDatabase) {
    struct Case {
        const char* what;
        std::function<void(GiftCodeStore&)> check;
    };
    const Case cases[] = {
        {"an added code is listed open",
         [](GiftCodeStore& store) {
             EXPECT_TRUE(store.Add({"gift50", 50, false}));
             EXPECT_EQ(store.List(std::nullopt), (Codes{{"gift50", 50, false}}));
         }},
        {"names are unique",
         [](GiftCodeStore& store) {
             EXPECT_TRUE(store.Add({"gift50", 50, false}));
             EXPECT_FALSE(store.Add({"gift50", 70, false}));
             EXPECT_EQ(store.List(std::nullopt), (Codes{{"gift50", 50, false}}));
         }},
        {"a removed code is gone, and only once",
         [](GiftCodeStore& store) {
             store.Add({"gift50", 50, false});
             store.Add({"gift70", 70, false});
             EXPECT_TRUE(store.Remove("gift50"));
             EXPECT_FALSE(store.Remove("gift50"));
             EXPECT_FALSE(store.Remove("nosuch"));
             EXPECT_EQ(store.List(std::nullopt), (Codes{{"gift70", 70, false}}));
         }},
        {"an open code is redeemed once, then spent",
         [](GiftCodeStore& store) {
             store.Add({"gift50", 50, false});
             EXPECT_EQ(store.Redeem("gift50", 50), RedeemOutcome::Redeemed);
             EXPECT_EQ(store.Redeem("gift50", 50), RedeemOutcome::AlreadyUsed);
             EXPECT_EQ(store.List(std::nullopt), (Codes{{"gift50", 50, true}}));
         }},
        {"the wrong value is as good as an unknown code, and spends nothing",
         [](GiftCodeStore& store) {
             store.Add({"gift50", 50, false});
             EXPECT_EQ(store.Redeem("gift50", 51), RedeemOutcome::Unknown);
             EXPECT_EQ(store.Redeem("nosuch", 50), RedeemOutcome::Unknown);
             EXPECT_EQ(store.List(std::nullopt), (Codes{{"gift50", 50, false}}));
         }},
        {"open codes first, newest first, at most 30 for the game",
         [](GiftCodeStore& store) {
             for (int i = 1; i <= 31; ++i)
                 store.Add({"code" + std::to_string(i), i, false});
             store.Redeem("code31", 31);
             store.Redeem("code5", 5);
             Codes expected;
             for (int i = 30; i >= 1; --i)
                 if (i != 5) expected.push_back({"code" + std::to_string(i), i, false});
             expected.push_back({"code31", 31, true});
             EXPECT_EQ(store.List(server::kGiftCodeListMaxRecords), expected);
             expected.push_back({"code5", 5, true});
             EXPECT_EQ(store.List(std::nullopt), expected);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = FreshStore();
        c.check(*store);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, GiftCodeStoreTest, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto& info) {
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgres";
                         });

} // namespace
