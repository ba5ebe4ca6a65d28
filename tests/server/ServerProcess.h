// A kestrion-server process of its own for a test: started with the given arguments, its
// output kept in a file, stopped with SIGTERM at the end. For what only a separate process
// shows: its memory, its exit status, a port that two processes want.
#pragma once

#include "server/TempDirectory.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace server_test {

class ServerProcess {
public:
    // Runs KESTRION_SERVER_BINARY with the arguments and waits until it serves (its port is
    // then known) or exits (its status is then known), at most 20 s.
    explicit ServerProcess(std::vector<std::string> arguments) {
        std::string binary = KESTRION_SERVER_BINARY;
        arguments.insert(arguments.begin(), binary);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, logPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        if (posix_spawn(&pid_, binary.c_str(), &files, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pid_ > 0 && port_ == 0 && !exitStatus_ &&
               std::chrono::steady_clock::now() < giveUp) {
            ReadPort();
            Reap(WNOHANG);
            if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~ServerProcess() {
        if (pid_ > 0 && !exitStatus_) {
            kill(pid_, SIGTERM);
            Reap(0);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; } // 0 unless it serves
    pid_t pid() const { return pid_; }
    std::optional<int> exitStatus() const { return exitStatus_; }
    bool running() {
        Reap(WNOHANG);
        return pid_ > 0 && !exitStatus_;
    }

    std::string output() const {
        std::ifstream file(logPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The process's resident memory now, from /proc.
    size_t residentBytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
        }
        return 0;
    }

    // Freezes it with SIGSTOP and returns once every thread of it has stopped: the signal alone
    // stops one thread first, and the others may answer a request meanwhile.
    bool Pause() {
        int status = 0;
        return running() && kill(pid_, SIGSTOP) == 0 && waitpid(pid_, &status, WUNTRACED) == pid_ &&
               WIFSTOPPED(status);
    }
    void Resume() { kill(pid_, SIGCONT); }

    // Stops it as an operator would and returns its exit status.
    std::optional<int> Stop() {
        if (running()) {
            kill(pid_, SIGTERM);
            Reap(0);
        }
        return exitStatus_;
    }

private:
    std::string logPath() const { return (directory_.path() / "output.txt").string(); }

    void ReadPort() {
        std::string text = output();
        size_t serving = text.find("serving ");
        if (serving == std::string::npos) return;
        size_t lineEnd = text.find('\n', serving);
        if (lineEnd == std::string::npos) return;
        size_t colon = text.rfind(':', lineEnd);
        port_ = std::stoi(text.substr(colon + 1, lineEnd - colon - 1));
    }

    void Reap(int flags) {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, flags) == pid_)
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    TempDirectory directory_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::optional<int> exitStatus_;
};

} // namespace server_test
