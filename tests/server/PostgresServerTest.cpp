// kestrion-server processes on one PostgreSQL database: started, refused, raced and cut off
// from their database, against a throwaway cluster of the test's own.
#include "server/Httplib.h"
#include "server/ServerProcess.h"
#include "server/SharedPostgres.h"
#include "server/lib/Endpoints.h"
#include "server/lib/PostgresGiftCodeStore.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

#ifdef KESTRION_SERVER_BINARY

namespace {

using namespace std::chrono_literals;
using server_test::ServerProcess;
using Clock = std::chrono::steady_clock;

constexpr const char* kFormType = "application/x-www-form-urlencoded";

std::unique_ptr<httplib::Client> Client(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(10);
    client->set_read_timeout(20);
    return client;
}

int Redeem(httplib::Client& client, const std::string& name, int value) {
    auto response = client.Post(
        std::string(server::kUseGiftCodePath),
        "IsUsePost=1&namePost=" + name + "&valuePost=" + std::to_string(value), kFormType);
    return response ? response->status : -1;
}

std::vector<std::string> Serve(const std::string& database, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"serve",        "--port", "0",    "--quiet",
                                          "--rate-limit", "0",      "--db", database};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

int RunCommand(const std::string& arguments, std::string* output = nullptr) {
    std::string command =
        "timeout 20 " + std::string(KESTRION_SERVER_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PostgresServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KESTRION_REQUIRE_POSTGRES();
        database_ = cluster().CreateDatabase();
    }
    server_test::PostgresCluster& cluster() { return server_test::SharedPostgres(); }
    std::string uri() { return cluster().Uri(database_); }
    // The test's own view of the codes, beside the servers'.
    server::PostgresGiftCodeStore Store() { return server::PostgresGiftCodeStore(uri(), {}); }

    std::string database_;
};

TEST_F(PostgresServerTest, RefusesToStartOnADatabaseItCannotUse) {
    server::PostgresConnection(cluster().ConnectionString(database_), 5s)
        .Run("CREATE TABLE gift_codes (code text, coins integer)");
    struct Case {
        const char* what;
        std::string database;
        const char* reason;
    };
    const Case cases[] = {
        {"a database that is down", "postgresql://postgres:hunter2@/codes?host=/nonexistent",
         "cannot connect to the database"},
        {"a malformed connection string", "postgresql://postgres:hunter2@localhost/codes?nosuch=1",
         "malformed PostgreSQL connection string"},
        {"a gift code table of another shape", uri(), "table gift_codes has columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerProcess server(Serve(c.database));
        EXPECT_EQ(server.exitStatus(), 1);
        EXPECT_EQ(server.port(), 0) << "nothing served";
        EXPECT_NE(server.output().find(c.reason), std::string::npos) << server.output();
        EXPECT_EQ(server.output().find("hunter2"), std::string::npos) << server.output();
    }
}

TEST_F(PostgresServerTest, TheCommandsAndTheServerShareTheStore) {
    const std::string database = "'" + cluster().Uri(database_) + "'";
    EXPECT_EQ(RunCommand("add-code gift50 50 --db " + database), 0);
    EXPECT_EQ(RunCommand("add-code gift70 70 --db " + database), 0);
    EXPECT_EQ(RunCommand("add-code gift50 80 --db " + database), 1) << "names are unique";
    EXPECT_EQ(RunCommand("remove-code gift70 --db " + database), 0);

    // A password in the connection string stays out of the log.
    std::string withPassword =
        "postgresql://postgres:hunter2@/" + database_ + "?host=" + cluster().folder();
    ServerProcess server(Serve(withPassword, {"--threads", "2"}));
    ASSERT_GT(server.port(), 0) << server.output();
    EXPECT_NE(server.output().find("serving gift codes from PostgreSQL postgres@" +
                                   cluster().folder() + "/" + database_),
              std::string::npos)
        << server.output();
    EXPECT_EQ(server.output().find("hunter2"), std::string::npos) << server.output();

    auto client = Client(server.port());
    auto list = client->Get(std::string(server::kGiftCodeListPath));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->body, "IsUse:0|Name:gift50|Value:50;");
    // What the table could not hold is the client's mistake, never a database error.
    EXPECT_EQ(Redeem(*client, "GIFT50", 50), 400);
    EXPECT_EQ(Redeem(*client, std::string(33, 'g'), 50), 400);
    auto tooLarge = client->Post(std::string(server::kUseGiftCodePath),
                                 "IsUsePost=1&namePost=gift50&valuePost=2147483648", kFormType);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 400);
    EXPECT_EQ(Redeem(*client, "gift50", 50), 200);
    std::string listing;
    EXPECT_EQ(RunCommand("list-codes --db " + database, &listing), 0);
    EXPECT_EQ(listing, "gift50 50 used\n");
}

