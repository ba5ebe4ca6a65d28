// A crash of the game loses nothing written: a child process writes, reports each finished write
// through a pipe, and is killed with SIGKILL mid-way; every reported write is in the reopened
// profile.
#include "PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace {

constexpr int kKeys = 700; // steps cycle through the keys, so keys are overwritten with new types
constexpr int kMaxSteps = 1000000;
constexpr int kPollTimeoutMs = 10000;

// Step n writes one key, its type and value decided by n alone.
std::string KeyOf(int step) {
    return "Key" + std::to_string(step % kKeys);
}
prefs::Value ValueOf(int step) {
    switch (step % 3) {
    case 0:
        return step;
    case 1:
        return static_cast<float>(step) * 0.1f;
    default:
        return "value " + std::to_string(step);
    }
}

[[noreturn]] void RunChild(const std::filesystem::path& dir, int reportFd) {
    {
        prefs::PrefStore store(dir, [](std::string_view) {});
        for (int step = 0; step < kMaxSteps; ++step) {
            prefs::Value value = ValueOf(step);
            if (auto* i = std::get_if<int32_t>(&value))
                store.SetInt(KeyOf(step), *i);
            else if (auto* f = std::get_if<float>(&value))
                store.SetFloat(KeyOf(step), *f);
            else
                store.SetString(KeyOf(step), std::get<std::string>(value));
            if (write(reportFd, &step, sizeof step) != sizeof step) _exit(3);
        }
    }
    _exit(4); // never killed
}

std::optional<prefs::Value> Read(const prefs::PrefStore& store, const std::string& key) {
    for (const auto& e : store.Entries())
        if (e.key == key) {
            switch (e.type) {
            case prefs::ValueType::Int:
                return e.i;
            case prefs::ValueType::Float:
                return e.f;
            case prefs::ValueType::String:
                return e.s;
            }
        }
    return std::nullopt;
}

class PrefsKillSurvival : public testing::TestWithParam<int>, public prefs_test::StoreFixture {};

TEST_P(PrefsKillSurvival, EveryReportedWriteIsThere) {
    const int killAfter = GetParam();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        RunChild(dir(), fds[1]);
    }
    close(fds[1]);

    // Read reports until enough writes are done, kill, then take what was reported before death.
    int lastReported = -1;
    bool killed = false;
    while (true) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, kPollTimeoutMs) <= 0) break;
        int step;
        ssize_t n = read(fds[0], &step, sizeof step);
        if (n != sizeof step) break;    // end of the pipe: the child is gone
        if (step != lastReported + 1) { // still kill the child below, not leave it running
            ADD_FAILURE() << "report " << step << " after " << lastReported;
            break;
        }
        lastReported = step;
        if (!killed && step + 1 >= killAfter) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(fds[0]);
    if (!killed) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(killed) << "the child stopped reporting after " << lastReported + 1 << " writes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // What each key must hold after the reported writes. The write after the last report may
    // have finished too, or not.
    std::map<std::string, prefs::Value> expected;
    for (int step = 0; step <= lastReported; ++step)
        expected.insert_or_assign(KeyOf(step), ValueOf(step));
    const int unreported = lastReported + 1;

    auto store = Open();
    EXPECT_TRUE(log().empty());
    for (const auto& [key, value] : expected) {
        auto stored = Read(*store, key);
        if (key == KeyOf(unreported) && stored == ValueOf(unreported)) continue;
        EXPECT_EQ(stored, value) << key;
    }
    EXPECT_GE(store->Entries().size(), expected.size());
    RecordProperty("reported_writes", lastReported + 1);
}

// Early (nothing checkpointed yet), and after several checkpoints of the worker.
INSTANTIATE_TEST_SUITE_P(PrefStore, PrefsKillSurvival, testing::Values(150, 1900, 5300),
                         [](const auto& info) { return "After" + std::to_string(info.param); });

} // namespace
