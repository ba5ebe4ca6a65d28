// What `kestrion-server serve` refuses to start on: a port another server holds, and a
// database it did not make or that is damaged. Each is a clear error naming the cause and
// exit status 1, before anything is served.
#include "server/RawHttp.h"
#include "server/ServerProcess.h"
#include "server/TempDirectory.h"
#include "server/lib/Endpoints.h"
#include "server/lib/GiftCodeCommands.h"
#include "server/lib/SqliteConnection.h"

#include <fstream>
#include <gtest/gtest.h>

#ifdef KESTRION_SERVER_BINARY

namespace {

using server_test::ServerProcess;

const std::string kTimeRequest = "GET " + std::string(server::kServerTimePath) +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

// Port 0 lets the system pick a free port for the first server. Its constructor returns only once
// the port is known or the process has exited or timed out, so the ASSERT makes sure the port is
// really held before the second server asks for it.
TEST(ServerStart, ASecondServerOnTheSamePortFailsAndTheFirstServesOn) {
    server_test::TempDirectory directory;
    ServerProcess first({"serve", "--port", "0", "--quiet", "--db", directory.path() / "a.db"});
    ASSERT_GT(first.port(), 0) << first.output();
    std::string port = std::to_string(first.port());
    // A database of its own leaves the port as the only thing the two servers compete for.
    ServerProcess second({"serve", "--port", port, "--quiet", "--db", directory.path() / "b.db"});
    // The status is an optional: a second server still running after the wait has none, and one
    // killed by a signal reports 128 plus the signal number, so neither passes as 1.
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_EQ(second.port(), 0);
    EXPECT_NE(second.output().find("cannot listen on 127.0.0.1 port " + port +
                                   ": Address already in use"),
              std::string::npos)
        << second.output();
    EXPECT_EQ(server_test::RawExchangeStatus(first.port(), kTimeRequest), 200);
}

TEST(ServerStart, RefusesADatabaseItDidNotMakeOrThatIsDamaged) {
    struct Case {
        const char* what;
        // Writes the unsuitable file at the given path before the server is started on it.
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    // The returned function holds its own copy of the statements, because it runs later from the
    // table, when the argument of this call is gone.
    auto sql = [](std::string statements) {
        return [statements](const std::filesystem::path& path) {
            server::SqliteConnection(path).Execute(statements);
        };
    };
    const Case cases[] = {
        {"a gift code table of another shape",
         sql("CREATE TABLE gift_codes (code TEXT, coins INTEGER)"), "table gift_codes has columns"},
        {"another program's database", sql("CREATE TABLE prefs (key TEXT, value TEXT)"),
         "other tables and no gift_codes"},
        {"scrambled pages",
         [](const std::filesystem::path& path) {
             for (int i = 0; i < 300; ++i)
                 server::AddGiftCode(path, "code" + std::to_string(i), "50");
             // Moves the pages still in the write-ahead log into the main file and empties the
             // log. Otherwise intact copies in the log could be read in place of the pages
             // scrambled below.
             server::SqliteConnection(path).Execute("PRAGMA wal_checkpoint(TRUNCATE)");
             // Opening for both reading and writing keeps the existing content; output alone would
             // truncate the file. The write then covers bytes 4096 to 16383.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(4096); // every page but the first, which names the tables
             file << std::string(3 * 4096, '\xab');
         },
         "damaged"},
        {"a text file",
         [](const std::filesystem::path& path) { std::ofstream(path) << std::string(4096, 'x'); },
         "not a database"},
    };
    // Every case gets a fresh directory, so no database or log file carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_test::TempDirectory directory;
        const auto database = directory.path() / "codes.db";
        c.make(database);
        ServerProcess server({"serve", "--port", "0", "--quiet", "--db", database});
        EXPECT_EQ(server.exitStatus(), 1);
        EXPECT_EQ(server.port(), 0) << "nothing served";
        // The output must name both the database file and the reason, so an exit with status 1 for
        // some unrelated cause does not pass.
        EXPECT_NE(server.output().find(database.string()), std::string::npos) << server.output();
        EXPECT_NE(server.output().find(c.reason), std::string::npos) << server.output();
    }
}

} // namespace

#endif