TEST_F(PostgresServerTest, OneWinnerPerCodeAcrossFourServerProcesses) {
    constexpr int kProcesses = 4;
    constexpr int kClients = 64;
    constexpr int kRounds = 50;
    auto store = Store();
    std::vector<std::unique_ptr<ServerProcess>> servers;
    for (int i = 0; i < kProcesses; ++i) {
        servers.push_back(std::make_unique<ServerProcess>(Serve(uri(), {"--threads", "8"})));
        ASSERT_GT(servers.back()->port(), 0) << servers.back()->output();
    }
    std::string code;
    std::mutex tallyMutex;
    std::map<int, int> tally; // status -> answers, for the round under way
    std::barrier rounds(kClients + 1);
    std::vector<std::jthread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            auto client = Client(servers[i % kProcesses]->port());
            client->Get(std::string(server::kServerTimePath)); // connected before the start
            for (int round = 0; round < kRounds; ++round) {
                rounds.arrive_and_wait(); // the round's code is in
                int status = Redeem(*client, code, 100);
                {
                    std::lock_guard lock(tallyMutex);
                    ++tally[status];
                }
                rounds.arrive_and_wait(); // every answer is in
            }
        });
    }
    for (int round = 0; round < kRounds; ++round) {
        code = "race" + std::to_string(round);
        ASSERT_TRUE(store.Add({code, 100, false}));
        tally.clear();
        rounds.arrive_and_wait();
        rounds.arrive_and_wait();
        EXPECT_EQ(tally[200], 1) << "round " << round;
        EXPECT_EQ(tally[409] + tally[404], kClients - 1) << "round " << round;
    }
    clients.clear();
    auto codes = store.List(std::nullopt);
    ASSERT_EQ(codes.size(), static_cast<size_t>(kRounds));
    for (const auto& stored : codes)
        EXPECT_TRUE(stored.used) << stored.name;
}

