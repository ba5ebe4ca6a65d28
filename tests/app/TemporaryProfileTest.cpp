// A headless run without --profile plays on a folder of its own and leaves nothing behind: not
// when the script ends, not when it fails, not when the run is stopped by a signal.
#include "support/TestEngine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    pid_t pid = -1;
    int Wait() const {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

// The game on `script`, with `tmp` as its temporary folder and its output thrown away.
GameRun Start(const fs::path& tmp, const fs::path& script) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("TMPDIR=")) env.emplace_back(*e);
    env.push_back("TMPDIR=" + tmp.string());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = KESTRION_BINARY, headless = "--headless", flag = "--script",
                path = script.string();
    char* argv[] = {binary.data(), headless.data(), flag.data(), path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    GameRun run;
    posix_spawn(&run.pid, binary.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

size_t Entries(const fs::path& dir) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(TemporaryProfile, IsRemovedHoweverTheRunEnds) {
    struct Case {
        const char* name;
        const char* script;
        int signal; // sent once the profile folder exists; 0: the script runs to its end
        int status;
    };
    const std::string longRun = "boot\n" + [] {
        std::string waits;
        for (int n = 0; n < 500; ++n)
            waits += "wait 600\n";
        return waits;
    }();
    const Case cases[] = {
        {"passes", "boot\npref set Coin int 5\nexpect pref Coin 5\n", 0, 0},
        {"fails", "boot\nexpect pref Coin 5\n", 0, 1},
        {"script error", "boot\nfly away\n", 0, 2},
        {"interrupted", longRun.c_str(), SIGINT, 128 + SIGINT},
        {"terminated", longRun.c_str(), SIGTERM, 128 + SIGTERM},
    };
    for (const Case& c : cases) {
        testing_support::TempDir tmp;
        fs::path script = tmp.path() / "run.kes";
        std::ofstream(script) << c.script;
        GameRun run = Start(tmp.path(), script);
        if (c.signal) {
            // The folder and its profile exist once the game has started.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (Entries(tmp.path()) < 2 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ASSERT_EQ(Entries(tmp.path()), 2u) << c.name;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            kill(run.pid, c.signal);
        }
        EXPECT_EQ(run.Wait(), c.status) << c.name;
        fs::remove(script);
        EXPECT_EQ(Entries(tmp.path()), 0u) << c.name;
    }
}

} // namespace
