// Managing codes from a terminal: what add-code refuses, and what the commands leave in the
// database for the server to list.
#include "server/lib/GiftCodeCommands.h"
#include "server/TempDirectory.h"
#include "server/lib/SqliteGiftCodeStore.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using server_test::TempDirectory;

class GiftCodeCommandsTest : public ::testing::Test {
protected:
    TempDirectory directory_;
    std::filesystem::path database_ = directory_.path() / "codes.db";
};

TEST_F(GiftCodeCommandsTest, AddRefusesWhatCouldBreakTheList) {
    struct Case {
        const char* name;
        const char* value;
    };
    for (Case c :
         {Case{"Gift50", "50"}, Case{"gift|50", "50"}, Case{"gift;", "50"}, Case{"", "50"},
          Case{"gift50", "0"}, Case{"gift50", "2147483648"}, Case{"gift50", "5;IsUse:0"}}) {
        auto outcome = server::AddGiftCode(database_, c.name, c.value);
        EXPECT_FALSE(outcome.ok) << c.name << " " << c.value;
        EXPECT_FALSE(outcome.message.empty());
    }
    EXPECT_EQ(server::ListGiftCodes(database_).message, "");
}

TEST_F(GiftCodeCommandsTest, AddRemoveAndListWorkOnTheSameFile) {
    EXPECT_TRUE(server::AddGiftCode(database_, "gift50", "50").ok);
    EXPECT_TRUE(server::AddGiftCode(database_, "gift70", "70").ok);
    EXPECT_FALSE(server::AddGiftCode(database_, "gift50", "80").ok) << "names are unique";
    server::SqliteGiftCodeStore(database_).Redeem("gift50", 50);
    EXPECT_EQ(server::ListGiftCodes(database_).message, "gift70 70 open\ngift50 50 used\n");

    EXPECT_TRUE(server::RemoveGiftCode(database_, "gift70").ok);
    EXPECT_FALSE(server::RemoveGiftCode(database_, "gift70").ok);
    EXPECT_EQ(server::ListGiftCodes(database_).message, "gift50 50 used\n");
}

TEST_F(GiftCodeCommandsTest, AFileThatIsNotADatabaseIsReportedNotThrown) {
    std::ofstream(database_) << std::string(4096, 'x');
    auto outcome = server::AddGiftCode(database_, "gift50", "50");
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.message.find("not a database"), std::string::npos) << outcome.message;
}

#ifdef KESTRION_SERVER_BINARY
TEST_F(GiftCodeCommandsTest, CommandLineExitCodes) {
    auto run = [&](const std::string& arguments) {
        // A limit parsed wrongly would start a server; the timeout ends it as a failure.
        std::string command = "timeout 10 " + std::string(KESTRION_SERVER_BINARY) + " " +
                              arguments + " --db '" + database_.string() + "' >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("add-code gift50 50"), 0);
    EXPECT_EQ(run("add-code gift50 50"), 1);
    EXPECT_EQ(run("add-code GIFT 50"), 1);
    EXPECT_EQ(run("add-code gift"), 2);
    EXPECT_EQ(run("list-codes"), 0);
    EXPECT_EQ(run("remove-code gift50"), 0);
    EXPECT_EQ(run("remove-code gift50"), 1);
    EXPECT_EQ(run("serve --port 70000"), 2);
    // Option values are numbers in range or an error: none may quietly switch a limit off.
    for (const char* option :
         {"--rate-limit nan", "--rate-limit -1", "--rate-limit 5x", "--rate-limit inf",
          "--burst nan", "--burst 0", "--threads 0", "--max-connections 0", "--max-per-address -1",
          "--request-timeout 0"})
        EXPECT_EQ(run(std::string("serve --port 0 ") + option), 2) << option;
    EXPECT_EQ(run("serve --tz Nowhere/Special"), 2);
    EXPECT_EQ(run("frobnicate"), 2);
    EXPECT_EQ(run("--help"), 0);
}
#endif

} // namespace