TEST_F(PostgresServerTest, ADatabaseThatGoesAwayMeansUnavailableNeverAFalseSuccess) {
    {
        auto store = Store(); // makes the table
        server::PostgresConnection(cluster().ConnectionString(database_), 10s)
            .Run("INSERT INTO gift_codes (name, value) "
                 "SELECT 'storm' || n, 50 FROM generate_series(1, 60000) n");
    }
    ServerProcess server(Serve(uri(), {"--threads", "4", "--db-timeout", "1"}));
    ASSERT_GT(server.port(), 0) << server.output();

    struct Answer {
        Clock::time_point at;
        int code;
        int status;
    };
    std::mutex answersMutex;
    std::vector<Answer> answers;
    std::atomic<int> next = 1;
    std::atomic<bool> storming = true;
    std::vector<std::jthread> clients;
    for (int i = 0; i < 8; ++i) {
        clients.emplace_back([&] {
            auto client = Client(server.port());
            while (storming) {
                int code = next++;
                if (code > 60000) break;
                // An unavailable answer is tried again with the same code, as a player would,
                // so the outage does not use up the codes.
                int status = 0;
                do {
                    status = Redeem(*client, "storm" + std::to_string(code), 50);
                    std::lock_guard lock(answersMutex);
                    answers.push_back({Clock::now(), code, status});
                } while (status == 503 && storming);
            }
        });
    }
    std::this_thread::sleep_for(1s);
    cluster().Stop();
    std::this_thread::sleep_for(1500ms);
    cluster().Start();
    auto back = Clock::now();
    // Storm on until a redemption succeeds again: a loaded machine may take a while to let the
    // restarted database take connections, and how soon is not what this proves.
    auto succeededSince = [&](Clock::time_point since) {
        std::lock_guard lock(answersMutex);
        return std::any_of(answers.begin(), answers.end(),
                           [&](const Answer& a) { return a.status == 200 && a.at > since; });
    };
    std::this_thread::sleep_for(2s);
    while (!succeededSince(back) && Clock::now() - back < 20s)
        std::this_thread::sleep_for(100ms);
    storming = false;
    clients.clear();

    EXPECT_TRUE(server.running()) << server.output();
    std::map<int, int> tally;
    std::optional<Clock::duration> firstSuccessAfterReturn;
    for (const Answer& answer : answers) {
        ++tally[answer.status];
        if (answer.status == 200 && answer.at > back && !firstSuccessAfterReturn)
            firstSuccessAfterReturn = answer.at - back;
    }
    EXPECT_GT(tally[200], 0);
    EXPECT_GT(tally[503], 0) << "the outage was seen";
    EXPECT_EQ(tally[200] + tally[503], static_cast<int>(answers.size()))
        << "only successes and unavailable answers";
    ASSERT_TRUE(firstSuccessAfterReturn)
        << "service came back (" << answers.size() << " answers, " << tally[200] << " ok, "
        << tally[503] << " unavailable, next code " << next << ")";
    EXPECT_LT(*firstSuccessAfterReturn, 20s);

    std::map<std::string, bool> used;
    for (const auto& code : Store().List(std::nullopt))
        used[code.name] = code.used;
    for (const Answer& answer : answers) {
        if (answer.status == 200) {
            EXPECT_TRUE(used["storm" + std::to_string(answer.code)]) << answer.code;
        }
    }
}

TEST_F(PostgresServerTest, RowsAnsweredBeforeAFailedCommitAreNoSuccess) {
    server::PostgresConnection db(cluster().ConnectionString(database_), 10s);
    db.Run("CREATE TABLE deferred_check (x int UNIQUE DEFERRABLE INITIALLY DEFERRED)");
    db.Run("INSERT INTO deferred_check VALUES (1)");
    db.Prepare("again", "INSERT INTO deferred_check VALUES (1) RETURNING x");
    // The statement answers its row; the check, and so the statement, fails only at the commit
    // after it, as when the database goes down between the two.
    EXPECT_THROW(db.Execute("again", {}), std::runtime_error);
    EXPECT_EQ(db.Run("SELECT count(*) FROM deferred_check").Text(0, 0), "1");
}

TEST_F(PostgresServerTest, AQueryThatWaitsTooLongIsUnavailableNotAHang) {
    auto store = Store();
    store.Add({"locked", 50, false});
    ServerProcess server(Serve(uri(), {"--threads", "2", "--db-timeout", "1"}));
    ASSERT_GT(server.port(), 0) << server.output();
    auto client = Client(server.port());

    server::PostgresConnection holder(cluster().ConnectionString(database_), 10s);
    holder.Run("BEGIN");
    holder.Run("SELECT * FROM gift_codes WHERE name = 'locked' FOR UPDATE");
    auto start = Clock::now();
    EXPECT_EQ(Redeem(*client, "locked", 50), 503);
    EXPECT_LT(Clock::now() - start, 3s);
    holder.Run("ROLLBACK");
    EXPECT_EQ(Redeem(*client, "locked", 50), 200);
}

} // namespace

#endif
